/*
 * Turns short JSON texts into car records and back, and pins down how lenient the reading is.
 * Missing keys give zero values, odd numbers and unknown category names are converted, and values
 * of the wrong JSON type throw. Writing rounds some numbers and leaves out options that are not
 * offered, so a car that is read, written and read again can differ from the first.
 */
#include "game/catalogue/CarRecord.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace kerbside {
namespace {

_DynamicCarProperties Read(std::string_view json) {
    // Checked with EXPECT, since a function that returns a value cannot use the fatal ASSERT
    // macros.
    const Result<Node> car = Json::Parse(json);
    EXPECT_TRUE(car) << car.Error();
    return _DynamicCarProperties(*car);
}

TEST(CarRecordTest, ACarWithOnlyANameIsTheZeroRecordWithThatName) {
    const _DynamicCarProperties car = Read(R"({"Name": "ts_sed_007"})");
    EXPECT_EQ(car._CarName, "ts_sed_007");
    // CAR and SUV are what a missing Typ and Catgry read as.
    EXPECT_EQ(car._CarType, VehicleTypes::CAR);
    EXPECT_EQ(car._CarCategory, VehicleCategory::SUV);
    EXPECT_FALSE(car._IsCarUnlocked || car._IsAssetBundle || car._UnlockByCoin || car._IsTestDrive);
    EXPECT_EQ(car._CarNumbInGarage + car._Health + car._Speed + car._CoinValue + car._CustomiseOption, 0);
    EXPECT_TRUE(car._ColorPallette.empty() && car._DecalsPricing.empty() && car._NeonPricing.empty());
}

TEST(CarRecordTest, ReadsKindsCategoriesFlagsAndNumbersAsTheTextHasThem) {
    struct Case {
        std::string json;
        VehicleTypes type;
        VehicleCategory category;
        bool unlocked;
        int number;
    };
    // Numbers lose their fraction toward zero, so 3.7 gives 3 and -1.5 gives -1, and 1e12 is held
    // at the largest int. Flags of 0.9 and -0.5 read as off, 2 as on. The type "suv" matches
    // despite its lower case, and the unknown category "Trucks" becomes SUV.
    const Case cases[] = {
        {R"({"Typ": "suv", "Catgry": "BUS", "IsU": 0.9, "No": 3.7})", VehicleTypes::SUV, VehicleCategory::BUS, false,
         3},
        {R"({"Typ": "MONSTER_CAR", "Catgry": "Trucks", "IsU": 2, "No": -1.5})", VehicleTypes::MONSTER_CAR,
         VehicleCategory::SUV, true, -1},
        {R"({"Catgry": "_911", "IsU": -0.5, "No": 1e12})", VehicleTypes::CAR, VehicleCategory::_911, false, 2147483647},
        {R"({"Typ": "SPORTS_DEFAULT_02", "Catgry": "HOTROD", "IsU": 1})", VehicleTypes::SPORTS_DEFAULT_02,
         VehicleCategory::HOTROD, true, 0},
    };
    for (const Case& c : cases) {
        const _DynamicCarProperties car = Read(c.json);
        EXPECT_EQ(car._CarType, c.type) << c.json;
        EXPECT_EQ(car._CarCategory, c.category) << c.json;
        EXPECT_EQ(car._IsCarUnlocked, c.unlocked) << c.json;
        EXPECT_EQ(car._CarNumbInGarage, c.number) << c.json;
    }
}

TEST(CarRecordTest, ReadsPaletteTextsAndPriceLists) {
    struct Case {
        std::string text;
        Color32 colour;
    };
    // A leading # or 0x is dropped. Six digits give an opaque colour, and eight add the alpha,
    // here 80 for 128. With nine digits the alpha is ignored and stays 255, while "NULL" gives
    // transparent black.
    const Case cases[] = {
        {"#FF8000", {255, 128, 0, 255}},   {"0xff8000", {255, 128, 0, 255}}, {"FF800080", {255, 128, 0, 128}},
        {"FF8000801", {255, 128, 0, 255}}, {"NULL", {0, 0, 0, 0}},
    };
    for (const Case& c : cases) EXPECT_EQ(hexToColor(c.text), c.colour) << c.text;

    // A missing half of a price is 0: V alone gives {2, 0} and C alone gives {0, 500}.
    const _DynamicCarProperties car = Read(R"({"DecalPrc": [{"V": 2}, {"C": 500}], "ColorPal": ["#FF8000", "NULL"]})");
    EXPECT_EQ(car._DecalsPricing, (std::vector<CustomOptionPricing>{{2, 0}, {0, 500}}));
    EXPECT_EQ(car._ColorPallette, (std::vector<Color32>{{255, 128, 0, 255}, {0, 0, 0, 0}}));
}

TEST(CarRecordTest, RefusesValuesOfTheWrongShape) {
    // An unknown category name is converted, but a null one is refused. Flags have to be numbers,
    // so false is refused even though 0.9 is read.
    const char* cases[] = {
        R"({"No": true})",
        R"({"Hlth": null})",
        R"({"Spd": "120"})",
        R"({"IsU": false})",
        R"({"Typ": 7})",
        R"({"Catgry": null})",
        R"({"ColorPal": "#FF8000"})",
        R"({"ColorPal": [255]})",
        R"({"ColorPal": ["FF80"]})",
        R"({"ColorPal": ["GG8000"]})",
        R"({"RimPrc": {"V": 1}})",
        R"({"RimPrc": [3]})",
        R"({"NeonPrc": [{"V": null}]})",
        R"(["a car"])",
    };
    for (const char* json : cases) {
        const Result<Node> car = Json::Parse(json);
        // The text must parse, so that the throw below comes from the record and not from the
        // parser.
        ASSERT_TRUE(car) << json;
        // The braces matter: with parentheses the statement would declare a pointer named car and
        // construct no record.
        EXPECT_THROW(_DynamicCarProperties{*car}, ContentError) << json;
    }
}

TEST(CarRecordTest, WritesWhatReadsBackAndOnlyTheOfferedOptions) {
    const _DynamicCarProperties car = Read(R"({"Name": "hm_hrd_002", "A_name": "hm_hrd_002_v1", "No": 4,
        "Typ": "HOTROD", "Catgry": "HOTROD", "U_Coin": 1, "Coin_Val": 2500, "Cust_Op": 5, "Cam_Mrgn": 0.125,
        "Hgt_Off": 0.135, "ColorPal": ["#C8102E", "NULL"], "DecalPrc": [{"V": 1, "C": 300}],
        "RimPrc": [{"V": 2, "C": 800}]})");
    const Node written = car.Serialize();
    EXPECT_TRUE(written.Has("ColorPal") && written.Has("RimPrc"));
    // Cust_Op 5 lets the colours and rims through. DecalPrc is left out although this car has a
    // decal price.
    EXPECT_FALSE(written.Has("DecalPrc") || written.Has("SplrPrc") || written.Has("NeonPrc"));
    // Colours are written as eight digits without the #, so the opaque alpha is added as FF.
    EXPECT_EQ(written["ColorPal"].Items()[0].AsString(), "C8102EFF");
    // "NULL" comes out as eight zeros, which reads back as the same transparent black.
    EXPECT_EQ(written["ColorPal"].Items()[1].AsString(), "00000000");
    // Two decimals are kept. 0.125 becomes 0.12, where rounding halves up would give 0.13.
    EXPECT_EQ(written["Cam_Mrgn"].AsDouble(), 0.12);
    EXPECT_EQ(written["Hgt_Off"].AsDouble(), 0.14);
    EXPECT_EQ(written["U_Coin"].AsInt(), 1);
    EXPECT_EQ(written["Typ"].AsString(), "HOTROD");

    const _DynamicCarProperties back(*Json::Parse(Json::Write(written)));
    EXPECT_EQ(back._CarName, car._CarName);
    EXPECT_EQ(back._CarAssetName, car._CarAssetName);
    EXPECT_EQ(back._CarCategory, car._CarCategory);
    EXPECT_EQ(back._CoinValue, car._CoinValue);
    EXPECT_EQ(back._ColorPallette, car._ColorPallette);
    EXPECT_EQ(back._RimPricing, car._RimPricing);
    // The decal price was not written, so the second reading cannot bring it back.
    EXPECT_TRUE(back._DecalsPricing.empty());
}

}  // namespace
}  // namespace kerbside
