/*
 * Turns car objects of the catalogue text into records and back, with the palettes and price lists
 * inside them. The record's constructor goes key by key through small readers that leave a field
 * alone when its key is absent and mostly throw ContentError when the value has the wrong shape.
 * `Serialize` writes the same keys in forms those readers accept, so flags go out as numbers and
 * colours as hex text. The list converters are static methods of CarDynamicData, though they use
 * none of its state.
 */
#include "game/catalogue/CarRecord.h"

#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Errors.h"
#include "game/catalogue/CarDynamicData.h"

namespace kerbside {
namespace {

constexpr std::string_view TransparentText = "NULL";
constexpr size_t RgbDigits = 6;
constexpr size_t RgbaDigits = 8;
constexpr uint8_t Opaque = 255;

// Callers check `Has` first, so a key that is present with a null or text value ends here as an
// error that names the key.
double NumberAt(const Node& car, std::string_view key) {
    const Node& value = car[key];
    if (!value.IsNumber()) throw ContentError(fmt::format("\"{}\" is not a number", key));
    return value.AsDouble();
}

/// Toward zero, and held to the 32-bit range that the field has.
int32_t Truncated(double value) {
    // The clamp comes before the cast because casting a double outside the int32_t range is
    // undefined. So -2.7 gives -2, and 3000000000 gives 2147483647.
    constexpr double Low = std::numeric_limits<int32_t>::min();
    constexpr double High = std::numeric_limits<int32_t>::max();
    return static_cast<int32_t>(std::clamp(std::trunc(value), Low, High));
}

void ReadInt(const Node& car, std::string_view key, int32_t& field) {
    if (car.Has(key)) field = Truncated(NumberAt(car, key));
}

void ReadFloat(const Node& car, std::string_view key, float& field) {
    if (car.Has(key)) field = static_cast<float>(NumberAt(car, key));
}

void ReadFlag(const Node& car, std::string_view key, bool& field) {
    // Truncation comes before the test, so 0.5 reads as false while 1, 2 and -1 read as true.
    if (car.Has(key)) field = Truncated(NumberAt(car, key)) != 0;
}

void ReadText(const Node& car, std::string_view key, std::string& field) {
    if (!car.Has(key)) return;
    // Unlike the number readers, this one takes a value of another kind as empty text. That is how
    // a null written by `TextOrNull` reads back.
    field = car[key].IsString() ? car[key].AsString() : std::string();
}

/// A member's exact name, or `fallback` for any other text.
template <class E>
void ReadMember(const Node& car, std::string_view key, E& field, E fallback) {
    if (!car.Has(key)) return;
    if (!car[key].IsString()) throw ContentError(fmt::format("\"{}\" is not a text", key));
    field = ParseEnum<E>(car[key].AsString()).value_or(fallback);
}

void ReadPricings(const Node& car, std::string_view key, std::vector<CustomOptionPricing>& field) {
    if (!car.Has(key)) return;
    if (!car[key].IsList()) throw ContentError(fmt::format("\"{}\" is not a list of prices", key));
    field = CarDynamicData::GetOptionPricings(car[key]);
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    throw ContentError(fmt::format("'{}' is not a hexadecimal digit", c));
}

uint8_t HexByte(std::string_view digits, size_t at) {
    // The high digit comes first: "7F" gives 7 * 16 + 15 = 127. The caller must make sure that
    // both `at` and `at + 1` lie inside `digits`.
    return static_cast<uint8_t>(HexDigit(digits[at]) * 16 + HexDigit(digits[at + 1]));
}

/// Widened to double and rounded to hundredths, halves to even.
double Hundredths(float value) { return std::nearbyint(static_cast<double>(value) * 100) / 100; }

// Flags are written as 1 or 0 because `ReadFlag` reads them through `NumberAt`, which accepts
// numbers only.
int Flag(bool set) { return set ? 1 : 0; }

Node TextOrNull(const std::string& text) { return text.empty() ? Node() : Node(text); }

}  // namespace

// Each price must be an object, but an empty one is valid and costs 0 videos and 0 coins.
CustomOptionPricing::CustomOptionPricing(const Node& json) {
    if (!json.IsMap()) throw ContentError("a price is not an object");
    ReadInt(json, "V", VideoAds);
    ReadInt(json, "C", Coins);
}

Node CustomOptionPricing::Serialize() const { return Node::Map{{"V", VideoAds}, {"C", Coins}}; }

// An exception from any reader leaves the constructor, so no caller ever holds a half-read car.
_DynamicCarProperties::_DynamicCarProperties(const Node& car) {
    if (!car.IsMap()) throw ContentError("a car is not an object");
    ReadText(car, "Name", _CarName);
    ReadText(car, "A_name", _CarAssetName);
    ReadInt(car, "No", _CarNumbInGarage);
    ReadInt(car, "Hlth", _Health);
    ReadInt(car, "Spd", _Speed);
    ReadFloat(car, "Cam_Mrgn", _GarageCamMargin);
    ReadFloat(car, "Hgt_Off", _heightOffset);
    // Absent and unknown differ here: without "Typ" the car stays a CAR, while a text that names
    // no member makes it an SUV.
    ReadMember(car, "Typ", _CarType, VehicleTypes::SUV);
    ReadFlag(car, "IsU", _IsCarUnlocked);
    ReadFlag(car, "U_Coin", _UnlockByCoin);
    ReadFlag(car, "U_XP", _UnlockByXP);
    ReadFlag(car, "U_BP", _UnlockByBluePrints);
    ReadFlag(car, "U_Key", _UnlockByKeys);
    ReadFlag(car, "U_Ad", _UnlockByAds);
    ReadInt(car, "Coin_Val", _CoinValue);
    ReadInt(car, "LnCoin_Val", _LoanCoinValue);
    ReadInt(car, "XP_Val", _XPValue);
    ReadInt(car, "BP_Val", _BluePrintsValue);
    ReadInt(car, "Key_Val", _KeysValue);
    ReadInt(car, "Ad_Val", _AdsValue);
    ReadFlag(car, "IsAB", _IsAssetBundle);
    ReadMember(car, "Catgry", _CarCategory, VehicleCategory::SUV);
    ReadFlag(car, "IsTD", _IsTestDrive);
    ReadInt(car, "TDAds_Val", _TestDriveAdsValue);
    ReadInt(car, "Car_Bonus", _CarBonus);
    ReadInt(car, "Cust_Op", _CustomiseOption);
    if (car.Has("ColorPal")) {
        if (!car["ColorPal"].IsList()) throw ContentError("\"ColorPal\" is not a list of colours");
        _ColorPallette = CarDynamicData::StringArrayToColorArray(car["ColorPal"]);
    }
    ReadPricings(car, "DecalPrc", _DecalsPricing);
    ReadPricings(car, "RimPrc", _RimPricing);
    ReadPricings(car, "SplrPrc", _SpoilerPricing);
    ReadPricings(car, "NeonPrc", _NeonPricing);
}

Node _DynamicCarProperties::Serialize() const {
    // The two camera values go through `Hundredths` because widening a float exposes its rounding
    // error: 0.45f becomes about 0.449999988, times 100 rounds to 45, and 0.45 is written. Finer
    // steps than a hundredth are lost on a round trip.
    Node car = Node::Map{
        {"Name", TextOrNull(_CarName)},
        {"A_name", TextOrNull(_CarAssetName)},
        {"No", _CarNumbInGarage},
        {"Hlth", _Health},
        {"Spd", _Speed},
        {"Coin_Val", _CoinValue},
        {"XP_Val", _XPValue},
        {"BP_Val", _BluePrintsValue},
        {"Ad_Val", _AdsValue},
        {"LnCoin_Val", _LoanCoinValue},
        {"Key_Val", _KeysValue},
        {"TDAds_Val", _TestDriveAdsValue},
        {"Car_Bonus", _CarBonus},
        {"Cust_Op", _CustomiseOption},
        {"IsU", Flag(_IsCarUnlocked)},
        {"U_Coin", Flag(_UnlockByCoin)},
        {"U_XP", Flag(_UnlockByXP)},
        {"U_BP", Flag(_UnlockByBluePrints)},
        {"U_Ad", Flag(_UnlockByAds)},
        {"U_Key", Flag(_UnlockByKeys)},
        {"IsAB", Flag(_IsAssetBundle)},
        {"IsTD", Flag(_IsTestDrive)},
        {"Typ", EnumName(_CarType)},
        {"Catgry", EnumName(_CarCategory)},
        {"Cam_Mrgn", Hundredths(_GarageCamMargin)},
        {"Hgt_Off", Hundredths(_heightOffset)},
    };
    // Each list depends on its bit in `_CustomiseOption`, not on whether it has entries. A record
    // with a palette but no COLORS bit therefore reads back with an empty palette, and one with
    // the bit but no colours writes an empty list.
    if (_CustomiseOption & COLORS) car.Set("ColorPal", CarDynamicData::ColorArrayToArrayList(_ColorPallette));
    if (_CustomiseOption & DECALS) car.Set("DecalPrc", CarDynamicData::OptionPricingtoArrayList(_DecalsPricing));
    if (_CustomiseOption & RIMS) car.Set("RimPrc", CarDynamicData::OptionPricingtoArrayList(_RimPricing));
    if (_CustomiseOption & SPOILERS) car.Set("SplrPrc", CarDynamicData::OptionPricingtoArrayList(_SpoilerPricing));
    if (_CustomiseOption & NEONS) car.Set("NeonPrc", CarDynamicData::OptionPricingtoArrayList(_NeonPricing));
    return car;
}

Color32 hexToColor(std::string_view text) {
    // Tested before the digits are gathered, since "NULL" has only four characters and would fail
    // the length check below.
    if (text == TransparentText) return {};
    std::string digits;
    for (size_t at = 0; at < text.size(); ++at) {
        if (text.substr(at, 2) == "0x") {
            // Skips the "0", and the loop's own step then skips the "x".
            ++at;
        } else if (text[at] != '#') {
            digits += text[at];
        }
    }
    // This check makes indexes 0 to 5 valid for the three colour channels.
    if (digits.size() < RgbDigits) throw ContentError(fmt::format("the colour \"{}\" has too few digits", text));
    // "#FF8000" has six digits and gives 255, 128, 0 with alpha 255; "0xFF800080" leaves eight and
    // gives the same colour with alpha 128. With seven digits, or more than eight, the extra ones
    // are ignored and the colour is opaque.
    const uint8_t alpha = digits.size() == RgbaDigits ? HexByte(digits, 6) : Opaque;
    return {HexByte(digits, 0), HexByte(digits, 2), HexByte(digits, 4), alpha};
}

std::string ColorToHex(Color32 colour) {
    // Alpha is always written, so `hexToColor` returns exactly the same colour. Transparent black
    // becomes "00000000" rather than "NULL", and both read back alike.
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", colour.r, colour.g, colour.b, colour.a);
}

std::vector<CustomOptionPricing> CarDynamicData::GetOptionPricings(const Node& array) {
    std::vector<CustomOptionPricing> pricings;
    // One malformed price throws and gives up the whole list, so positions in the result always
    // match those in the text.
    for (const Node& price : array.Items()) pricings.emplace_back(price);
    return pricings;
}

Node CarDynamicData::OptionPricingtoArrayList(const std::vector<CustomOptionPricing>& pricings) {
    Node::List list;
    for (const CustomOptionPricing& price : pricings) list.push_back(price.Serialize());
    return list;
}

std::vector<Color32> CarDynamicData::StringArrayToColorArray(const Node& array) {
    std::vector<Color32> colours;
    for (const Node& text : array.Items()) {
        if (!text.IsString()) throw ContentError("a palette colour is not a text");
        colours.push_back(hexToColor(text.AsString()));
    }
    return colours;
}

std::vector<std::string> CarDynamicData::ColorArrayToStringArray(const std::vector<Color32>& colours) {
    std::vector<std::string> texts;
    for (const Color32 colour : colours) texts.push_back(ColorToHex(colour));
    return texts;
}

Node CarDynamicData::ColorArrayToArrayList(const std::vector<Color32>& colours) {
    Node::List list;
    for (const std::string& text : ColorArrayToStringArray(colours)) list.emplace_back(text);
    return list;
}

}  // namespace kerbside
