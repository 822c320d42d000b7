/*
 * Does the bookkeeping of a game start in two stages: OnCreate sets the drawing tier and records
 * the version, and Initialise, called from OnStart, handles the rest. Flags in the preferences
 * decide which one-time steps are still due. Within Initialise the session count rises before the
 * report reads it, and the new-player branch sets flags that the returning-player branch checks on
 * later starts.
 */
#include "game/shell/MainController.h"

#include "engine/core/Format.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/levels/LevelDataManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/shell/ShellSeams.h"
#include "game/state/DateMaster.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr int FramesPerSecond = 30;
constexpr float WideScreenAspect = 2.0f;  // width / height from which the screen counts as a notched phone's
constexpr std::string_view LastSavedDateKey = "lastSavedDateString";

bool Flag(std::string_view key) { return Prefs::GetInt(key, 0) == 1; }
void SetFlag(std::string_view key) { Prefs::SetInt(key, 1); }

}  // namespace

void MainController::Describe(Type<MainController>& type) { type.Method("Initialise", &MainController::Initialise); }

void MainController::OnCreate() {
    ApplyQuality();
    RecordVersionOnce();
}

void MainController::ApplyQuality() {
    Renderer* renderer = Engine::Current().Find<Renderer>();
    if (!renderer) return;
    const int tier = Vesk::QLevel();
    // Tier 0 is low and 1 is mid; every other value, negative ones included, draws at high
    // quality.
    renderer->SetTier(tier == 0 ? QualityTier::Low : tier == 1 ? QualityTier::Mid : QualityTier::High);
}

void MainController::RecordVersionOnce() {
    // The flag stays set, so oldAppVersion keeps the version of the first start recorded here and
    // later updates do not overwrite it.
    if (Prefs::GetInt("AppVersionSet", 0) != 0) return;
    Vesk::oldAppVersion.Set(Vesk::LatestAppVersion());
    Prefs::SetInt("AppVersionSet", 1);
}

void MainController::Initialise() {
    Time::SetScale(1);
    Vesk::SessionCounter.Set(Vesk::SessionCounter() + 1);
    Prefs::Save();
    // A 2400 by 1080 screen has 2.22 and counts; 1920 by 1080 has 1.78 and does not. The flag is
    // only raised here, not cleared.
    if (Screen::Aspect() >= WideScreenAspect) Vesk::isPhoneX = true;
    Vesk::ScreenRes = Screen::Size();
    Engine::Current().SetTargetFrameRate(FramesPerSecond);
    if (!Prefs::Has(std::string(Vesk::KEY_ISCARUNLOCKED) + Vesk::DefaultCar)) Vesk::UnlockCar(Vesk::DefaultCar);
    ReportStart();
    CountDaysInARow();
    if (Prefs::Has("YouAreOld")) {
        WelcomeBack();
    } else {
        WelcomeNewPlayer();
    }
    Prefs::Save();
}

void MainController::ReportStart() {
    VeskFirebaseHelper::LogFireBaseEvent("start_game", "version", Vesk::ApplicationVersion(), false);
    VeskFirebaseHelper::LogFireBaseEvent("start_game", "session_count", Vesk::SessionCounter(), false);
    VeskFirebaseHelper::UserProperty("session_count", std::to_string(Vesk::SessionCounter()));
    VeskFirebaseHelper::UserProperty("total_coins_balance", std::to_string(ScoreManager::GetCoinBalance()));
    VeskFirebaseHelper::UserProperty("advertising_id", ShellSeams::AdvertisingId());
}

void MainController::CountDaysInARow() {
    const DateTime today = Time::LocalDate().Date();
    // The run needs a first day to count from: today, when none is stored yet or the run was broken.
    if (!Prefs::Has(LastSavedDateKey)) {
        StoredDates::Write(LastSavedDateKey, today);
        return;
    }
    const double days = DateMaster::instance ? DateMaster::instance->ConsecutiveDays() : 0;
    // One day apart extends the run, say from 3 to 4; a larger gap sets it to 0. A result of 0 or
    // less, or no DateMaster, leaves both the counter and the stored date as they are.
    if (days == 1) {
        Vesk::ConsecutiveDay.Set(Vesk::ConsecutiveDay() + 1);
        VeskFirebaseHelper::UserProperty("consec_days_played", std::to_string(Vesk::ConsecutiveDay()));
        StoredDates::Write(LastSavedDateKey, today);
    } else if (days > 1) {
        VeskFirebaseHelper::UserProperty("days_since_lastplay", std::to_string(Vesk::ConsecutiveDay()));
        Vesk::ConsecutiveDay.Set(0);
        StoredDates::Write(LastSavedDateKey, today);
    }
}

void MainController::WelcomeBack() {
    Vesk::IsManualTransmission.Set(Vesk::IsManualTransmission());
    // WelcomeNewPlayer sets this flag to 1 in advance, so the insertion is for players who have
    // the YouAreOld entry without it.
    if (Prefs::GetInt("CallOnlyOnce", 0) == 0) {
        SetFlag("InsertLvlsJustOnce");
        if (LevelDataManager::instance) LevelDataManager::instance->InsertNewLevels();
        Prefs::SetInt("CallOnlyOnce", 1);
    }
    Vesk::isNewUser.Set(false);
    if (!Flag("UnlockOlderCar")) {
        Vesk::UnlockCar(Vesk::DefaultCar);
        SetFlag("UnlockOlderCar");
    }
}

void MainController::WelcomeNewPlayer() {
    Vesk::IsManualTransmission.Set(false);
    Prefs::SetInt("CallOnlyOnce", 1);
    // From the next start on, this entry sends Initialise to WelcomeBack, so a player is welcomed
    // as new only once while the preferences last.
    SetFlag("YouAreOld");
    SetFlag("UnlockOlderCar");
    Vesk::isNewUser.Set(true);
    VeskFirebaseHelper::LogFireBaseEvent("start_game", "usertype", "new_users", false);
    // The default balance is set only when offline; with a connection the balance is left
    // untouched here.
    if (!Network::IsReachable()) ScoreManager::SetCoinBalance(Vesk::DefaultCoinBalance);
}

void HandleUpdateScenario::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

}  // namespace kerbside
