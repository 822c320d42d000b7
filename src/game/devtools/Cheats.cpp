/*
 * Gathers small test-scene components that end a lesson, grant coins, unlock content, show figures
 * or change a setting by key. Winning, losing, coins and unlocks pass through CheatsAllowed, while
 * the keyboard handlers ask IsDevelopmentRun alone. The components reach the game through shared
 * singletons such as GamePlayManager::gameManager, CarDynamicData::carDynamicData and
 * GameManager::Instance; a test scene may lack them, so each is tested before use. Unlocks change
 * the live items first and then save Prefs once at the end.
 */
#include "game/devtools/Cheats.h"

#include <cmath>

#include "engine/core/EnumNames.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/devtools/DevOnly.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/CarLink.h"
#include "game/play/GamePlayManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/traffic/Traffic.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

// Returned by GetNextHigherStars when no entry lies above the given stars; it also caps the
// search, so an entry above 10000 is never reported.
constexpr int NoHigherStars = 10000;
constexpr float BrakeBoostStep = 10;  ///< percent for each whole unit of boost
constexpr float ProgressSeconds = 10;

// Either condition is enough: with CheatModeEnabled true, these cheats also work in a run without
// `--dev`.
bool CheatsAllowed() { return Vesk::CheatModeEnabled() || IsDevelopmentRun(); }

// Works for any manager whose Items() yields pointers to things with IsUnlocked and
// UpdatePlayerPrefs, so worlds' levels and the current level list share it. Prefs are not saved
// here; the caller does that after its last change.
template <class Manager>
void UnlockEvery(Manager& items) {
    for (const auto& item : items.Items()) {
        // Set before UpdatePlayerPrefs, which gets no argument and so can only work from the item
        // as it stands.
        item->IsUnlocked = true;
        item->UpdatePlayerPrefs();
    }
}

}  // namespace

void CheatButton::Describe(Type<CheatButton>& type) {
    type.Field("CheatCounter", &CheatButton::CheatCounter)
        .Field("coinstoGive", &CheatButton::coinstoGive)
        .Method("WIN", &CheatButton::WIN)
        .Method("Lose", &CheatButton::Lose)
        .Method("GiveCoins", &CheatButton::GiveCoins)
        .Method("CheatMode", &CheatButton::CheatMode)
        .Method("UnlockEverything", &CheatButton::UnlockEverything);
}

bool CheatButton::IsAllowed() { return CheatsAllowed(); }

void CheatButton::WIN() {
    if (CheatsAllowed() && GamePlayManager::gameManager) GamePlayManager::gameManager->WinTheGame();
}

void CheatButton::Lose() {
    if (CheatsAllowed() && GamePlayManager::gameManager) GamePlayManager::gameManager->LoseTheGame();
}

void CheatButton::GiveCoins() {
    if (CheatsAllowed()) ScoreManager::UpdateCoinBalance(coinstoGive);
}

// Counts taps until the hidden mode turns on. Once CheatModeON is set, further taps return before
// the counter, so the unlock and the coins are granted once per activation.
void CheatButton::CheatMode() {
    if (!CheatsAllowed() || Vesk::CheatModeON()) return;
    // The tap is counted before the comparison, and equality still returns: with a CheatHitCount
    // of 5, taps one to five do nothing and the sixth turns the mode on.
    if (++CheatCounter <= Vesk::CheatHitCount) return;
    Vesk::CheatModeON.Set(true);
    Log::Info("CheatModeOn");
    Alerts::ShowToast("Cheat Mode On");
    UnlockAllCarsandLevels();
    ScoreManager::UpdateCoinBalance(coinstoGive);
}

// Makes no permission check of its own: CheatMode and UnlockEverything ask first, and a new caller
// must do the same. Without an active GameManager the worlds are skipped, but difficulties and
// cars are still unlocked.
void CheatButton::UnlockAllCarsandLevels() {
    if (GameManager::IsActive()) {
        for (const auto& world : GameManager::Instance->Worlds().Items()) {
            world->IsUnlocked = true;
            world->UpdatePlayerPrefs();
            // Each world holds its own levels, so going through the worlds reaches levels outside
            // the list currently selected in GameManager.
            UnlockEvery(world->Levels());
        }
    }
    // Difficulties have no item object here; each is a flag of 1 stored under the common key
    // followed by the enumerator's name. A new difficulty has to be added to this list to be
    // unlocked.
    for (const ACADEMYDIFFICULTY difficulty :
         {ACADEMYDIFFICULTY::NOVICE, ACADEMYDIFFICULTY::SKILLED, ACADEMYDIFFICULTY::SEASONED,
          ACADEMYDIFFICULTY::PROFICIENT, ACADEMYDIFFICULTY::ADVANCED, ACADEMYDIFFICULTY::EXPERT})
        Prefs::SetInt(std::string(Vesk::KEY_ISDIFFICULTYUNLOCKED) + EnumName(difficulty), 1);
    if (CarDynamicData::carDynamicData) CarDynamicData::carDynamicData->UnlockAllCars();
    Prefs::Save();
}

void UnlockAll::OnStart() {
    if (!CheatsAllowed()) return;
    if (CarDynamicData::carDynamicData) CarDynamicData::carDynamicData->UnlockAllCars();
    // Covers only the level list GameManager holds at this moment; unlike UnlockAllCarsandLevels,
    // it leaves worlds and difficulties alone.
    if (GameManager::IsActive()) UnlockEvery(GameManager::Instance->Levels());
    Prefs::Save();
}

void Caltime::Describe(Type<Caltime>& type) {
    type.Field("maxTimeInSeconds", &Caltime::maxTimeInSeconds)
        .Field("timeRemaining", &Caltime::timeRemaining)
        .Field("currentDamage", &Caltime::currentDamage)
        .Field("besttime", &Caltime::besttime);
}

// The figure falls as the best time nears the limit and rises with damage. With a limit of 100, a
// best time of 25 and no damage, share is sqrt(0.25) = 0.5 and the result 0.5 / (3 x 0.35 + 1),
// about 0.244; with damage 3 the divisor is 1 and the result 0.5.
float Caltime::IdealTime(int maxTimeInSeconds, int besttime, int currentDamage) {
    // Divided as floats: a whole-number division would floor the share, and a zero limit gives no figure.
    if (maxTimeInSeconds == 0) return 0;
    const float share = std::sqrt(static_cast<float>(besttime) / static_cast<float>(maxTimeInSeconds));
    return (1 - share) / ((3 - static_cast<float>(currentDamage)) * 0.35f + 1);
}

void Caltime::OnStart() {
    timeRemaining = maxTimeInSeconds - besttime;
    Log::Info("ideal time:{}", IdealTime(maxTimeInSeconds, besttime, currentDamage));
}

void carUnlockStats::Describe(Type<carUnlockStats>& type) {
    type.Field("minPlayerPrefs", &carUnlockStats::minPlayerPrefs)
        .Field("maxPlayerPrefs", &carUnlockStats::maxPlayerPrefs)
        .Field("carNumber", &carUnlockStats::carNumber);
}

void CarAndLevelUnlockManager::Describe(Type<CarAndLevelUnlockManager>& type) {
    type.Field("notificationSprite", &CarAndLevelUnlockManager::notificationSprite)
        .Field("subHeader", &CarAndLevelUnlockManager::subHeader)
        .Field("allLevelSprites", &CarAndLevelUnlockManager::allLevelSprites)
        .Field("allCarSprites", &CarAndLevelUnlockManager::allCarSprites)
        .Field("minMaxStarForCars", &CarAndLevelUnlockManager::minMaxStarForCars)
        .Field("carStats", &CarAndLevelUnlockManager::carStats)
        .Field("carStars", &CarAndLevelUnlockManager::carStars);
}

void CarAndLevelUnlockManager::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

// Overwrites the scene's thresholds with stored ones: x is the lower star bound, y the upper. An
// entry whose key is absent keeps the value set in the scene.
void CarAndLevelUnlockManager::OnStart() {
    // Entries missing from the threshold table are skipped.
    const size_t count = std::min(carStats.size(), minMaxStarForCars.size());
    for (size_t k = 0; k < count; ++k) {
        // The key named in carStats only decides whether to read; the number comes from a key
        // built from the position. Entry 0 reads unlock_car_1 for x and unlock_car_2 for y, so one
        // car's upper bound is the next car's lower one.
        if (Prefs::Has(carStats[k].minPlayerPrefs))
            minMaxStarForCars[k].x = static_cast<float>(Prefs::GetInt("unlock_car_" + std::to_string(k + 1), 0));
        if (Prefs::Has(carStats[k].maxPlayerPrefs))
            minMaxStarForCars[k].y = static_cast<float>(Prefs::GetInt("unlock_car_" + std::to_string(k + 2), 0));
    }
}

void CarAndLevelUnlockManager::OnFrame() {
    if (!IsDevelopmentRun()) return;
    if (Input::KeyDown(Key::P)) (void)GetLatestUnlockedCar();
    if (Input::KeyDown(Key::M)) Log::Info("0");
}

void CarAndLevelUnlockManager::CheckIfLevelIsAlreadyUnlocked() { Prefs::Save(); }

int CarAndLevelUnlockManager::GetLatestUnlockedCar() const { return carStats.empty() ? 0 : carStats[0].carNumber; }

// Finds the largest threshold not above curStars, with equality counting as reached. For
// thresholds 0, 10 and 25, 10 stars give 10 and 24 stars also give 10; with nothing suitable the
// result is 0. The table needs no sorting.
int CarAndLevelUnlockManager::GetNextLowerStars(int curStars) const {
    int best = 0;
    for (const int stars : carStars) {
        if (stars >= 0 && stars <= curStars) best = std::max(best, stars);
    }
    return best;
}

// The strict counterpart of GetNextLowerStars: a threshold equal to curStars is passed over. For
// 0, 10 and 25, 10 stars give 25, and 25 stars give NoHigherStars.
int CarAndLevelUnlockManager::GetNextHigherStars(int curStars) const {
    int best = NoHigherStars;
    for (const int stars : carStars) {
        if (stars > curStars) best = std::min(best, stars);
    }
    return best;
}

void CarChanger::Describe(Type<CarChanger>& type) { type.Field("cars", &CarChanger::cars); }

void CarChanger::OnStart() {
    const int chosen = Prefs::GetInt("Car", 0);
    // The negative test comes before the cast, since a negative number turned into size_t would
    // become a huge index. An empty slot is also ignored.
    if (chosen < 0 || static_cast<size_t>(chosen) >= cars.size() || !cars[static_cast<size_t>(chosen)]) return;
    // Only switches the chosen car on; the others keep the state the scene gave them.
    cars[static_cast<size_t>(chosen)]->SetActive(true);
}

void BrakeBoostCustomise::Describe(Type<BrakeBoostCustomise>& type) {
    type.Field("value", &BrakeBoostCustomise::value)
        .Method("SetBrakeBoostPercentage", &BrakeBoostCustomise::SetBrakeBoostPercentage);
}

void BrakeBoostCustomise::OnCreate() { Show(); }

// Takes percent and stores units of ten: 25 becomes 2.5. The cast to float keeps the fraction.
void BrakeBoostCustomise::SetBrakeBoostPercentage(int percent) {
    if (CarDynamicData::carDynamicData)
        CarDynamicData::carDynamicData->brakeboost = static_cast<float>(percent) / BrakeBoostStep;
    Show();
}

// Reads the figure back from the catalogue instead of taking an argument, so it serves both the
// first display and every change.
void BrakeBoostCustomise::Show() {
    if (value && CarDynamicData::carDynamicData)
        value->SetText(fmt::format("{}", CarDynamicData::carDynamicData->brakeboost));
}

void ShowCarStats::Describe(Type<ShowCarStats>& type) {
    type.Field("Gear", &ShowCarStats::Gear).Field("RPM", &ShowCarStats::RPM);
}

void ShowCarStats::OnFrame() {
    const auto& hub = GamePlayManager::gameManager;
    if (!hub || !hub->myCar) return;
    if (Gear) Gear->SetText("Gear : " + std::to_string(hub->myCar->currentGear));
    if (RPM) RPM->SetText(fmt::format("RPM : {}", hub->myCar->motorRPM));
}

void Invoker::Describe(Type<Invoker>& type) {
    type.Method("DownloadComplete", &Invoker::DownloadComplete).Method("CheckProgress", &Invoker::CheckProgress);
}

void Invoker::DownloadComplete() { Log::Info("complete"); }

void Invoker::OnFrame() {
    if (!IsDevelopmentRun()) return;
    if (Input::KeyUp(Key::Digit1) || Input::KeyUp(Key::Digit2) || Input::KeyUp(Key::Digit3)) {
        // Cancelled first so that another key press restarts the ten-second wait instead of
        // leaving an earlier repeat running beside the new one.
        CancelDelayed("CheckProgress");
        Repeat("CheckProgress", ProgressSeconds, ProgressSeconds, [this] { CheckProgress(); });
    }
    if (Input::KeyUp(Key::A) && LevelPackManager::Instance) LevelPackManager::Instance->ClearCache();
}

void ChangeCarCheat::Describe(Type<ChangeCarCheat>& type) {
    type.Field("b", &ChangeCarCheat::b)
        .Field("_CarName", &ChangeCarCheat::_CarName)
        .Method("ChangeCar", &ChangeCarCheat::ChangeCar);
}

void ChangeCarCheat::OnStart() { Owner().SetActive(false); }

void ChangeCarCheat::OnEnable() {
    if (b) b->OnClick().AddListener(this, [this] { ChangeCar(); });
}

// Looked up once, on the same object; without a Traffic there, OnFrame ignores the keys.
void DynamicRange::OnCreate() { tst = Get<Traffic>(); }

void DynamicRange::OnFrame() {
    if (!IsDevelopmentRun() || !tst) return;
    if (Input::KeyDown(Key::W)) tst->spawnRadius = Wide;
    if (Input::KeyDown(Key::S)) tst->spawnRadius = Narrow;
}

}  // namespace kerbside
