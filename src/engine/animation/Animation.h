#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/animation/Animations.h"
#include "engine/animation/ClipPlayer.h"

namespace kerbside {

/// Plays one named clip at a time on its object, with no states: a wheel that turns, a sign that blinks.
///
///     Animation: {clips: {WheelRotate: anim/WheelRotate}, speed: 2}
///
/// The first clip, or the one named by `clip`, plays when the component starts if `playAutomatically` is set.
/// Disabling the component pauses the clip where it is.
class Animation : public Animated {
public:
    static void Describe(Type<Animation>& type);

    void Play(const std::string& name);
    /// The default clip.
    void Play();
    void Stop();
    bool IsPlaying() const;
    bool IsPlaying(std::string_view name) const { return IsPlaying() && playing == name; }
    /// A factor on time: 2 plays twice as fast, 0 holds the clip.
    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    void Advance(float scaledSeconds, float realSeconds) override;

private:
    void OnStart() override;
    void PlayFromStart(const std::string& name);

    std::map<std::string, Asset<AnimationClip>> clips;
    std::string clip;  ///< the default
    bool playAutomatically = true;
    float speed = 1;

    std::string playing;
    std::unique_ptr<ClipPlayer> player;
};

/// Calls the described methods named by `events` on the components of `object`, and reports a call that none has.
void CallClipEvents(Object& object, const std::vector<const ClipEvent*>& events);

}  // namespace kerbside
