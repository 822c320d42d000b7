/*
 * Registers the scene fields of the small settings components and runs their start steps:
 * SettingsIcloud publishes itself in a static reference, and IcloudText disables the Text beside
 * it.
 */
#include "game/settings/SettingsPieces.h"

#include "engine/audio/AudioSource.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"

namespace kerbside {

void SettingsIcloud::Describe(Type<SettingsIcloud>& type) { type.Field("icloudText", &SettingsIcloud::icloudText); }

void SettingsIcloud::OnStart() { instance = this; }

void IcloudText::OnStart() {
    // Without a Text on the object there is nothing to hide.
    if (const Ref<Text> text = Get<Text>()) text->SetEnabled(false);
}

void ControlMusic::Describe(Type<ControlMusic>& type) { type.Field("source", &ControlMusic::source); }

void ControlSFX::Describe(Type<ControlSFX>& type) { type.Field("sources", &ControlSFX::sources); }

}  // namespace kerbside
