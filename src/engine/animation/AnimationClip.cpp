/*
 * Reads clips from data, checks them once and evaluates them over time. Check runs after the
 * fields are read, fills in a length left at 0 and sorts the events. LocalTime and Evaluate build
 * on what it has established: keys in order of time, finite values and a length that is not
 * negative.
 */
#include "engine/animation/AnimationClip.h"

#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// Shorter passes would call their events more often than any frame could show.
constexpr float ShortestLoop = 1e-3f;

bool IsFinite(Vec4 value) {
    return std::isfinite(value.x) && std::isfinite(value.y) && std::isfinite(value.z) && std::isfinite(value.w);
}

}  // namespace

/// A key is `[time, value]`, the value a flag, a number or a list of up to four numbers.
template <>
struct Codec<ClipKey> {
    static void Read(ClipKey& key, const Node& node, const ReadContext&) {
        const Node::List& pair = node.Items();
        if (pair.size() != 2) throw ContentError("a key is [time, value]");
        key.time = pair[0].AsFloat();
        key.value = ReadValue(pair[1]);
    }
    static Node Write(const ClipKey& key) {
        // Writes all four places whatever the key was read from, so true comes out as [1, 0, 0,
        // 0], which reads back as the same value.
        return Node::List{key.time, Node::List{key.value.x, key.value.y, key.value.z, key.value.w}};
    }

private:
    static Vec4 ReadValue(const Node& node) {
        if (node.IsBool()) return {node.AsBool() ? 1.f : 0.f, 0, 0, 0};
        if (node.IsNumber()) return {node.AsFloat(), 0, 0, 0};
        const Node::List& numbers = node.Items();
        if (numbers.size() > 4) throw ContentError("a key holds at most four numbers");
        Vec4 value(0);
        for (size_t i = 0; i < numbers.size(); ++i) value[static_cast<int>(i)] = numbers[i].AsFloat();
        return value;
    }
};

void ClipTrack::Describe(Type<ClipTrack>& type) {
    type.Field("path", &ClipTrack::path)
        .Field("field", &ClipTrack::field, Required)
        .Field("keys", &ClipTrack::keys, Required)
        .Field("step", &ClipTrack::step);
}

void ClipEvent::Describe(Type<ClipEvent>& type) {
    type.Field("time", &ClipEvent::time).Field("call", &ClipEvent::call, Required).Field("with", &ClipEvent::with);
}

void AnimationClip::Describe(Type<AnimationClip>& type) {
    type.Field("length", &AnimationClip::length)
        .Field("wrap", &AnimationClip::wrap)
        .Field("tracks", &AnimationClip::tracks)
        .Field("events", &AnimationClip::events)
        .AfterRead(&AnimationClip::Check);
}

// Finds the first key later than the given time and blends towards it from the key before. With 0
// at 0 s and 10 at 2 s, 0.5 s gives t = 0.25 and the value 2.5. Times before the first key take
// its value, and times from the last key on take the last. Two keys at the same time make a jump,
// since the second of them is the one blended from.
Vec4 ClipTrack::Evaluate(float seconds, bool stepped) const {
    if (keys.empty()) return Vec4(0);
    const auto next = std::ranges::find_if(keys, [&](const ClipKey& key) { return key.time > seconds; });
    if (next == keys.begin()) return next->value;
    const ClipKey& previous = *(next - 1);
    if (next == keys.end() || stepped) return previous.value;
    const float t = InverseLerp(previous.time, next->time, seconds);
    return previous.value + (next->value - previous.value) * t;
}

float AnimationClip::LocalTime(double seconds) const {
    // In a loop of length 2, 5 seconds give 5 - 2 * 2 = 1, and exactly 2 gives 0 again. Loops is
    // false for length 0, so there is no division by zero.
    if (Loops()) return static_cast<float>(seconds - std::floor(seconds / length) * length);
    return static_cast<float>(Clamp(seconds, 0.0, static_cast<double>(length)));
}

void AnimationClip::Check() {
    float lastKey = 0;
    for (const ClipTrack& track : tracks) {
        if (track.keys.empty()) throw ContentError("the track of " + track.field + " has no keys");
        for (size_t i = 0; i < track.keys.size(); ++i) {
            const float time = track.keys[i].time;
            if (!std::isfinite(time) || time < 0 || (i > 0 && time < track.keys[i - 1].time))
                throw ContentError("the keys of " + track.field + " must have rising times from 0");
            if (!IsFinite(track.keys[i].value)) throw ContentError("a key of " + track.field + " is not a number");
        }
        lastKey = std::max(lastKey, track.keys.back().time);
    }
    if (!std::isfinite(length) || length < 0) throw ContentError("a clip's length must be 0 or more seconds");
    // Must come before the loop and event checks, which compare against the final length.
    if (length == 0) length = lastKey;
    if (wrap == ClipWrap::Loop && length > 0 && length < ShortestLoop)
        throw ContentError("a looping clip must last a millisecond or more");
    // Stable, so events at the same time keep the order in which they were written.
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    for (const ClipEvent& event : events) {
        // Written as a negation so that a time that is not a number fails too.
        if (!(event.time >= 0 && event.time <= length))
            throw ContentError("the event " + event.call + " lies outside the clip");
    }
}

}  // namespace kerbside
