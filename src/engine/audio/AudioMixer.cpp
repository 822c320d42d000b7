/*
 * Turns decibel levels into amplitude factors and finds groups by name. Link runs after a mixer
 * has been read and stores each parent as an index, which Gain then follows upward without looking
 * up names. FindMixerGroup loads a mixer and pairs it with a group's index; reading a MixerGroup
 * from a scene goes through it.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"

namespace kerbside {

float DecibelsToGain(float decibels) {
    if (decibels <= AudioMixer::SilentDecibels) return 0;
    // Every 20 dB is a factor of ten: -20 gives 0.1, 0 gives 1, and 20 or more gives 10.
    return std::pow(10.f, std::min(decibels, AudioMixer::LoudestDecibels) / 20);
}

void AudioMixer::Group::Describe(Type<Group>& type) {
    type.Field("name", &Group::name, Required)
        .Field("parent", &Group::parent)
        .Field("parameter", &Group::parameter)
        .Field("volume", &Group::volume);
}

void AudioMixer::Describe(Type<AudioMixer>& type) {
    type.Field("groups", &AudioMixer::groups, Required).AfterRead(&AudioMixer::Link);
}

void AudioMixer::Link() {
    for (size_t i = 0; i < groups.size(); ++i) {
        Group& group = groups[i];
        // FindGroup returns the first match, so the second of two equal names gets an index below
        // its own.
        if (FindGroup(group.name) != static_cast<int>(i)) throw ContentError("two groups are named " + group.name);
        if (group.parent.empty()) continue;
        group.parentIndex = FindGroup(group.parent);
        // Parents come first, which also rules out loops.
        if (group.parentIndex < 0 || group.parentIndex >= static_cast<int>(i)) {
            throw ContentError("group " + group.name + " needs its parent " + group.parent + " listed before it");
        }
    }
}

bool AudioMixer::SetFloat(std::string_view parameter, float decibels) {
    bool found = false;
    for (Group& group : groups) {
        // A group that exposes nothing holds an empty parameter, so an empty request must not
        // match it. Groups that share a parameter are all set.
        if (parameter.empty() || group.parameter != parameter) continue;
        group.volume = Clamp(decibels, SilentDecibels, LoudestDecibels);
        found = true;
    }
    return found;
}

std::optional<float> AudioMixer::GetFloat(std::string_view parameter) const {
    for (const Group& group : groups) {
        if (!parameter.empty() && group.parameter == parameter) return group.volume;
    }
    return std::nullopt;
}

int AudioMixer::FindGroup(std::string_view name) const {
    const auto found = std::ranges::find(groups, name, &Group::name);
    return found == groups.end() ? -1 : static_cast<int>(found - groups.begin());
}

float AudioMixer::Gain(int group) const {
    float gain = 1;
    // Link keeps a parent's index below its child's, so the walk must end at -1. A negative
    // `group` gives 1.
    for (int at = group; at >= 0; at = groups[at].parentIndex) gain *= DecibelsToGain(groups[at].volume);
    return gain;
}

MixerGroup FindMixerGroup(const std::string& path, std::string_view group) {
    const Asset<AudioMixer> mixer = Resources::Load<AudioMixer>(path);
    if (!mixer) throw ContentError("there is no mixer " + path);
    const int index = mixer->FindGroup(group);
    if (index < 0) throw ContentError(fmt::format("mixer {} has no group {}", path, group));
    return {mixer, index, fmt::format("{}/{}", path, group)};
}

void Codec<MixerGroup>::Read(MixerGroup& value, const Node& node, const ReadContext&) {
    const std::string text = node.AsString();
    // Splitting at the last slash lets the mixer's path hold slashes itself: "sounds/Mixer/SFX"
    // gives "sounds/Mixer" and "SFX".
    const size_t slash = text.rfind('/');
    if (slash == std::string::npos) throw ContentError(text + " names no mixer: write \"sounds/Mixer/SFX\"");
    value = FindMixerGroup(text.substr(0, slash), text.substr(slash + 1));
}

}  // namespace kerbside
