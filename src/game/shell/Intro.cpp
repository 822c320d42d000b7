/*
 * Prepares the player's saved state on the title screen and then leads on to the menu or the first
 * lesson. OnCreate writes the Academy unlock before OnStart reads the unlocks back from Prefs.
 * Taps and the timed start both go through JustContinue, which deals with consent and the exit
 * panel, and ContinueGame picks the next scene. The back key is polled each frame and may open the
 * exit panel, which holds JustContinue back while it is open.
 */
#include "game/shell/Intro.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/services/FirebaseHelper.h"
#include "game/services/GameServicesHelper.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/AudioManager.h"
#include "game/shell/ShellSeams.h"
#include "game/shell/ShowVeskGDPRPopup.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr float MusicDelay = 1;  // s
constexpr std::string_view ContinueCall = "JustContinue";
constexpr std::string_view NoInternetPopup = "NoInternetPopup(Clone)";
constexpr std::string_view FirstVisitKey = "FTUE_Intro";
constexpr std::string_view FirstLevelKey = "FTUE_Level1";
constexpr int PopUpFlags = 100;

// A number past the last mode becomes its own decimal text, so extra worlds still get distinct
// keys. The value must not be negative.
std::string GameModeName(int value) {
    const std::vector<GameMode> modes = EnumValues<GameMode>();
    return value < static_cast<int>(modes.size()) ? EnumName(modes[value]) : std::to_string(value);
}

}  // namespace

void Intro::Describe(Type<Intro>& type) {
    type.Field("exitGamePanel", &Intro::exitGamePanel)
        .Field("isDelay", &Intro::isDelay)
        .Field("DelayDuration", &Intro::DelayDuration)
        .Field("logoImg", &Intro::logoImg)
        .Field("androidLogo", &Intro::androidLogo)
        .Method("TapToContinue", &Intro::TapToContinue)
        .Method("ExitGameYes", &Intro::ExitGameYes)
        .Method("ExitGameNo", &Intro::ExitGameNo)
        .Method("StaticExitAd", &Intro::StaticExitAd)
        .Method("UpdatePopUpArray", &Intro::UpdatePopUpArray);
}

void Intro::OnCreate() {
    Vesk::gameMode.Set(GameMode::Academy);
    Prefs::SetInt(std::string(Vesk::KEY_ISCHAPTERUNLOCKED) + "Academy", 1);
}

// The game goes on by itself only if consent was dealt with earlier; otherwise it waits for a tap,
// even with isDelay set.
void Intro::OnStart() {
    if (logoImg && androidLogo) logoImg->SetSprite(androidLogo);
    if (FirebaseHelper::IsFirebaseInited && CarDynamicData::carDynamicData) {
        CarDynamicData::carDynamicData->Start(CarDynamicData::carDynamicData->LoadValuesOnline());
    }
    StartMusic();
    RestoreWorlds();
    RestoreWallet();
    SignInOnce();
    ReportVisit();
    if (isDelay && Vesk::VeskGDPRPopupShown())
        Delay(std::string(ContinueCall), DelayDuration, [this] { JustContinue(); });
}

void Intro::StartMusic() {
    const Ref<AudioManager> audio = AudioManager::instance;
    // At least two themes are needed, or no music starts at all.
    if (!audio || audio->BGAudio.size() <= 1 || !GameManager::IsActive()) return;
    const Ref<AudioSource> source = GameManager::Instance->BackGroundAudioSource;
    if (!source) return;
    source->SetClip(audio->AnyTheme());
    Delay("StartMusic", MusicDelay, [source] {
        // The source is checked again because it may have gone during the delay.
        if (source) source->Play();
    });
}

void Intro::RestoreWorlds() {
    if (!GameManager::IsActive()) return;
    const auto& worlds = GameManager::Instance->Worlds().Items();
    // The position in the list is taken as the game mode's number, so the worlds must stand in the
    // order of GameMode. An empty entry is skipped but still counts as a position.
    for (size_t i = 0; i < worlds.size(); ++i) {
        if (!worlds[i]) continue;
        const std::string key = std::string(Vesk::KEY_ISCHAPTERUNLOCKED) + GameModeName(static_cast<int>(i));
        worlds[i]->IsUnlocked = Prefs::GetInt(key, 0) == 1;
    }
}

// Coins are given only to a player who is offline and has none stored; 5 stored coins, or a
// connection, mean no gift. The balance is set from Prefs after the gift, so the stored number has
// the last word.
void Intro::RestoreWallet() {
    if (!Network::IsReachable() && Prefs::GetInt("coinbalance", 0) <= 0) {
        ScoreManager::UpdateCoinBalance(Vesk::AdditionalGiveAwayCoins());
    }
    ScoreManager::SetCoinBalance(Prefs::GetInt("coinbalance", 0));
    ScoreManager::SetBluePrintsBalance(Prefs::GetInt("blueprintbalance", 0));
    ScoreManager::SetKeysBalance(Prefs::GetInt("keybalance", 0));
}

void Intro::SignInOnce() {
    if (GooglePlus::IsSignedIn() || Vesk::HasBeenAskedToLogin) return;
    // The flag goes up before the network is checked, so an offline visit counts as having asked.
    Vesk::HasBeenAskedToLogin = true;
    if (Network::IsReachable()) GameServicesHelper::authenticate();
}

void Intro::ReportVisit() {
    // Only the key's presence counts, not its text; the two events further down are sent on every
    // visit.
    if (!Prefs::Has(FirstVisitKey)) {
        Prefs::SetString(FirstVisitKey, "oneTime");
        VeskFirebaseHelper::LogFireBaseEvent("display_ftue_intro_screen", "action", "shown", false);
    }
    VeskFirebaseHelper::LogFireBaseEvent("check_internet", "action", Network::IsReachable() ? "1" : "0", false);
    VeskFirebaseHelper::LogFireBaseEvent("session_count", "count", Vesk::SessionCounter(), false);
}

bool Intro::ExitPanelOpen() const { return exitGamePanel && exitGamePanel->IsActiveSelf(); }

// An open exit panel swallows the call, which also stops a timed start from leaving behind the
// player's back. Where a consent dialog object exists, this method only shows or closes it;
// ContinueGame is called from here only when there is none.
void Intro::JustContinue() {
    if (ExitPanelOpen()) return;
    const Ref<ShowVeskGDPRPopup> consent = ShowVeskGDPRPopup::instance;
    if (!Vesk::VeskGDPRPopupShown()) {
        if (consent) {
            consent->ShowPopUp();
        } else {
            ContinueGame();
        }
        return;
    }
    if (consent) {
        consent->ClosePopUp();
    } else {
        ContinueGame();
    }
}

void Intro::ContinueGame() {
    ShellSeams::AskLocationPermissionOnce();
    if (Prefs::Has(FirstLevelKey)) {
        Scenes::Load("Menu");
        return;
    }
    // The key is stored before the lesson starts, so a player who breaks off the lesson goes to
    // the menu next time.
    Prefs::SetString(FirstLevelKey, "oneTime");
    LoadLevel();
}

void Intro::LoadLevel() { StartFirstLesson(); }

void Intro::OnFrame() {
    if (Input::BackPressed()) BackPressed();
}

// One press deals with one thing, the foremost first: the no-internet popup is removed, a visible
// consent dialog ignores the key, and only then does the exit panel open or close.
void Intro::BackPressed() {
    if (const Ref<Object> popup = Object::Find(NoInternetPopup)) {
        popup->Destroy();
        return;
    }
    if (ShowVeskGDPRPopup::instance && ShowVeskGDPRPopup::instance->IsShown()) return;
    if (!exitGamePanel) return;
    if (!ExitPanelOpen()) {
        exitGamePanel->SetActive(true);
    } else {
        ExitGameNo();
    }
}

// Closing the panel starts the wait afresh, with the whole DelayDuration; without isDelay the
// screen simply waits for a tap again.
void Intro::ExitGameNo() {
    if (exitGamePanel) exitGamePanel->SetActive(false);
    if (!isDelay) return;
    // Without consent the game may not go on by itself: the road through the consent dialog is taken instead.
    if (Vesk::VeskGDPRPopupShown()) {
        Delay("ContinueGame", DelayDuration, [this] { ContinueGame(); });
    } else {
        Delay(std::string(ContinueCall), DelayDuration, [this] { JustContinue(); });
    }
}

void Intro::ExitGameYes() { Engine::Current().RequestQuit(); }

void Intro::StaticExitAd() {
    if (Network::IsReachable()) {
        const Node& address = Installation::Setting("otherGameUrl");
        // A setting that is absent or not text opens nothing.
        if (address.IsString()) Links::Open(address.AsString());
        return;
    }
    Alerts::Show({.title = "NO INTERNET CONNECTION.",
                  .message = "YOU ARE NOT CONNECTED TO INTERNET. TRY AGAIN LATER.",
                  .buttons = {"OK"}});
}

// 30 stored flags become 100, the 70 new ones false; a list longer than PopUpFlags would be cut to
// that length.
void Intro::UpdatePopUpArray() {
    std::vector<bool> flags = Vesk::isCarUnlockPopUpShown();
    flags.resize(PopUpFlags, false);
    Vesk::isCarUnlockPopUpShown.Set(flags);
}

}  // namespace kerbside
