#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Codec.h"

namespace kerbside {

template <class T>
class Type;

/// A tree of groups that sources play through. Each group has a level in decibels, which scripts set by the name of
/// its exposed parameter; a source's loudness is multiplied by the level of its group and of every group above it.
/// A data asset:
///
///     groups:
///       - {name: Master, parameter: MasterVolume}
///       - {name: SFX, parent: Master, parameter: SFXVolume}
class AudioMixer {
public:
    /// At or below this a group is silent.
    static constexpr float SilentDecibels = -80;
    static constexpr float LoudestDecibels = 20;

    struct Group {
        static void Describe(Type<Group>& type);

        std::string name;
        std::string parent;     ///< empty at the top
        std::string parameter;  ///< the exposed name of `volume`; may be empty
        float volume = 0;       ///< decibels
        int parentIndex = -1;
    };

    static void Describe(Type<AudioMixer>& type);

    /// False when no group exposes that parameter. The value is clamped to the mixer's range.
    bool SetFloat(std::string_view parameter, float decibels);
    std::optional<float> GetFloat(std::string_view parameter) const;

    /// -1 when there is none.
    int FindGroup(std::string_view name) const;
    const std::vector<Group>& Groups() const { return groups; }
    /// The factor that the group and those above it apply to amplitude.
    float Gain(int group) const;

private:
    void Link();

    std::vector<Group> groups;
};

/// Where a source's sound goes: a group of a mixer. In a scene file, the mixer's path and the group's name:
/// "sounds/Mixer/SFX". An empty one plays straight to the listener.
struct MixerGroup {
    Asset<AudioMixer> mixer;
    int index = -1;
    std::string path;  ///< as a scene file spells it

    explicit operator bool() const { return mixer && index >= 0; }
    bool operator==(const MixerGroup&) const = default;
    std::string Name() const { return *this ? mixer->Groups()[index].name : std::string(); }
    float Gain() const { return *this ? mixer->Gain(index) : 1.f; }
};

/// The group of that name in the mixer at `path`; throws ContentError when either is missing.
MixerGroup FindMixerGroup(const std::string& path, std::string_view group);

template <>
struct Codec<MixerGroup> {
    static void Read(MixerGroup& value, const Node& node, const ReadContext& context);
    static Node Write(const MixerGroup& value) { return value ? Node(value.path) : Node(); }
};

float DecibelsToGain(float decibels);

}  // namespace kerbside
