#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Node.h"
#include "game/catalogue/VehicleTypes.h"
#include "game/state/GameEnums.h"

namespace kerbside {

/// One paint colour of a car's palette, 8 bits a channel.
struct Color32 {
    uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Color32&) const = default;
};

/// The price of one customisation option: rewarded videos, or coins.
struct CustomOptionPricing {
    CustomOptionPricing() = default;
    CustomOptionPricing(int32_t videoAds, int32_t coins) : VideoAds(videoAds), Coins(coins) {}
    /// {"V": videos, "C": coins}; an absent key leaves 0. Throws ContentError for a value that is not a number.
    explicit CustomOptionPricing(const Node& json);
    Node Serialize() const;
    bool operator==(const CustomOptionPricing&) const = default;

    /// Videos that unlock the option: the starting count of videos still to watch.
    int32_t VideoAds = 0;
    int32_t Coins = 0;
};

/// One car of the catalogue, as the catalogue text describes it. A value: every list that holds one holds its own
/// copy. The all-zero record (no name, type CAR, category SUV) stands for a missing car.
struct _DynamicCarProperties {
    _DynamicCarProperties() = default;
    /// Reads a car object of the catalogue text key by key. Throws ContentError where a value has the wrong shape;
    /// absent keys keep their zero values.
    explicit _DynamicCarProperties(const Node& car);
    /// The car object that reads back as this record; the option lists only for the options the car offers.
    Node Serialize() const;

    /// Identifies the car: its template "CarsPrefab/<name>", its bundle and its preference keys. Compared exactly.
    std::string _CarName;
    /// The build of the car's bundle; a change makes a cached download stale.
    std::string _CarAssetName;
    /// Garage order.
    int32_t _CarNumbInGarage = 0;
    /// Health points in a level.
    int32_t _Health = 0;
    /// Top speed, handed to the car controller.
    int32_t _Speed = 0;
    /// Framing margin and height factor of the garage camera.
    float _GarageCamMargin = 0;
    float _heightOffset = 0;
    VehicleTypes _CarType = VehicleTypes::CAR;
    /// Free from the start; the unlock operations also set it on copies.
    bool _IsCarUnlocked = false;
    bool _UnlockByCoin = false;
    bool _UnlockByXP = false;
    bool _UnlockByBluePrints = false;
    bool _UnlockByKeys = false;
    bool _UnlockByAds = false;
    int32_t _CoinValue = 0;
    /// Carried along; nothing prices a loan with it.
    int32_t _LoanCoinValue = 0;
    /// The experience level that unlocks the car.
    int32_t _XPValue = 0;
    int32_t _BluePrintsValue = 0;
    int32_t _KeysValue = 0;
    /// Rewarded videos that unlock the car.
    int32_t _AdsValue = 0;
    /// Not built in: downloaded as a bundle.
    bool _IsAssetBundle = false;
    VehicleCategory _CarCategory = VehicleCategory::SUV;
    bool _IsTestDrive = false;
    /// Rewarded videos for a test drive.
    int32_t _TestDriveAdsValue = 0;
    /// Coins added to a won level's pay.
    int32_t _CarBonus = 0;
    /// CustomiseOptions bits.
    int32_t _CustomiseOption = 0;
    std::vector<Color32> _ColorPallette;
    std::vector<CustomOptionPricing> _DecalsPricing;
    std::vector<CustomOptionPricing> _RimPricing;
    std::vector<CustomOptionPricing> _SpoilerPricing;
    std::vector<CustomOptionPricing> _NeonPricing;
};

/// The cars of one category in garage order.
struct _SortedCarsPerCategory {
    std::string _categoryName;
    std::vector<_DynamicCarProperties> _SortedCarsList;
};

/// Palette texts: "NULL" is transparent black; "0x" and "#" are dropped; then RRGGBB, or RRGGBBAA when exactly eight
/// digits remain. Throws ContentError for fewer than six digits or a digit that is not hexadecimal.
Color32 hexToColor(std::string_view text);
/// Eight upper-case digits, RRGGBBAA.
std::string ColorToHex(Color32 colour);

}  // namespace kerbside
