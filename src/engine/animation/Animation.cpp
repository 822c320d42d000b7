/*
 * Plays one clip at a time through a ClipPlayer that is kept from Play until Stop. Each animation
 * step moves the player on, writes the pose and then calls the events it passed, so a called
 * method finds the object already posed. A clip that has ended keeps its player but counts as not
 * playing, so Play starts it afresh.
 */
#include "engine/animation/Animation.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Animation::Describe(Type<Animation>& type) {
    type.Field("clips", &Animation::clips)
        .Field("clip", &Animation::clip)
        .Field("playAutomatically", &Animation::playAutomatically)
        .Property("speed", &Animation::Speed, &Animation::SetSpeed)
        .Method("Play", static_cast<void (Animation::*)(const std::string&)>(&Animation::Play))
        .Method("Stop", &Animation::Stop);
}

void Animation::OnStart() {
    // A Play made before the start has already set the player, and that choice stands.
    if (playAutomatically && !player) Play();
}

void Animation::Play() {
    if (!clip.empty()) return Play(clip);
    // The map is sorted by name, so this is the first clip by name, not the first one written.
    if (!clips.empty()) PlayFromStart(clips.begin()->first);
}

void Animation::Play(const std::string& name) {
    // Playing the clip that is playing goes on with it.
    if (IsPlaying(name)) return;
    if (!clips.contains(name)) {
        ReportFault(this, "Play", ContentError(Owner().Path() + " has no clip " + name));
        return;
    }
    PlayFromStart(name);
}

void Animation::PlayFromStart(const std::string& name) {
    playing = name;
    player = std::make_unique<ClipPlayer>(clips.at(name), Owner());
}

void Animation::Stop() {
    player.reset();
    playing.clear();
}

bool Animation::IsPlaying() const { return player && !player->HasEnded(); }

void Animation::Advance(float scaledSeconds, float) {
    if (!player || player->HasEnded()) return;
    // Held for the events, which may play another clip.
    const Asset<AnimationClip> current = player->Clip();
    const std::vector<const ClipEvent*> passed = player->Advance(scaledSeconds * speed);
    player->Apply(1);
    CallClipEvents(Owner(), passed);
}

void CallClipEvents(Object& object, const std::vector<const ClipEvent*>& events) {
    // A called method may destroy the object; the remaining events are then dropped.
    const Ref<Object> alive = object;
    for (const ClipEvent* event : events) {
        if (!alive) return;
        if (!object.SendMessage(event->call, event->with)) {
            ReportFault(&object, "a clip event",
                        ContentError("no component of " + object.Path() + " has a method " + event->call));
        }
    }
}

}  // namespace kerbside
