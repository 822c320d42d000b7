#pragma once

#include <utility>
#include <vector>

#include "engine/animation/AnimationClip.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Object.h"

namespace kerbside {

struct FieldInfo;

/// How far the keys of the animated object's own position and rotation moved.
struct RootMotion {
    Vec3 position{0};  ///< metres, in the object's own axes
    Vec3 euler{0};     ///< degrees
};

/// A clip bound to the object that it animates, with its playhead. The clip may be empty: such a player only keeps
/// time, over a length of one second.
class ClipPlayer {
public:
    /// Tracks whose object or field cannot be found are reported and left out. With `rootMotion`, the keys of the
    /// object's own position and rotation are not written but collected for TakeRootMotion.
    ClipPlayer(Asset<AnimationClip> clip, Object& root, bool rootMotion = false);

    const Asset<AnimationClip>& Clip() const { return clip; }
    /// Seconds that the playhead has run since the start, counting every pass of a loop.
    double Seconds() const { return seconds; }
    float Length() const;
    /// Seconds over the length: 1.5 is halfway through the second pass.
    float NormalizedTime() const { return static_cast<float>(seconds / Length()); }
    bool Loops() const { return clip && clip->Loops(); }
    /// A clip that does not loop has run past its end.
    bool HasEnded() const { return !Loops() && seconds >= Length(); }

    /// Moves the playhead on, which must not go backwards, and gives the events that it passed, in order.
    std::vector<const ClipEvent*> Advance(float clipSeconds);
    void Restart(double atSeconds = 0);
    /// Writes the clip's values at the playhead, blended by `weight` over what the objects hold now.
    void Apply(float weight) const;
    RootMotion TakeRootMotion() { return std::exchange(rootMotion, {}); }

private:
    enum class Channel { Position, Rotation, Scale, Field };

    struct Binding {
        const ClipTrack* track = nullptr;
        Ref<Entity> target;
        const FieldInfo* field = nullptr;
        Channel channel = Channel::Field;
        bool stepped = false;
    };

    void Bind(const ClipTrack& track, Object& root, bool collectRootMotion);
    void CollectRootMotion(double from, double to);
    Vec4 Travel(const ClipTrack& track, double from, double to) const;
    static void Write(const Binding& binding, Vec4 value, float weight);

    Asset<AnimationClip> clip;
    std::vector<Binding> bindings;
    const ClipTrack* rootPosition = nullptr;
    const ClipTrack* rootRotation = nullptr;
    double seconds = 0;
    bool started = false;
    RootMotion rootMotion;
};

}  // namespace kerbside
