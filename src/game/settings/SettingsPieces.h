#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class AudioSource;
class Text;

/// The settings screen's note on where progress is kept; the language row writes it again in the new language.
class SettingsIcloud : public Component {
public:
    static void Describe(Type<SettingsIcloud>& type);
    static inline Ref<SettingsIcloud> instance;
    Ref<Text> icloudText;

private:
    void OnStart() override;
};

/// A text that stays hidden until something writes it.
class IcloudText : public Component {
public:
    static void Describe(Type<IcloudText>&) {}

private:
    void OnStart() override;
};

/// The menu's music source, for the scene to point at.
class ControlMusic : public Component {
public:
    static void Describe(Type<ControlMusic>& type);
    Ref<AudioSource> source;
};

/// The menu's effect sources, for the scene to point at.
class ControlSFX : public Component {
public:
    static void Describe(Type<ControlSFX>& type);
    std::vector<Ref<AudioSource>> sources;
};

}  // namespace kerbside
