/*
 * Hands the settings component types to the caller's registry, which is the one thing done here
 * and keeps no state.
 */
#include "game/settings/SettingsTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/settings/LanguagePickers.h"
#include "game/settings/LocaleFlagMapping.h"
#include "game/settings/Profile.h"
#include "game/settings/SettingWidgets.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsPage.h"
#include "game/settings/SettingsPieces.h"
#include "game/settings/SoundControl.h"

namespace kerbside {

// The types are template arguments, so adding a settings component means naming it here and
// including the header that declares it above.
void RegisterSettingsTypes(TypeRegistry& types) {
    types.Add<ControlSelect, ABSToggle, AutoParkingToggle, SoundControl, SettingsManager, SettingsPage,
              LanguageSelection, CreateLanguageButtons, LocalisationFixerScript, SetPlayername, ProfileButtonStatus,
              SetRandomImages, SettingsIcloud, IcloudText, ControlMusic, ControlSFX, LanguageSelectionWRToPlatform,
              LanguagesScript, CheckIOSLanguage>();
    types.Add<LocaleFlagMapping>();
}

}  // namespace kerbside
