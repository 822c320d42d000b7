/*
 * Implements the static settings whose value takes more than one fixed preference key: keys built
 * from the current or opponent car, defaults put together from the installation's settings, and
 * answers derived from the selected world and level. Values are worked out again on each call,
 * apart from the locale, which is kept after the first request. Code that asks about the selection
 * first checks that a game manager is active and falls back to a neutral answer, so screens can
 * call it early.
 */
#include "game/state/VeskGameConstants.h"

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/core/Strings.h"
#include "engine/platform/Device.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Prefs.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/garage/BaseGarage.h"
#include "game/levels/AcademyLevel.h"
#include "game/races/RaceOpponent.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefArrayCodec.h"

namespace kerbside {
namespace {

// The current car's id is appended, so each car keeps its own step.
constexpr std::string_view SensitivityKey = "sensitivity";
constexpr float DefaultSensitivityStep = 5;
constexpr int GameplayBucket = 10;
// GetGameplays gives higher counts the literal "61+", which has to change together with this
// bound.
constexpr int LastGameplayBucket = 60;
// Days count from 0, so this is the thirtieth.
constexpr int LastDailyRewardDay = 29;
constexpr std::string_view ApplicationVersionText = "1.2";
constexpr int FirstLevelsWithTheirOwnTimer = 3;
constexpr std::string_view CommonCityScene = "Roadsign_City_Common";
constexpr int SmallMemoryMegabytes = 1024;
constexpr int MidMemoryMegabytes = 2048;
constexpr std::string_view FallbackLocale = "en_US";
// Has a slash at both ends because ContentAddress joins host, folder and file without adding
// separators.
constexpr std::string_view ContentFolder = "/dynamic_values/tazu/android/1_4/";

// A setting that is not a string reads as empty text, so callers need no check of their own.
std::string InstallationText(std::string_view name) {
    const Node& setting = Installation::Setting(name);
    return setting.IsString() ? setting.AsString() : std::string();
}

}  // namespace

// The counters in UnlockGates take the addresses of these four functions as their defaults, which
// is why they are free functions declared ahead of that struct. They run when a counter is read,
// so an unwritten counter shows a replaced count at once.
int FreeDriveUnlockVideoCountNow() { return UnlockGates::FreeDriveUnlockVideoCount(); }
int ExtremeUnlockVideoCountNow() { return UnlockGates::ExtremeUnlockVideoCount(); }
int NightUnlockVideoCountNow() { return UnlockGates::NightUnlockVideoCount(); }
int MultiplayerUnlockVideoCountNow() { return UnlockGates::MultiplayerUnlockVideoCount(); }

int PlayerSettings::TiltSensitivity::operator()() const {
    const float step =
        Prefs::GetFloat(std::string(SensitivityKey) + CurrentChoices::CurrentCar(), DefaultSensitivityStep);
    // The step is stored as a float and cut, not rounded: 5.9 gives 5.
    return static_cast<int>(step);
}

// Writes without saving, so the flush is left to a later Prefs::Save.
void PlayerSettings::TiltSensitivity::Set(int step) const {
    Prefs::SetFloat(std::string(SensitivityKey) + CurrentChoices::CurrentCar(), static_cast<float>(step));
}

// Falls back to the fixed car both when no opponent is set and when its prefab carries no AIStats.
std::string CurrentChoices::OpponentCar() {
    const Ref<Object> opponent = RaceState::OpponentCarPrefab;
    const Ref<AIStats> stats = opponent ? opponent->Get<AIStats>() : Ref<AIStats>();
    return stats ? stats->CarName : std::string("ts_sed_007");
}

// Built anew on each call, for example "AI_ts_sed_007_colorNo", so the opponent has to be chosen
// before its colour is read or set.
static std::string OpponentColourKey() { return "AI_" + CurrentChoices::OpponentCar() + "_colorNo"; }

int CurrentChoices::OpponentColour::operator()() const { return Prefs::GetInt(OpponentColourKey(), 0); }

void CurrentChoices::OpponentColour::Set(int colour) const {
    Prefs::SetInt(OpponentColourKey(), colour);
    Prefs::Save();
}

void CurrentChoices::CarCategory::Set(const std::string& category) const {
    // Stored before the garage is told, so a handler that reads the property finds the new
    // category. Text that names no category is stored unchanged, while the garage receives SUV.
    stored.Set(category);
    if (const Ref<BaseGarage> garage = BaseGarage::_inst)
        garage->_categoryChanged(ParseEnum<VehicleCategory>(category).value_or(VehicleCategory::SUV));
}

int ProgressRecords::Experience::operator()() const { return Prefs::GetInt("totalXPCount", 0); }

// Keeps the player's counter, the displayed title and the preference in step; writing the
// preference alone would leave the first two behind. Needs a game manager with a player, as both
// are dereferenced unchecked.
void ProgressRecords::Experience::Set(int experience) const {
    Player& player = *GameManager::Instance->GetPlayer();
    player.GetCounter("XPLevel").Set(experience);
    player.UpdatePlayerPrefs();
    if (StringVariable* title = player.Variables.GetString("SkillLevel")) title->Value = SkillTitle(experience);
    Prefs::SetInt("totalXPCount", experience);
    Prefs::Save();
}

std::string ProgressRecords::SkillTitle(int experience) {
    int position = 0;
    const std::vector<SkillLevel> levels = EnumValues<SkillLevel>();
    for (size_t i = 0; i < levels.size(); ++i) {
        // The comparison is strict and the last match wins. If the members were worth 0, 100 and
        // 300, an experience of 100 would still give position 0 and 101 would give position 1,
        // whose text key is "XPSkill1".
        if (static_cast<int>(levels[i]) < experience) position = static_cast<int>(i);
    }
    return GlobalLocalisation::GetText("XPSkill" + std::to_string(position)).value_or("");
}

std::string ProgressRecords::skillLevel() { return SkillTitle(totalXPCount()); }

int AdPacing::InterstitialTimer() {
    // Uses the level's own Number, not its place within the world as CurrentLevelNumber does. With
    // no manager or no selected level the default timer applies.
    const bool earlyLevel = GameManager::IsActive() && GameManager::Instance->Levels().Selected() &&
                            GameManager::Instance->Levels().Selected()->Number <= FirstLevelsWithTheirOwnTimer;
    return isDynamicInterstitialTimer() == 1 && earlyLevel ? InterstitialTimer_FTUE() : InterstitialTimer_Default();
}

void Economy::ZeroPenalty::Set(int value) const {
    Prefs::SetInt(key, value);
    Prefs::Save();
}

std::string ServiceValues::ContentAddress::operator()() const {
    // A stored address replaces the whole default, host included. The default is assembled at each
    // read because the host comes from the installation's settings.
    return Prefs::GetString(key, InstallationText("contentHost") + std::string(ContentFolder) + std::string(file));
}

void ServiceValues::ContentAddress::Set(std::string_view address) const {
    Prefs::SetString(key, address);
    Prefs::Save();
}

std::string ServiceValues::RateUsLink() { return "market://details?id=" + InstallationText("packageId"); }

// Position is the order of offer, so moving an entry changes what is offered first. The length is
// fixed in the header, and a shorter list would end in empty ids.
const std::array<std::string, 49> StaticTables::CarUpsellOrder{
    "ts_spt_008", "hm_hbk_003", "ts_sed_005", "vesk_con_003", "hm_hbk_001", "sq_hbk_001",  "ts_spt_014",
    "ua_spt_002", "ts_con_019", "ts_spt_015", "hm_hbk_002",   "hm_911_007", "ts_cup_003",  "hm_spt_041",
    "ts_sed_002", "hm_sed_005", "ua_spt_001", "hm_suv_004",   "ua_mus_001", "hm_911_004",  "sq_suv_001",
    "hm_suv_013", "hm_spt_006", "hm_spt_035", "ts_suv_008",   "hm_spt_021", "zor_suv_009", "hm_mus_008",
    "ts_suv_002", "cg_suv_001", "ts_trk_003", "ts_suv_009",   "hm_vin_003", "sq_suv_002",  "ts_911_0024",
    "ts_suv_004", "ts_trk_010", "ts_cup_002", "ts_trk_005",   "hm_911_002", "hm_spt_034",  "ts_mus_001",
    "ts_trk_004", "hm_vin_001", "hm_mus_001", "ts_txi_001",   "hm_trk_002", "ts_sed_003",  "ts_mus_011"};

int StaticTables::GetCoinMultiplier() {
    // Range leaves out its upper bound, hence the + 1: bounds 2 and 4 draw 2, 3 or 4.
    // GetMultipliedCoinsAmount redraws on each call, so code that shows the multiplier should read
    // CurrentCoinMultipler afterwards. With 3 drawn, 100 coins bring 200 extra.
    CurrentCoinMultipler = Random::Range(MinCoinMultiplier, MaxCoinMultiplier + 1);
    return CurrentCoinMultipler;
}

std::string Achievements::Id(std::string_view name) {
    const Node& id = Installation::Setting("achievements")[name];
    // An achievement without a configured id is known by its own name.
    return id.IsString() ? id.AsString() : std::string(name);
}

int LevelResults::totallevelCoinsEarned() {
    // The car bonus is added after the multiplication and is not multiplied: 2 x 30 plus a car
    // bonus of 10 gives 70.
    return RoundToInt(bonusCoinsEarned * static_cast<float>(rewardedCoinsEarned)) + carbonus;
}

// Takes from the bought ledger while it covers the amount, and otherwise carries the shortfall
// over to the earned one. With 30 bought, 100 earned and 50 to pay, the setters receive -20 and
// 80; a ledger whose rule is positiveOnly stores the -20 as 0. The result then names the ledger
// that held more beforehand, here "EARNED", and a tie counts as "BOUGHT".
std::string SpendLedgers::Spend(const Stored<int>& bought, const Stored<int>& earned, int amount) {
    const int held = bought();
    if (held >= amount) {
        bought.Set(held - amount);
        return "BOUGHT";
    }
    // Read before either ledger is written, since the new balance and the returned name both rest
    // on the old values.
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

int VeskGameConstants::CurrentLevelNumber() {
    // Screens ask before anything is selected (a loading screen over a failed load, tests of one screen): no level.
    if (!GameManager::IsActive()) return 0;
    GameManager& manager = *GameManager::Instance;
    const World* world = manager.Worlds().Selected();
    const Level* level = world ? manager.Levels().Selected() : nullptr;
    // World numbers start at 1 and index WorldLevelNumbers less one, so a number outside the list
    // gives 0 instead of reading past it.
    if (!level || world->Number < 1 || static_cast<size_t>(world->Number) > manager.WorldLevelNumbers.size()) return 0;
    // Level numbers do not restart with each world: if the world's Min is 21, level 23 is its
    // third.
    return level->Number - manager.WorldLevelNumbers[static_cast<size_t>(world->Number - 1)].Min + 1;
}

std::string VeskGameConstants::GetCurrentChapterName() {
    if (!GameManager::IsActive()) return "1";
    const World* world = GameManager::Instance->Worlds().Selected();
    return world ? std::to_string(world->Number) : "1";
}

std::string VeskGameConstants::GetCurrentChapterFormattedString() {
    // With nothing selected this reads "Chapter 1:0".
    return Format("Chapter {0}:{1}", GetCurrentChapterName(), CurrentLevelNumber());
}

std::string VeskGameConstants::GetCarCategoryForGarage() {
    const Ref<CarDynamicData> catalogue = CarDynamicData::carDynamicData;
    return EnumName(catalogue ? catalogue->GetCurrentCarCategory(CurrentCar()) : VehicleCategory::SUV);
}

std::vector<std::string> VeskGameConstants::CityPartsToLoad() {
    std::vector<std::string> parts{std::string(CommonCityScene)};
    const Level* selected = GameManager::IsActive() ? GameManager::Instance->Levels().Selected() : nullptr;
    // A lesson with no parts of its own would leave nowhere to put its scene, so it gets the common one.
    if (const auto* lesson = dynamic_cast<const AcademyLevel*>(selected); lesson && !lesson->MapParts().empty()) {
        parts = lesson->MapParts();
    }
    // Inserting at the second place needs at least one part, which the common scene or the check
    // above guarantees. Parts A and B with scene L become A, L, B, and CommonCitySceneToLoad
    // relies on the first staying in front.
    parts.insert(parts.begin() + 1, LevelSceneToLoad);
    return parts;
}

std::string VeskGameConstants::GetCurrentDate() { return Time::LocalDate().ToString("yyyy-MM-dd"); }

void VeskGameConstants::GetVideoLevelWiseAnalyticsEvent() {
    try {
        const std::string level = VideoLevelwiseLastLevel();
        const std::string mode = VideoLevelwiseLastMode();
        const std::string key = std::string(KEY_VIDEOLEVELWISEADCOUNT) + mode + level;
        const int count = Prefs::GetInt(key, 0) + 1;
        // Written before the reports, so the count stands even if one of them throws. The key
        // joins mode and level, which gives each pair its own count.
        Prefs::SetInt(key, count);
        VeskFirebaseHelper::LogFireBaseEvent("get_video_levelwise", "video_count", count, false);
        VeskFirebaseHelper::LogFireBaseEvent("get_video_levelwise", "current_level_played", level, false);
        VeskFirebaseHelper::LogFireBaseEvent("get_video_levelwise", "chapter_name", mode, true);
    } catch (const std::exception& error) {
        Log::Error("{}", error.what());
    }
}

std::string VeskGameConstants::GetGameplays() {
    const int played = GamePlayCounter();
    if (played > LastGameplayBucket) return "61+";
    // Rounds up to the next ten: 10 stays 10, 11 becomes 20, and the lower limit of 1 puts 0 plays
    // into "10".
    const int bucket = std::max(1, (played + GameplayBucket - 1) / GameplayBucket) * GameplayBucket;
    return std::to_string(bucket);
}

// The parsed value is taken unchecked, so the version text has to remain one that ParseFloat
// accepts.
float VeskGameConstants::ApplicationVersion() { return *ParseFloat(ApplicationVersionText); }

bool VeskGameConstants::DailyRewardAvailable() {
    const std::vector<bool> collected = DayDailyRewardCollected();
    const int day = Prefs::GetInt("currentDay", 0);
    Log::Info("Current day {}", day);
    // The day indexes the collected list, so the range checks must come before the lookup.
    return day <= LastDailyRewardDay && day >= 0 && static_cast<size_t>(day) < collected.size() && !collected[day];
}

void VeskGameConstants::ShowNoInternetPopup() {
    if (!DialogManager::Instance) {
        Log::Warning("No dialog manager in this scene to say that the internet is needed");
        return;
    }
    DialogManager::Instance->Show({.templateName = "NoInternetPopup",
                                   .titleKey = "NoInternetPopup.Title",
                                   .textKey = "NoInternetPopup.Message",
                                   .dialogButtons = DialogInstance::DialogButtonsType::Ok});
}

// Graphics memory matters only when system memory is above 1024 and at most 2048 megabytes: there
// 1025 of graphics gives tier 1 and 1024 gives tier 0.
int VeskGameConstants::QLevel() {
    const MemoryFigures memory = Device::Memory();
    if (memory.system <= SmallMemoryMegabytes) return 0;
    if (memory.system > MidMemoryMegabytes) return 2;
    return memory.graphics > SmallMemoryMegabytes ? 1 : 0;
}

// The system limits are exclusive here, unlike in QLevel: exactly 2048 megabytes never lowers the
// resolution, though it can still give tier 0.
bool VeskGameConstants::UseLowRes() {
    const MemoryFigures memory = Device::Memory();
    return memory.system < SmallMemoryMegabytes ||
           (memory.system < MidMemoryMegabytes && memory.graphics <= SmallMemoryMegabytes);
}

const std::string& VeskGameConstants::CurrentLocale() {
    // Empty means not asked yet. GetLocaleCode never returns empty text, so the device is asked
    // once and a later change of its locale goes unnoticed until the next run.
    if (_currentLocale.empty()) _currentLocale = GetLocaleCode();
    return _currentLocale;
}

std::string VeskGameConstants::GetLocaleCode() {
    const Locale locale = Device::CurrentLocale();
    // Only a missing language brings the fallback; "en" without a country becomes "en_".
    if (locale.language.empty()) {
        Log::Info("locale null");
        return std::string(FallbackLocale);
    }
    // A locale without a country still reads as language and country, as the game's codes always have both.
    const std::string code = locale.language + "_" + locale.country;
    Log::Info("Android lang: {}", code);
    Log::Info("Locale: {}", code);
    return code;
}

void VeskGameConstants::Ad_ID() {
    advertising_ID = InstallationText("advertisingId");
    const Node& limit = Installation::Setting("limitAdTracking");
    // A setting that is absent or not a boolean counts as no limit.
    limitTracking = limit.IsBool() && limit.AsBool();
}

}  // namespace kerbside
