/*
 * Carries the player from the consent dialog of the title scene into the game. OnStart switches
 * the object off if the stored flag says the dialog was shown before; otherwise a notice appears
 * after a delay. ShowPopUp opens the dialog and hands it DoneCallback, which on Ok records the
 * answer and calls ContinueGame. That leads to the menu, or the first time into the first lesson
 * through StartFirstLesson. Progress is kept in preferences, where the two FTUE keys count by
 * being present, not by their value.
 */
#include "game/shell/ShowVeskGDPRPopup.h"

#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/ShellSeams.h"
#include "game/state/EnumHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr float NoticeDelay = 2;  // s before the privacy notice appears
constexpr std::string_view AdPermissionKey = "FTUE_ad_permission";
constexpr std::string_view FirstLevelKey = "FTUE_Level1";
constexpr std::string_view OneTime = "oneTime";

// A setting that is not a string opens nothing.
void OpenSetting(std::string_view name) {
    const Node& address = Installation::Setting(name);
    if (address.IsString()) Links::Open(address.AsString());
}

}  // namespace

// The counter is kept per game mode: in Academy the key is "academy_played", and a first play
// stores 1. It is saved before the level load begins, and the same number goes to analytics as a
// user property.
void StartFirstLesson() {
    const std::string key = ToLower(EnumName(Vesk::gameMode())) + "_played";
    const int played = Prefs::GetInt(key, 0) + 1;
    Prefs::SetInt(key, played);
    Prefs::Save();
    VeskFirebaseHelper::UserProperty(key, std::to_string(played));
    Vesk::LevelSceneToLoad = fmt::format("Level_{0}", 1);
    ShellSeams::LoadLevelScenes(Vesk::CityPartsToLoad());
}

void ShowVeskGDPRPopup::Describe(Type<ShowVeskGDPRPopup>& type) {
    type.Method("ShowPopUp", &ShowVeskGDPRPopup::ShowPopUp)
        .Method("ClosePopUp", &ShowVeskGDPRPopup::ClosePopUp)
        .Method("TermsOfService", &ShowVeskGDPRPopup::TermsOfService)
        .Method("PrivacyPolicy", &ShowVeskGDPRPopup::PrivacyPolicy);
}

bool ShowVeskGDPRPopup::IsShown() const { return popup && popup->IsShown(); }

// The dialog is fetched before the early return, so IsShown has its reference even when the object
// is switched off.
void ShowVeskGDPRPopup::OnStart() {
    popup = Get<DialogInstance>();
    if (Vesk::VeskGDPRPopupShown()) {
        Owner().SetActive(false);
        return;
    }
    Start(ShowNoticeLater());
}

Task ShowVeskGDPRPopup::ShowNoticeLater() {
    co_await Seconds(NoticeDelay);
    // The notice is the first child, so the order of children in the scene matters; without
    // children nothing appears.
    if (Owner().ChildCount() > 0) Owner().Child(0).SetActive(true);
}

void ShowVeskGDPRPopup::ShowPopUp() {
    // Only an accepted dialog writes this key, so the event is logged at each showing until then.
    if (!Prefs::Has(AdPermissionKey)) {
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_ad_privacy_popup", "shown", "shown", false);
    }
    if (popup) {
        popup->Show({.doneCallback = [this](DialogInstance& dialog) { DoneCallback(dialog); }});
    }
    VeskFirebaseHelper::LogFireBaseEvent("display_popup_gdpr", "shown", "shown", false);
    // Set on showing, not on accepting: a player who leaves without answering will find the object
    // switched off at the next start.
    Vesk::VeskGDPRPopupShown.Set(true);
}

void ShowVeskGDPRPopup::DoneCallback(DialogInstance& dialog) {
    // Any result other than Ok ends here, with no key written and no move to another scene.
    if (dialog.DialogResult != DialogInstance::DialogResultType::Ok) return;
    Vesk::VeskGDPRPopupShown.Set(true);
    if (!Prefs::Has(AdPermissionKey)) {
        Prefs::SetString(AdPermissionKey, OneTime);
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_ad_privacy_popup", "action", "tap", false);
    }
    VeskFirebaseHelper::LogFireBaseEvent("privacy_popup_accept", "action", "tap", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_agree", "action", "agree", false);
    ContinueGame();
}

// Goes on without the ad permission key and the accept events that an Ok answer in DoneCallback
// produces.
void ShowVeskGDPRPopup::ClosePopUp() {
    Vesk::VeskGDPRPopupShown.Set(true);
    ContinueGame();
}

void ShowVeskGDPRPopup::ContinueGame() {
    ShellSeams::AskLocationPermissionOnce();
    // Tested before it is written below, so the first pass starts the lesson and later passes load
    // the menu.
    if (Prefs::Has(FirstLevelKey)) {
        Scenes::Load("Menu");
        return;
    }
    Vesk::MainMenuState.Set(MENUSTATE::Academy_Menu);
    LoadLevel();
    Prefs::SetString(FirstLevelKey, OneTime);
}

void ShowVeskGDPRPopup::LoadLevel() { StartFirstLesson(); }

void ShowVeskGDPRPopup::TermsOfService() {
    // Without a connection neither the event is logged nor the page opened; the player sees the
    // no-internet popup instead.
    if (!Network::IsReachable()) {
        Vesk::ShowNoInternetPopup();
        return;
    }
    VeskFirebaseHelper::LogFireBaseEvent("tos", "tap", "tap", false);
    OpenSetting("termsOfServiceUrl");
}

void ShowVeskGDPRPopup::PrivacyPolicy() {
    if (!Network::IsReachable()) {
        Vesk::ShowNoInternetPopup();
        return;
    }
    VeskFirebaseHelper::LogFireBaseEvent("privacy_policy", "accept", "accept", false);
    OpenSetting("privacyPolicyUrl");
}

}  // namespace kerbside
