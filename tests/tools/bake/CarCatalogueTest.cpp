/*
 * Checks the car catalogue built from a YAML description, and the zip and digest helpers used with
 * it. Description wraps a list of cars in a fixed header and parses it; the tests pass the result
 * to CatalogueOf and either read the node it returns or expect a ContentError.
 */
#include "bake/CarCatalogue.h"

#include <gtest/gtest.h>

#include "bake/Yaml.h"

namespace kerbside {
namespace {

// The text continues the `cars:` list, so each item needs its two-space indent and a line break at
// its end.
Node Description(std::string_view cars) {
    const std::string yaml =
        "version: 2\nname: Test\ndefaults: {camMargin: 1, heightOffset: 0.5, options: [COLORS],"
        " palette: ['#FF0000']}\ncars:\n" +
        std::string(cars);
    Result<Node> description = ParseYaml(yaml);
    EXPECT_TRUE(description) << description.Error();
    return *description;
}

TEST(CarCatalogueTest, WritesEachCarInGarageOrderWithItsWaysToBeHad) {
    const Node catalogue = CatalogueOf(Description(
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 3, speed: 120, free: true}\n"
        "  - {name: b, category: BUS, kind: BUS, health: 5, speed: 90, price: {coins: 900, videos: 3}, bundle: true,"
        " testDrive: 1, options: [COLORS, RIMS]}\n"));
    EXPECT_EQ(catalogue["Version"].AsDouble(), 2);
    const Node::List& cars = catalogue["Cardata"].Items();
    // Asserted, since the lines below index both cars.
    ASSERT_EQ(cars.size(), 2u);
    EXPECT_EQ(cars[0]["No"].AsInt(), 1);
    EXPECT_EQ(cars[0]["IsU"].AsInt(), 1);
    EXPECT_EQ(cars[0]["A_name"].AsString(), "");
    EXPECT_EQ(cars[1]["No"].AsInt(), 2);
    // The price names both coins and videos, so the two flags together come to 2.
    EXPECT_EQ(cars[1]["U_Coin"].AsInt() + cars[1]["U_Ad"].AsInt(), 2);
    EXPECT_EQ(cars[1]["Ad_Val"].AsInt(), 3);
    EXPECT_EQ(cars[1]["IsAB"].AsInt(), 1);
    EXPECT_EQ(cars[1]["A_name"].AsString(), "b_v1");
    EXPECT_EQ(cars[1]["Cust_Op"].AsInt(), 5);
    EXPECT_EQ(cars[1]["ColorPal"].Items()[0].AsString(), "#FF0000");
}

TEST(CarCatalogueTest, RefusesCarsThePlayerCouldNotHaveFairly) {
    // Each entry departs in one point from a free sedan with health 3: a price in videos alone,
    // health 2, no way to get the car, a category in the wrong case, the option WINGS, and one
    // name used twice.
    const char* cars[] = {
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 3, speed: 1, price: {videos: 4}}\n",
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 2, speed: 1, free: true}\n",
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 3, speed: 1}\n",
        "  - {name: a, category: Sedan, kind: SEDAN, health: 3, speed: 1, free: true}\n",
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 3, speed: 1, free: true, options: [WINGS]}\n",
        "  - {name: a, category: SEDAN, kind: SEDAN, health: 3, speed: 1, free: true}\n"
        "  - {name: a, category: BUS, kind: BUS, health: 3, speed: 1, free: true}\n",
    };
    for (const char* car : cars) EXPECT_THROW(CatalogueOf(Description(car)), ContentError) << car;
}

TEST(CarCatalogueTest, PacksTheSameEntriesIntoTheSameBytes) {
    // The same two entries go in in opposite orders, so equal bytes mean that the order of input
    // leaves no trace.
    const std::string first = ZipOf({{"b.json", "{}"}, {"a.json", "[1]"}});
    EXPECT_EQ(ZipOf({{"a.json", "[1]"}, {"b.json", "{}"}}), first);
    EXPECT_EQ(first.substr(0, 2), "PK");
    EXPECT_EQ(DigestOf("abc"), "ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
}

}  // namespace
}  // namespace kerbside
