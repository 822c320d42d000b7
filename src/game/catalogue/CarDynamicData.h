#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "game/catalogue/CarRecord.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

/// The car catalogue: one persistent object that reads the catalogue text into records and keeps them in three views,
/// catalogue order, garage order and garage order per category, and answers every question about a car by its name.
/// It reads the shipped catalogue when it starts; the garage has it re-read, from the remote text when `isOnline`.
/// After each parse it hands the downloadable cars to the LevelPackManager. A text that does not parse changes nothing.
class CarDynamicData : public SingletonPersistant<CarDynamicData> {
public:
    static void Describe(Type<CarDynamicData>& type);

    /// The shipped catalogue's resource.
    static constexpr std::string_view ResourcePath = "Android/Car_Data_QX_ANDROID_1_1";
    static constexpr int NoOfCategories = 12;
    static inline Ref<CarDynamicData> carDynamicData;
    /// The number of the level selected in the game-item model, which charges a test drive once per level.
    static inline std::function<int()> SelectedLevelNumber = [] { return 0; };

    CarDynamicData();

    /// Reads the shipped catalogue into the store's catalogue text and parses it.
    Status LoadValuesOffline();
    /// The garage's reload: the shipped text when offline by choice; otherwise the remote text, once per garage visit
    /// and only while the network is reachable.
    void LoadGarageData();
    Task LoadValuesOnline();
    /// Parses `VeskGameConstants::CarsDynamicData`. On any fault every view stays as it was.
    Status PopulateValues();
    /// Rebuilds garage order and the category lists from `DynamicCars`.
    void UpdateCategoryLists();

    /// The first car of that exact name in garage order, or the all-zero record.
    _DynamicCarProperties GetCarProperties(const std::string& carName) const;
    VehicleTypes GetCurrentCarType(const std::string& carName) const;
    VehicleCategory GetCurrentCarCategory(const std::string& carName) const;
    int GetCurrentCarNumber(const std::string& carName) const;
    /// The built-in cars, in garage order.
    std::vector<_DynamicCarProperties> GetClientCars() const;

    bool isAllCarUnlocked() const;
    int GetUnlockedCarCount() const;
    /// Some locked car costs strictly fewer coins than the balance.
    bool CheckifCarIsUnlockablebyCoinBalance() const;
    void UnlockAllCars();
    void UnlockAllCategoryCars(int category);
    void UnlockAllCarColors();

    /// Test-drive levels left: 0 for a car that cannot be test-driven or is not in the catalogue.
    int GetTestDriveBalance(const std::string& carName) const;
    /// Charges one test-drive level, once for each level number.
    void UpdateTestDriveBalance(const std::string& carName);
    void UpdateTestDriveBalance(const std::string& carName, int levelNumber);
    /// After a level driven in a test car (not one the level lends): charges one test-drive level and, when none is
    /// left, ends the test drive and gives the player's own car back. True when it ended the test drive.
    static bool UseUpTestDrive();

    // Palettes and price lists between records and JSON.
    static std::vector<CustomOptionPricing> GetOptionPricings(const Node& array);
    static Node OptionPricingtoArrayList(const std::vector<CustomOptionPricing>& pricings);
    static std::vector<Color32> StringArrayToColorArray(const Node& array);
    static Node ColorArrayToArrayList(const std::vector<Color32>& colours);
    static std::vector<std::string> ColorArrayToStringArray(const std::vector<Color32>& colours);

    /// The car controller's ABS steering drag applies above this share of half the car's forward speed limit.
    float dragfactor = 0.45f;
    /// Shown and set by a developer slider; no driving code reads it.
    float brakeboost = 1.5f;
    /// Garage reloads read the remote catalogue text, not the shipped one.
    bool isOnline = false;

    std::vector<_DynamicCarProperties> DynamicCars;
    std::vector<_DynamicCarProperties> SortedDynamicCars;
    /// Entry i is the category of value i.
    std::vector<_SortedCarsPerCategory> SortedCategoryCars;
    /// The last catalogue text taken up, for inspection.
    std::string json_carDynamic_Data_string;

protected:
    void GameSetup() override;

private:
    void OnEnable() override;
    void OnStart() override;
};

}  // namespace kerbside
