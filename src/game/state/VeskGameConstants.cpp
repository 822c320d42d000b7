#include "game/state/VeskGameConstants.h"

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"

namespace kerbside {
namespace {

constexpr std::string_view SensitivityKey = "sensitivity";
constexpr float DefaultSensitivityStep = 5;
constexpr int GameplayBucket = 10;
constexpr int LastGameplayBucket = 60;
constexpr int LastDailyRewardDay = 29;
constexpr std::string_view ApplicationVersionText = "1.2";
constexpr std::string_view ContentFolder = "/dynamic_values/tazu/android/1_4/";

std::string InstallationText(std::string_view name) {
    const Node& setting = Installation::Setting(name);
    return setting.IsString() ? setting.AsString() : std::string();
}

}  // namespace

int FreeDriveUnlockVideoCountNow() { return UnlockGates::FreeDriveUnlockVideoCount(); }
int ExtremeUnlockVideoCountNow() { return UnlockGates::ExtremeUnlockVideoCount(); }
int NightUnlockVideoCountNow() { return UnlockGates::NightUnlockVideoCount(); }
int MultiplayerUnlockVideoCountNow() { return UnlockGates::MultiplayerUnlockVideoCount(); }

int PlayerSettings::TiltSensitivity::operator()() const {
    const float step =
        Prefs::GetFloat(std::string(SensitivityKey) + CurrentChoices::CurrentCar(), DefaultSensitivityStep);
    return static_cast<int>(step);
}

void PlayerSettings::TiltSensitivity::Set(int step) const {
    Prefs::SetFloat(std::string(SensitivityKey) + CurrentChoices::CurrentCar(), static_cast<float>(step));
}

void Economy::ZeroPenalty::Set(int value) const {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

std::string ServiceValues::ContentAddress::operator()() const {
    return Prefs::GetString(key, InstallationText("contentHost") + std::string(ContentFolder) + std::string(file));
}

void ServiceValues::ContentAddress::Set(std::string_view address) const {
    Prefs::SetString(key, address);
    Prefs::Save();
}

std::string ServiceValues::RateUsLink() { return "market://details?id=" + InstallationText("packageId"); }

int StaticTables::GetCoinMultiplier() {
    CurrentCoinMultipler = Random::Range(MinCoinMultiplier, MaxCoinMultiplier + 1);
    return CurrentCoinMultipler;
}

std::string Achievements::Id(std::string_view name) {
    const Node& id = Installation::Setting("achievements")[name];
    return id.IsString() ? id.AsString() : std::string(name);
}

int LevelResults::totallevelCoinsEarned() {
    return RoundToInt(bonusCoinsEarned * static_cast<float>(rewardedCoinsEarned)) + carbonus;
}

std::string SpendLedgers::Spend(const Stored<int>& bought, const Stored<int>& earned, int amount) {
    const int held = bought();
    if (held >= amount) {
        bought.Set(held - amount);
        return "BOUGHT";
    }
    const int wasEarned = earned();
    bought.Set(held - amount);
    earned.Set(held + wasEarned - amount);
    return held < wasEarned ? "EARNED" : "BOUGHT";
}

std::string VeskGameConstants::ChapterPlayed() {
    return gameModePlayed() == GameMode::Open_World ? "freedrive" : "career";
}

int VeskGameConstants::CurrentChapterUnlockVideoCount() {
    return gameMode() == GameMode::Open_World ? FreeDriveUnlockVideoCount() : 0;
}

int VeskGameConstants::CurrentChapterUnlockVideoCounter() {
    return gameMode() == GameMode::Open_World ? FreeDriveUnlockVideoCounter() : 0;
}

void VeskGameConstants::SetCurrentChapterUnlockVideoCounter(int videos) {
    if (gameMode() == GameMode::Open_World) FreeDriveUnlockVideoCounter.Set(videos);
}

std::string VeskGameConstants::GetGameplays() {
    const int played = GamePlayCounter();
    if (played > LastGameplayBucket) return "61+";
    const int bucket = std::max(1, (played + GameplayBucket - 1) / GameplayBucket) * GameplayBucket;
    return std::to_string(bucket);
}

float VeskGameConstants::ApplicationVersion() { return *ParseFloat(ApplicationVersionText); }

bool VeskGameConstants::DailyRewardAvailable() {
    const std::vector<bool> collected = DayDailyRewardCollected();
    const int day = Prefs::GetInt("currentDay", 0);
    Log::Info("Current day {}", day);
    return day <= LastDailyRewardDay && day >= 0 && static_cast<size_t>(day) < collected.size() && !collected[day];
}

}  // namespace kerbside
