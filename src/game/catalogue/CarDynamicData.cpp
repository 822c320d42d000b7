/*
 * Reads the car catalogue, keeps it in several orders and answers questions about its cars, their
 * unlocks and test drives. Both the baked and the remote text pass through
 * `VeskGameConstants::CarsDynamicData`, from which `PopulateValues` fills `DynamicCars`;
 * `UpdateCategoryLists` then copies those into the sorted list and the lists per category. These
 * copies are separate, so a change to one is not seen in the others until they are rebuilt.
 * Unlocks are asked of `VeskGameConstants`, and test drive balances are kept in `Prefs`.
 */
#include "game/catalogue/CarDynamicData.h"

#include <algorithm>

#include "engine/core/EnumNames.h"
#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarBundleReceivers.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/services/VeskFirebaseRemoteConfig.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view TestDriveBalanceKey = "_TestDriveBalance";
constexpr std::string_view TestDriveLevelPlayedKey = "_TestDriveLevelPlayed_";

/// Every car of the text, or why the text is not a catalogue.
Result<std::vector<_DynamicCarProperties>> ReadCars(std::string_view text) {
    const Result<Node> root = Json::Parse(text);
    if (!root) return Failure{"the car catalogue is not JSON: " + root.Error()};
    if (!root->IsMap()) return Failure{"the car catalogue is not an object"};
    const Node& cars = (*root)["Cardata"];
    if (!cars.IsList()) return Failure{"the car catalogue has no \"Cardata\" list"};
    std::vector<_DynamicCarProperties> records;
    records.reserve(cars.Items().size());
    for (const Node& car : cars.Items()) {
        try {
            // One record that does not read rejects the whole text, so a partial catalogue is
            // never returned.
            records.emplace_back(car);
        } catch (const ContentError& error) {
            // The failing record was not added, so the size plus one is its place counted from 1:
            // after two good cars the message names car 3.
            return Failure{fmt::format("car {} of the catalogue: {}", records.size() + 1, error.what())};
        }
    }
    return records;
}

// Records the unlock by name and updates the flags of the one record passed in; copies of the car
// in other lists keep their flags.
void MarkUnlocked(_DynamicCarProperties& car) {
    VeskGameConstants::UnlockCar(car._CarName);
    car._IsCarUnlocked = true;
    car._UnlockByCoin = false;
    car._UnlockByXP = false;
}

}  // namespace

void CarDynamicData::Describe(Type<CarDynamicData>& type) {
    type.Field("dragfactor", &CarDynamicData::dragfactor)
        .Field("brakeboost", &CarDynamicData::brakeboost)
        .Field("isOnline", &CarDynamicData::isOnline)
        .Method("LoadGarageData", &CarDynamicData::LoadGarageData)
        .Method("UnlockAllCars", &CarDynamicData::UnlockAllCars);
}

// The outer list gets its full size here, because a category's number is used directly as its
// index.
CarDynamicData::CarDynamicData() : SortedCategoryCars(NoOfCategories) {}

void CarDynamicData::GameSetup() {
    SingletonPersistant<CarDynamicData>::GameSetup();
    // `UseUpTestDrive` is static and reaches the catalogue through this reference.
    carDynamicData = this;
}

void CarDynamicData::OnEnable() {
    if (!IsRegistered()) return;
    // A remote catalogue already fetched is taken up now; otherwise once the fetch is announced.
    if (VeskFirebaseRemoteConfig::isFirebaseRemoteDataFetched)
        LoadGarageData();
    else
        VeskFirebaseRemoteConfig::OnFirebaseRemoteConfigDataFetched.AddListener(this, &CarDynamicData::LoadGarageData);
}

void CarDynamicData::OnStart() {
    // The result can be dropped because each failure is logged where it arises.
    if (IsRegistered()) (void)LoadValuesOffline();
}

Status CarDynamicData::LoadValuesOffline() {
    const std::optional<std::string> text = Resources::ReadBytes(std::string(ResourcePath) + ".json");
    if (!text) {
        Log::Error("no car catalogue at {}", ResourcePath);
        return Failure{"no car catalogue at " + std::string(ResourcePath)};
    }
    json_carDynamic_Data_string = *text;
    // `PopulateValues` reads this shared text and not the member above, so it has to be set before
    // the call.
    VeskGameConstants::CarsDynamicData = *text;
    return PopulateValues();
}

void CarDynamicData::LoadGarageData() {
    if (!isOnline) {
        (void)LoadValuesOffline();
        return;
    }
    // Once a remote catalogue has been taken up, the flag makes further calls do nothing while
    // `isOnline` is set.
    if (!VeskGameConstants::isCarsDynamicDataLoaded && Network::IsReachable()) Start(LoadValuesOnline());
}

Task CarDynamicData::LoadValuesOnline() {
    // Nothing is fetched here: the remote text must already be in `VeskGameConstants` when this
    // task runs.
    json_carDynamic_Data_string = VeskGameConstants::CarsDynamicData;
    co_await EndOfFrame();
    // After a failure the loaded flag stays unset, so a later `LoadGarageData` can try again.
    if (!PopulateValues()) co_return;
    VeskGameConstants::isCarsDynamicDataLoaded = true;
    if (CarBundleReceivers::garage) CarBundleReceivers::garage->CatalogueLoaded();
}

Status CarDynamicData::PopulateValues() {
    // Read into a local list first, so that a bad text leaves every existing list unchanged.
    Result<std::vector<_DynamicCarProperties>> cars = ReadCars(VeskGameConstants::CarsDynamicData);
    if (!cars) {
        Log::Error("{}; the catalogue stays as it was", cars.Error());
        return Failure{cars.Error()};
    }
    DynamicCars = std::move(*cars);
    if (std::ranges::any_of(DynamicCars, &_DynamicCarProperties::_IsAssetBundle)) {
        // Only ever raised here; a later catalogue without bundle cars does not lower it.
        VeskGameConstants::isAssetBundleCars = true;
    }
    UpdateCategoryLists();
    if (LevelPackManager::Instance) LevelPackManager::Instance->Initialize();
    return Success{};
}

void CarDynamicData::UpdateCategoryLists() {
    SortedDynamicCars = DynamicCars;
    // The category lists are filled from this list in order, so they come out sorted by garage
    // number without a sort of their own. Equal numbers keep the catalogue's order.
    std::ranges::stable_sort(SortedDynamicCars, {}, &_DynamicCarProperties::_CarNumbInGarage);
    for (int category = 0; category < std::ssize(SortedCategoryCars); ++category) {
        _SortedCarsPerCategory& entry = SortedCategoryCars[category];
        entry._categoryName = EnumName(static_cast<VehicleCategory>(category));
        // Emptied before refilling, or a second load would list its cars twice.
        entry._SortedCarsList.clear();
        for (const _DynamicCarProperties& car : SortedDynamicCars) {
            if (static_cast<int>(car._CarCategory) == category) entry._SortedCarsList.push_back(car);
        }
    }
}

_DynamicCarProperties CarDynamicData::GetCarProperties(const std::string& carName) const {
    const auto found = std::ranges::find(SortedDynamicCars, carName, &_DynamicCarProperties::_CarName);
    // An unknown name yields a default record, not an error, so the type, category and number
    // getters below then return that record's defaults. The record is a copy, and changing it does
    // not affect the catalogue.
    return found == SortedDynamicCars.end() ? _DynamicCarProperties() : *found;
}

VehicleTypes CarDynamicData::GetCurrentCarType(const std::string& carName) const {
    return GetCarProperties(carName)._CarType;
}

VehicleCategory CarDynamicData::GetCurrentCarCategory(const std::string& carName) const {
    return GetCarProperties(carName)._CarCategory;
}

int CarDynamicData::GetCurrentCarNumber(const std::string& carName) const {
    return GetCarProperties(carName)._CarNumbInGarage;
}

std::vector<_DynamicCarProperties> CarDynamicData::GetClientCars() const {
    std::vector<_DynamicCarProperties> cars;
    std::ranges::copy_if(SortedDynamicCars, std::back_inserter(cars),
                         [](const _DynamicCarProperties& car) { return !car._IsAssetBundle; });
    return cars;
}

bool CarDynamicData::isAllCarUnlocked() const {
    // Asks the stored unlock state and not the record's `_IsCarUnlocked`. With an empty catalogue
    // the answer is true, so `UnlockAllCars` returns at once.
    return std::ranges::all_of(DynamicCars,
                               [](const auto& car) { return VeskGameConstants::IsCarUnlocked(car._CarName); });
}

int CarDynamicData::GetUnlockedCarCount() const {
    return static_cast<int>(std::ranges::count_if(
        DynamicCars, [](const auto& car) { return VeskGameConstants::IsCarUnlocked(car._CarName); }));
}

bool CarDynamicData::CheckifCarIsUnlockablebyCoinBalance() const {
    const int coins = Prefs::GetInt(VeskGameConstants::KEY_COINBALANCE, 0);
    return std::ranges::any_of(SortedDynamicCars, [coins](const _DynamicCarProperties& car) {
        // The comparison is strict: with 500 coins, a locked car at 499 counts and one at 500 does
        // not.
        return !VeskGameConstants::IsCarUnlocked(car._CarName) && car._CoinValue < coins;
    });
}

void CarDynamicData::UnlockAllCars() {
    if (isAllCarUnlocked()) return;
    // Flags change in `DynamicCars` only; the sorted copies take them over at the next
    // `UpdateCategoryLists`.
    for (_DynamicCarProperties& car : DynamicCars) MarkUnlocked(car);
}

void CarDynamicData::UnlockAllCategoryCars(int category) {
    // The category indexes the list directly, so a number outside it is ignored.
    if (category < 0 || category >= std::ssize(SortedCategoryCars)) return;
    for (_DynamicCarProperties& car : SortedCategoryCars[category]._SortedCarsList) MarkUnlocked(car);
}

void CarDynamicData::UnlockAllCarColors() {
    for (const _DynamicCarProperties& car : SortedDynamicCars) {
        // Colours are unlocked only for cars that are themselves unlocked, so this has to follow
        // the car unlocks it should cover.
        if (VeskGameConstants::IsCarUnlocked(car._CarName)) VeskGameConstants::UnlockCarColors(car._CarName);
    }
}

// Charges the current level to the test drive and returns true only when that ends it. A balance
// of 3 drops to 2 and the drive goes on; a balance of 1 drops to 0, so test driving is switched
// off and the previously selected car becomes current again.
bool CarDynamicData::UseUpTestDrive() {
    if (!VeskGameConstants::isTestDriving() || VeskGameConstants::isDrivingLevelSpecific) return false;
    CarDynamicData* catalogue = carDynamicData.Get();
    if (!catalogue) return false;
    // Copied into a string, so it still names the test-driven car in the calls below.
    const std::string car = VeskGameConstants::CurrentCar();
    catalogue->UpdateTestDriveBalance(car);
    if (catalogue->GetTestDriveBalance(car) > 0) return false;
    Log::Info("TEST DRIVING --> test drive complete for car  {}", car);
    VeskGameConstants::isTestDriving.Set(false);
    VeskGameConstants::CurrentCar.Set(VeskGameConstants::PreviousSelectedCar());
    return true;
}

int CarDynamicData::GetTestDriveBalance(const std::string& carName) const {
    const auto found = std::ranges::find(SortedDynamicCars, carName, &_DynamicCarProperties::_CarName);
    // An unknown car, or one not offered for test drives, has no balance, and
    // `UpdateTestDriveBalance` then writes nothing for it.
    if (found == SortedDynamicCars.end() || !found->_IsTestDrive) return 0;
    // Until a first level is charged nothing is stored, and the balance is the default from
    // `TestDriveLevelBalance`.
    return Prefs::GetInt(carName + std::string(TestDriveBalanceKey), VeskGameConstants::TestDriveLevelBalance());
}

void CarDynamicData::UpdateTestDriveBalance(const std::string& carName) {
    UpdateTestDriveBalance(carName, SelectedLevelNumber());
}

void CarDynamicData::UpdateTestDriveBalance(const std::string& carName, int levelNumber) {
    const int balance = GetTestDriveBalance(carName);
    if (balance <= 0) return;
    const std::string played = carName + std::string(TestDriveLevelPlayedKey) + std::to_string(levelNumber);
    // A level is charged once per car: playing level 7 again finds its mark and leaves the balance
    // alone.
    if (Prefs::GetInt(played, 0) == 1) return;
    Prefs::SetInt(carName + std::string(TestDriveBalanceKey), balance - 1);
    Prefs::SetInt(played, 1);
    // Saved after both values are set, so the lowered balance and the level's mark are written
    // together.
    Prefs::Save();
}

}  // namespace kerbside
