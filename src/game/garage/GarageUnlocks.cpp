// What the player does with the car shown in the garage: unlock it, test-drive it, select it.
#include <algorithm>

#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/gamestructure/GameHelper.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/levels/LevelDataManager.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// An empty reference is passed over, so a popup that is not set up costs the player the message
// and nothing else.
void Show(Ref<Object> popup) {
    if (popup) popup->SetActive(true);
}

// Despite the suffix, the number kept under this key is how many videos are still to be watched,
// and it counts down to 0. The test-drive key below works the same way with a counter of its own.
std::string VideosLeftKey(const std::string& car) { return car + "_NoAdsWatched"; }
std::string TestDriveVideosLeftKey(const std::string& car) { return car + "_NoTestDriveAdsWatched"; }

std::string Category() { return VeskGameConstants::CurrentCarCategory(); }
std::string Chapter() { return VeskGameConstants::ChapterPlayed(); }
int PlayedLevel() { return VeskGameConstants::LastPlayedLevelNo(); }

/// A short wallet's report: which game mode and level the player came from, and what they tried to buy.
void LogShort(const std::string& event, bool send) {
    LogEvent(event,
             {{"content_name", ToLower(EnumName(VeskGameConstants::gameMode()))},
              {"level", VeskGameConstants::CurrentLevelNumber()},
              {"action", "shown"},
              {"source", "catalogue"},
              {"type", "car"}},
             send);
}

}  // namespace

// Brings the catalogue's flags in line with what the player owns, then takes a fresh copy of the
// current category's list and starts the garage again from it. The unlocking paths end here, so
// the screen follows a change of ownership.
void BaseGarage::ReInit() {
    CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return;
    // A negative CurrentListSize is raised to 0 before the cast, since -1 as a size_t would be
    // huge and let the whole catalogue through. The smaller of the two sizes keeps the index
    // inside DynamicCars.
    const size_t count = std::min(catalogue->DynamicCars.size(), static_cast<size_t>(std::max(CurrentListSize, 0)));
    for (size_t i = 0; i < count; ++i) {
        _DynamicCarProperties& car = catalogue->DynamicCars[i];
        if (!CarUnlocks::IsCarUnlocked(car._CarName)) continue;
        car._IsCarUnlocked = true;
        // Only the coin and video offers are withdrawn. The blueprint and key flags stay as they
        // were, so those purchases depend on their own ownership check.
        car._UnlockByCoin = false;
        car._UnlockByAds = false;
    }
    // Runs after the flags are settled and before the category's list is copied below.
    catalogue->UpdateCategoryLists();
    // A category name that does not parse falls back to SUV; the enum's value is then the index
    // into SortedCategoryCars.
    const auto slot = static_cast<size_t>(
        ParseEnum<VehicleCategory>(VeskGameConstants::CurrentCarCategory()).value_or(VehicleCategory::SUV));
    // With a slot beyond the lists, LocalGarageOrder keeps its earlier contents.
    if (slot < catalogue->SortedCategoryCars.size())
        LocalGarageOrder = catalogue->SortedCategoryCars[slot]._SortedCarsList;
    if (!LocalGarageOrder.empty()) Init();
}

// Shared last step of the coin, blueprint and key purchases, reached once the price has been
// taken.
void BaseGarage::Unlock(const _DynamicCarProperties& record) {
    VeskGameConstants::UnlockCar(record._CarName);
    ReInit();
}

// Checks run from cheapest to final: an offer must exist, the car must not be owned, and the
// wallet must cover the price. Nothing is charged or recorded until all three pass, so each early
// return leaves the balance untouched. The blueprint and key purchases follow the same order.
void BaseGarage::CoinPurchaseButton() {
    const _DynamicCarProperties* shown = ShownRecord();
    // A price of 0 counts as no offer rather than as a free car.
    if (!shown || !shown->_UnlockByCoin || shown->_CoinValue == 0) return;
    // Copied because the steps below go on to ReInit, which rewrites catalogue flags and replaces
    // LocalGarageOrder; the copy keeps the name and price steady throughout.
    const _DynamicCarProperties record = *shown;
    if (CarUnlocks::IsCarUnlocked(record._CarName)) return;
    // A balance equal to the price is enough: 500 coins buy a car at 500, 499 bring up the popup.
    if (ScoreManager::GetCoinBalance() < record._CoinValue) {
        if (BaseGarageUIManager::instance) Show(BaseGarageUIManager::instance->notEnoughCoinsPopup);
        LogShort("display_not_enough_coins", false);
        return;
    }
    // The balance call takes a change, not a new total, hence the minus sign.
    ScoreManager::UpdateCoinBalance(-record._CoinValue);
    // Both running totals are raised before they are sent as user properties, so the reported
    // figures include this purchase.
    VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + record._CoinValue);
    VeskGameConstants::CoinsSpentOnCars.Set(VeskGameConstants::CoinsSpentOnCars() + record._CoinValue);
    VeskFirebaseHelper::UserProperty("total_coins_spent", std::to_string(VeskGameConstants::CoinsSpent()));
    VeskFirebaseHelper::UserProperty("coins_spent_cars", std::to_string(VeskGameConstants::CoinsSpentOnCars()));
    VeskGameConstants::UnlockCar(record._CarName);
    LogEvent("unlock_item", {{"item_category", Category()},
                             {"content_name", Chapter()},
                             {"level", PlayedLevel()},
                             {"item_name", record._CarName},
                             {"item_category", Category()},
                             {"item_type", "car"},
                             {"type", "car_coins"},
                             {"coins_spent", VeskGameConstants::IsCoinsBought(record._CoinValue)},
                             {"count", record._CoinValue},
                             {"item_no", Index() + 1},
                             {"source", "catalogue"}});
    Unlock(record);
}

// Pays from the blueprint balance, with the same sequence of checks, charge, record and refresh as
// the coin purchase, but without running totals of what was spent.
void BaseGarage::BluePrintPurchaseButton() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown || !shown->_UnlockByBluePrints || shown->_BluePrintsValue == 0) return;
    const _DynamicCarProperties record = *shown;
    // An owned car is never charged again, whatever its flags still say.
    if (CarUnlocks::IsCarUnlocked(record._CarName)) return;
    if (ScoreManager::GetBluePrintsBalance() < record._BluePrintsValue) {
        if (BaseGarageUIManager::instance) Show(BaseGarageUIManager::instance->notEnoughBluePrintsPopup);
        LogShort("display_not_enough_blueprints", true);
        return;
    }
    ScoreManager::UpdateBluePrintBalance(-record._BluePrintsValue);
    VeskGameConstants::UnlockCar(record._CarName);
    LogEvent("unlock_item", {{"item_category", Category()},
                             {"content_name", Chapter()},
                             {"level", PlayedLevel()},
                             {"item_name", record._CarName},
                             {"item_no", Index() + 1},
                             {"item_category", Category()},
                             {"item_type", "car"},
                             {"type", "blueprint"},
                             {"blueprints_spent", VeskGameConstants::IsBlueprintsBought(record._BluePrintsValue)},
                             {"count", record._BluePrintsValue},
                             {"source", "catalogue"}});
    Unlock(record);
}

// The key counterpart of the two purchases above; a short balance brings up the popup but logs no
// event.
void BaseGarage::KeyPurchaseButton() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown || !shown->_UnlockByKeys || shown->_KeysValue == 0) return;
    const _DynamicCarProperties record = *shown;
    // ReInit does not clear _UnlockByKeys, so this check is what keeps an owned car from being
    // charged for.
    if (CarUnlocks::IsCarUnlocked(record._CarName)) return;
    if (ScoreManager::GetKeysBalance() < record._KeysValue) {
        if (BaseGarageUIManager::instance) Show(BaseGarageUIManager::instance->notEnoughKeysPopup);
        return;
    }
    ScoreManager::UpdateKeysBalance(-record._KeysValue);
    VeskGameConstants::UnlockCar(record._CarName);
    LogEvent("unlock_item", {{"item_name", record._CarName},
                             {"item_no", Index() + 1},
                             {"content_name", Chapter()},
                             {"level", PlayedLevel()},
                             {"source", "catalogue"},
                             {"session", VeskGameConstants::SessionCounter()},
                             {"keys", record._KeysValue},
                             {"keys_used", VeskGameConstants::IsKeysBought(record._KeysValue)},
                             {"item_category", Category()}});
    Unlock(record);
}

void BaseGarage::WatchVideoToUnlockCar() {
    if (!ShownRecord()) return;
    VeskGameConstants::isWatchVideoForCarUnlockGarage = true;
    const Ref<BaseGarage> self = this;
    // Added before the video is shown, so the reward cannot arrive ahead of its handler. The
    // reference is tested when the reward comes, as the garage may be gone by then.
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->UnlockCarbyAds();
    });
    VeskAdHelper::ShowRewardedVideo();
}

// Counts one watched video towards owning the shown car. It is reached from the unlock video's
// handler and also from TestDriveCarbyAds, and the test-drive flag tells the two apart.
void BaseGarage::UnlockCarbyAds() {
    VeskGameConstants::isWatchVideoForCarUnlockGarage = false;
    // Read before it is cleared on the next line, because the attempt count further down depends
    // on it.
    const bool forTestDrive = VeskGameConstants::isWatchVideoForTestDrive_Garage;
    VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
    LogEvent("video_watched_cumulative",
             {{"watch_rewarded_video", "catalogue"}, {"content_name", Chapter()}, {"level", PlayedLevel()}}, false);
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown || CarUnlocks::IsCarUnlocked(shown->_CarName)) return;
    const _DynamicCarProperties record = *shown;
    // Until a first video has been counted nothing is stored, so the car's full _AdsValue is the
    // starting point.
    const int left = Prefs::GetInt(VideosLeftKey(record._CarName), record._AdsValue);
    // On the test-drive path TestDriveCarbyAds has already counted this viewing, and counting it
    // here too would make one video two attempts.
    if (!forTestDrive) {
        const int attempts = Prefs::GetInt(record._CarName + "_NoAdsWatchedTemp") + 1;
        Prefs::SetInt(record._CarName + "_NoAdsWatchedTemp", attempts);
        Prefs::SetInt("tempvideocount", attempts);
    }
    if (left <= 0) return;
    LogEvent("unlock_item_attempt", {{"item_name", record._CarName},
                                     {"item_no", Index() + 1},
                                     {"content_name", Chapter()},
                                     {"level", PlayedLevel()},
                                     {"item_category", Category()},
                                     {"item_type", "car"},
                                     {"action", "video"},
                                     {"type", "car_video_catalogue"},
                                     {"source", "catalogue"},
                                     {"count", Prefs::GetInt("tempvideocount")}});
    // With _AdsValue 3 the stored number goes 2, 1, 0, and the third video unlocks the car.
    Prefs::SetInt(VideosLeftKey(record._CarName), left - 1);
    Prefs::Save();
    if (left - 1 <= 0) {
        VeskGameConstants::UnlockCar(record._CarName);
        LogEvent("unlock_item", {{"content_name", Chapter()},
                                 {"level", PlayedLevel()},
                                 {"item_name", record._CarName},
                                 {"item_type", "car"},
                                 {"item_category", Category()},
                                 {"type", "car_video_catalogue"},
                                 {"source", "catalogue"},
                                 {"item_no", Index() + 1},
                                 {"count", record._AdsValue}});
    }
    // Outside the block above, so the garage is refreshed after each counted video and not just
    // after the last.
    ReInit();
}

void BaseGarage::WatchVideoToTestDriveCar() {
    if (!ShownRecord()) return;
    // This flag is shared state that outlives the garage object, so each way the video can end has
    // to clear it: watched, closed, no ads or no internet.
    VeskGameConstants::isWatchVideoForTestDrive_Garage = true;
    const Ref<BaseGarage> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) {
            self->TestDriveCarbyAds();
        } else {
            VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
        }
    });
    // A video closed early, or none to be had, leaves no request behind.
    for (VeskAdHelper::Notification* other :
         {&VeskAdHelper::OnRewardedVideoClosed, &VeskAdHelper::OnRewardedVideo_NoAds,
          &VeskAdHelper::OnRewardedVideo_NoInternet})
        other->Add([] { VeskGameConstants::isWatchVideoForTestDrive_Garage = false; });
    VeskAdHelper::ShowRewardedVideo();
}

// Counts one video towards the test drive and, for a car that videos can also unlock, towards
// owning it. Each way out clears the test-drive flag, either here or through UnlockCarbyAds.
void BaseGarage::TestDriveCarbyAds() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) {
        VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
        return;
    }
    const _DynamicCarProperties record = *shown;
    const int left = Prefs::GetInt(TestDriveVideosLeftKey(record._CarName), record._TestDriveAdsValue);
    if (left <= 0) {
        VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
        return;
    }
    // The attempt counter is the one UnlockCarbyAds uses, so test-drive and unlock videos for a
    // car add up in a single number. The copy in "tempvideocount" is what that method reports as
    // its count.
    const int attempts = Prefs::GetInt(record._CarName + "_NoAdsWatchedTemp") + 1;
    Prefs::SetInt(record._CarName + "_NoAdsWatchedTemp", attempts);
    Prefs::SetInt("tempvideocount", attempts);
    const auto logTestDrive = [&](const std::string& event, int count) {
        LogEvent(event, {{"content_name", Chapter()},
                         {"level", PlayedLevel()},
                         {"item_name", record._CarName},
                         {"item_no", Index()},
                         {"item_category", ToLower(EnumName(record._CarCategory))},
                         {"item_type", "car"},
                         {"action", "video"},
                         {"count", count},
                         {"type", "test_drive_video_catalogue"},
                         {"source", "catalogue"}});
    };
    logTestDrive("unlock_item_attempt", attempts);
    Prefs::SetInt(TestDriveVideosLeftKey(record._CarName), left - 1);
    Prefs::Save();
    // The last video stores a lasting mark that this car's test drive is open. The event then
    // carries the number of videos asked for, where the attempt event carried the running count.
    if (left - 1 <= 0) {
        Prefs::SetInt(std::string(KeyPrefixes::KEY_ISCARTESTDRIVEUNLOCKED) + record._CarName, 1);
        Prefs::Save();
        logTestDrive("unlock_item", record._TestDriveAdsValue);
    }
    // The flag must still be set at this call, so that the attempt is not counted again. With 3
    // videos to own and 2 to test-drive, a first viewing leaves 2 and 1.
    if (record._UnlockByAds) {
        UnlockCarbyAds();  // clears the flag on its way
        return;
    }
    VeskGameConstants::isWatchVideoForTestDrive_Garage = false;
    ReInit();
}

// Takes an owned car as the current one and ends any test drive; a car not owned is ignored.
void BaseGarage::SelectCar() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown || !CarUnlocks::IsCarUnlocked(shown->_CarName)) return;
    VeskGameConstants::isTestDriving.Set(false);
    VeskGameConstants::CurrentCar.Set(shown->_CarName);
    LeaveForLesson();
}

// Ownership is not asked for here. The car becomes the current one for the drive, and the player's
// own car is remembered beforehand.
void BaseGarage::TestDriveCar() {
    const _DynamicCarProperties* shown = ShownRecord();
    if (!shown) return;
    // Only the move from normal play into a test drive stores the previous car. Going from one
    // test drive to another leaves it alone, so the car to return to is still the player's own.
    if (!VeskGameConstants::isTestDriving()) {
        VeskGameConstants::isTestDriving.Set(true);
        // Only a car the player owns is kept to come back to.
        const std::string current = VeskGameConstants::CurrentCar();
        if (current != shown->_CarName && CarUnlocks::IsCarUnlocked(current))
            VeskGameConstants::PreviousSelectedCar.Set(current);
    }
    // Has to follow the block above, which reads the old value of CurrentCar.
    VeskGameConstants::CurrentCar.Set(shown->_CarName);
    VeskGameConstants::comingToGarageFromEnd = false;
    LeaveForLesson();
}

// Common way out for selecting and test-driving. CurrentCar must be set before the call, since the
// event reads its name from there.
void BaseGarage::LeaveForLesson() {
    // Any download under way is cancelled before the scene changes, and the download state below
    // is reset with it.
    if (const Ref<LevelPackManager> packs = LevelPackManager::Instance) {
        packs->CancelDownload();
        packs->UnloadAB_bundle("");
    }
    VeskGameConstants::stopAutoDownload = false;
    downloadingCarNo = 0;
    LogEvent("select_item", {{"item_name", VeskGameConstants::CurrentCar()},
                             {"item_no", Index() + 1},
                             {"content_name", Chapter()},
                             {"level", PlayedLevel()},
                             {"source", "catalogue"},
                             {"session", VeskGameConstants::SessionCounter()},
                             {"item_category", Category()}});
    VeskGameConstants::levelFromSource = "garage";
    const std::string mode = EnumName(VeskGameConstants::gameMode());
    // A level is loaded only if the current mode's chapter is stored as unlocked and the level
    // manager exists; otherwise the player goes to the menu, with the free-drive page chosen first
    // in Open_World.
    if (Prefs::GetInt(std::string(KeyPrefixes::KEY_ISCHAPTERUNLOCKED) + mode) != 1 || !LevelDataManager::instance) {
        if (VeskGameConstants::gameMode() == GameMode::Open_World)
            VeskGameConstants::MainMenuState.Set(MENUSTATE::FreeDrive_Menu);
        Scenes::Load("Menu");
        return;
    }
    LevelDataManager::instance->LoadNextLogicalLevel();
}

// Tries to move the player to the Academy world and its first level, and returns whether that
// worked. The mode and menu state are set before the checks, so they hold even on false, when
// NextLevel goes on to the menu.
bool BaseGarage::OpenNextAcademyWorld() {
    VeskGameConstants::gameMode.Set(GameMode::Academy);
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
    if (!GameManager::IsActive()) return false;
    GameManager& game = *GameManager::Instance;
    // World numbers here run one above the enum's values.
    const int worldNumber = static_cast<int>(GameMode::Academy) + 1;
    World* world = game.Worlds().GetItem(worldNumber);
    const std::string chapterKey = std::string(KeyPrefixes::KEY_ISCHAPTERUNLOCKED) + EnumName(GameMode::Academy);
    // The null test comes before the world is read, and the empty test protects the front() call
    // below.
    if (!world || !world->IsUnlocked || Prefs::GetInt(chapterKey) != 1 || game.WorldLevelNumbers.empty()) return false;
    // The world is selected first, then its levels are handed over, and only then is the lowest
    // number of the first range picked from them.
    game.Worlds().SetSelected(worldNumber);
    game.SetLevels(world->SharedLevels());
    game.Levels().SetSelected(game.WorldLevelNumbers.front().Min);
    world->UpdatePlayerPrefs();
    Prefs::Save();
    return true;
}

// Tries three steps in turn: the next level of this world, then the Academy world if the mode is
// Academy, then the menu. Without a level manager it goes straight to the menu.
void BaseGarage::NextLevel() {
    const Ref<LevelDataManager> levels = LevelDataManager::instance;
    if (levels && !GameHelper::IsCurrentLevelLastInWorld()) {
        VeskGameConstants::levelFromSource = VeskGameConstants::Level_win_lose ? "end_screen_win" : "end_screen_lose";
        levels->LoadNextLevel();
        return;
    }
    // OpenNextAcademyWorld changes the selection as it runs, so it stands last in the condition
    // and is reached only when the other two hold.
    if (levels && VeskGameConstants::gameMode() == GameMode::Academy && OpenNextAcademyWorld()) {
        levels->LoadCurrentSelectedLevel();
        return;
    }
    OpenHome();
}

void BaseGarage::OpenHome() { Scenes::Load("Menu"); }

// The store is a page of the menu scene, so the page and its coin section are chosen before the
// scene is loaded.
void BaseGarage::OpenStore() {
    VeskGameConstants::_storepreference = StorePreference::COINS;
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Shop_Menu);
    Scenes::Load("Menu");
}

// Asks CarUnlocks about each car rather than reading the catalogue's flags, so the answer does not
// depend on ReInit having run. A missing catalogue gives false, while an empty list of cars gives
// true.
bool BaseGarage::CheckForDriveEmAll() const {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!catalogue) return false;
    return std::ranges::all_of(catalogue->DynamicCars, [](const _DynamicCarProperties& car) {
        return CarUnlocks::IsCarUnlocked(car._CarName);
    });
}

}  // namespace kerbside
