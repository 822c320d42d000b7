/*
 * Plays one animation clip on an object and the objects below it. Construction resolves the clip's
 * tracks to targets and fields, so playing needs no lookup by name. Advance moves the playhead,
 * returns the events it passed and adds up root motion; Apply then evaluates the bound tracks at
 * that playhead and writes them. Apply blends over what the objects hold at that moment, so when
 * several players write the same field, the order of their calls counts.
 */
#include "engine/animation/ClipPlayer.h"

#include "engine/scene/Component.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// A clip without keys still has a length for its normalised time.
constexpr float EmptyLength = 1;
/// Passes of a loop whose events one step may call; a step that covers more calls those of the last ones only.
constexpr double MostPassesPerStep = 100;

/// Both halves of "Type.field", or an empty type for a field of the object itself.
std::pair<std::string_view, std::string_view> SplitField(std::string_view name) {
    // The last dot divides, so "A.B.x" gives "A.B" and "x".
    const size_t dot = name.rfind('.');
    if (dot == std::string_view::npos) return {{}, name};
    return {name.substr(0, dot), name.substr(dot + 1)};
}

}  // namespace

ClipPlayer::ClipPlayer(Asset<AnimationClip> given, Object& root, bool collectRootMotion) : clip(std::move(given)) {
    if (!clip) return;
    for (const ClipTrack& track : clip->tracks) {
        // The guard surrounds each track by itself, so one that throws in Bind does not keep the
        // later ones from being bound.
        RunGuarded(&root, "binding a clip", [&] { Bind(track, root, collectRootMotion); });
    }
}

// Throws before anything is stored, so a refused track leaves no partial binding. The stored
// pointers lead into the clip's own tracks, which must stay in place while the player lives.
void ClipPlayer::Bind(const ClipTrack& track, Object& root, bool collectRootMotion) {
    const Ref<Object> object = track.path.empty() ? Ref<Object>(root) : root.FindChild(track.path);
    if (!object) throw ContentError("a clip animates " + track.path + ", which is not below " + root.Path());
    const auto [typeName, fieldName] = SplitField(track.field);

    Binding binding{.track = &track, .target = object};
    if (typeName.empty()) {
        if (fieldName == "position") binding.channel = Channel::Position;
        if (fieldName == "rotation") binding.channel = Channel::Rotation;
        if (fieldName == "scale") binding.channel = Channel::Scale;
        // Position, rotation and scale need their field only for the numeric test below; Write
        // uses the object's setters for them.
        binding.field = &TypeOf<Object>().Field(fieldName);
    } else {
        const Ref<Component> component = object->GetByTypeName(typeName);
        if (!component) throw ContentError(object->Path() + " has no " + std::string(typeName) + " to animate");
        // Write reads and sets the field at the target's own address, so the target has to be the
        // component, not the object that holds it.
        binding.target = component;
        binding.field = &component->Info().Field(fieldName);
    }
    if (!binding.field->IsNumeric()) throw ContentError(track.field + " is not a flag, number, vector or colour");
    binding.stepped = track.step || binding.field->ops == OpsOf<bool>() || binding.field->ops == OpsOf<int>();

    // Collected tracks stay out of the bindings, so Apply leaves the root's position and rotation
    // alone. Its scale, and tracks of objects below it, are bound as usual.
    if (collectRootMotion && track.path.empty() && binding.channel == Channel::Position) {
        rootPosition = &track;
    } else if (collectRootMotion && track.path.empty() && binding.channel == Channel::Rotation) {
        rootRotation = &track;
    } else {
        bindings.push_back(binding);
    }
}

// Above zero in every case, since NormalizedTime divides by it.
float ClipPlayer::Length() const { return clip && clip->length > 0 ? clip->length : EmptyLength; }

// A step covers the time after `from` up to and including `to`, so steps in a row neither repeat
// nor miss an event. With a loop of 2 s and an event at 0.5, a step from 1.5 to 4.6 visits passes
// 0 to 2 and finds the event at 2.5 and 4.5.
std::vector<const ClipEvent*> ClipPlayer::Advance(float clipSeconds) {
    const double from = seconds;
    const double to = seconds + std::max(clipSeconds, 0.f);
    // Only the first step after construction or Restart includes its starting point; otherwise an
    // event at time 0 would never be called on the first pass.
    const bool includeFrom = !std::exchange(started, true);
    seconds = to;
    std::vector<const ClipEvent*> passed;
    if (!clip) return passed;
    CollectRootMotion(from, to);

    const auto passes = [&](double at) { return (at > from || (includeFrom && at == from)) && at <= to; };
    if (!clip->Loops()) {
        for (const ClipEvent& event : clip->events) {
            if (passes(event.time)) passed.push_back(&event);
        }
        return passed;
    }
    const double length = clip->length;
    const double lastPass = std::floor(to / length);
    for (double pass = std::max(std::floor(from / length), lastPass - MostPassesPerStep); pass <= lastPass; ++pass) {
        for (const ClipEvent& event : clip->events) {
            if (passes(pass * length + event.time)) passed.push_back(&event);
        }
    }
    return passed;
}

// Clearing `started` lets an event exactly at the new position fire. Root motion not yet taken is
// dropped, so the jump moves nothing.
void ClipPlayer::Restart(double atSeconds) {
    seconds = std::max(atSeconds, 0.0);
    started = false;
    rootMotion = {};
}

void ClipPlayer::Apply(float weight) const {
    if (!clip || weight <= 0) return;
    const float at = clip->LocalTime(seconds);
    for (const Binding& binding : bindings) {
        if (binding.target) Write(binding, binding.track->Evaluate(at, binding.stepped), weight);
    }
}

// Rotation keys are Euler angles, turned into a quaternion before blending. Other values blend by
// number: 2 held, 6 keyed and a weight of 0.25 give 3.
void ClipPlayer::Write(const Binding& binding, Vec4 value, float weight) {
    Entity& target = *binding.target;
    if (binding.channel == Channel::Rotation) {
        auto& object = static_cast<Object&>(target);
        const Quat keyed = FromEuler(Vec3(value));
        object.SetLocalRotation(weight >= 1 ? keyed : Slerp(object.LocalRotation(), keyed, weight));
        return;
    }
    if (binding.channel == Channel::Position || binding.channel == Channel::Scale) {
        auto& object = static_cast<Object&>(target);
        const bool position = binding.channel == Channel::Position;
        const Vec3 now = position ? object.LocalPosition() : object.LocalScale();
        const Vec3 blended = Lerp(now, Vec3(value), weight);
        position ? object.SetLocalPosition(blended) : object.SetLocalScale(blended);
        return;
    }
    void* self = target.Address();
    const Vec4 now = binding.field->Numbers(self);
    if (binding.stepped) {
        // A flag or a count never passes through values in between; it changes only when it must.
        if (weight >= 0.5f && now != value) binding.field->SetNumbers(self, value);
        return;
    }
    binding.field->SetNumbers(self, weight >= 1 ? value : now + (value - now) * weight);
}

// Adds to what earlier steps left, so several calls of Advance may come before one TakeRootMotion.
void ClipPlayer::CollectRootMotion(double from, double to) {
    if (rootPosition) rootMotion.position += Vec3(Travel(*rootPosition, from, to));
    if (rootRotation) rootMotion.euler += Vec3(Travel(*rootRotation, from, to));
}

// The playhead's local time falls back when a loop wraps, so the plain difference is too small by
// one pass for each wrap. If x rises evenly from 0 to 4 over 2 s, a step from 1.5 to 2.5 gives 1 -
// 3 = -2, plus 4 for one pass, which is 2.
Vec4 ClipPlayer::Travel(const ClipTrack& track, double from, double to) const {
    const auto at = [&](double time) { return track.Evaluate(clip->LocalTime(time), false); };
    if (!clip->Loops()) return at(to) - at(from);
    // Each pass that the playhead completes adds the distance from the first key to the last.
    const double length = clip->length;
    const double passes = std::floor(to / length) - std::floor(from / length);
    const Vec4 onePass = track.Evaluate(clip->length, false) - track.Evaluate(0, false);
    return at(to) - at(from) + onePass * static_cast<float>(passes);
}

}  // namespace kerbside
