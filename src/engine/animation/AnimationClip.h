#pragma once

#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace kerbside {

template <class T>
class Type;

/// What a clip does after its last key.
enum class ClipWrap { Clamp, Loop };

/// One key of a track: a flag, a number or a vector of up to four numbers, at a time.
struct ClipKey {
    float time = 0;  ///< seconds from the start of the clip
    Vec4 value{0};   ///< a flag is 0 or 1; unused places are 0
};

/// The keys of one value below the animated object. `field` is "position", "rotation" (Euler degrees), "scale" or
/// "active" for the object itself, or "Type.field" for a described field of one of its components.
struct ClipTrack {
    static void Describe(Type<ClipTrack>& type);

    std::string path;  ///< child names below the animated object, "Door/Handle"; empty for the object itself
    std::string field;
    std::vector<ClipKey> keys;  ///< in rising order of time
    bool step = false;          ///< holds each key until the next instead of blending; flags always step

    Vec4 Evaluate(float seconds, bool stepped) const;
};

/// A described method that the clip calls on the components of the animated object as its playhead passes `time`.
struct ClipEvent {
    static void Describe(Type<ClipEvent>& type);

    float time = 0;  ///< seconds from the start of the clip
    std::string call;
    Node with;  ///< the argument, for a method that takes one
};

/// Keyed changes to an object and those below it, with calls at given times. A data asset:
///
///     length: 1
///     wrap: Loop
///     tracks:
///       - {path: Door, field: position, keys: [[0, [0, 0, 0]], [1, [0, 0, 2]]]}
///       - {path: Door, field: active, keys: [[0, true], [0.5, false]]}
///     events: [{time: 0.5, call: UpdateDisplay}]
struct AnimationClip {
    static void Describe(Type<AnimationClip>& type);

    float length = 0;  ///< seconds; 0 takes the time of the last key
    ClipWrap wrap = ClipWrap::Clamp;
    std::vector<ClipTrack> tracks;
    std::vector<ClipEvent> events;  ///< in rising order of time, once read

    bool Loops() const { return wrap == ClipWrap::Loop && length > 0; }
    /// Where a playhead that has run `seconds` since the start stands within the clip.
    float LocalTime(double seconds) const;

private:
    void Check();
};

}  // namespace kerbside
