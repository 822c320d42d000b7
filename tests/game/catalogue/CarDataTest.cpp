/*
 * Loads a catalogue text, sorts it, writes it back and looks for repeated names, on a plain
 * CarData with no scene. LoadValues reads txtCD into cardata, and UpdateValues rebuilds
 * _carDynamicData from those cars. A text that fails to load leaves both empty.
 */
#include "game/catalogue/CarData.h"

#include <gtest/gtest.h>

#include "engine/core/Json.h"

namespace kerbside {
namespace {

std::vector<std::string> NamesOf(const std::vector<_DynamicCarProperties>& cars) {
    std::vector<std::string> names;
    for (const auto& car : cars) names.push_back(car._CarName);
    return names;
}

TEST(CarDataTest, ListsCarsByCategoryThenGarageNumberAndRebuildsTheCatalogue) {
    CarData data;
    data.txtCD = R"({"Cardata": [{"Name": "bus5", "Catgry": "BUS", "No": 5}, {"Name": "bus2", "Catgry": "BUS", "No": 2},
                     {"Name": "suv9", "Catgry": "SUV", "No": 9}], "Version": 3, "Name": "Old"})";
    ASSERT_TRUE(data.LoadValues());
    // The category decides before the number: suv9 leads despite its 9, because SUV comes before
    // BUS.
    EXPECT_EQ(NamesOf(data.cardata), (std::vector<std::string>{"suv9", "bus2", "bus5"}));
    EXPECT_EQ(data.GetVehicleIndexinCategory("bus2"), 1);
    EXPECT_EQ(data.GetVehicleIndexinCategory("bus5"), 2);
    // An unknown name gives 0, not a negative index.
    EXPECT_EQ(data.GetVehicleIndexinCategory("absent"), 0);

    ASSERT_TRUE(data.UpdateValues());
    // UpdateValues writes its own Version and Name; the 3 and "Old" of the text are not carried
    // over.
    EXPECT_EQ(data._carDynamicData["Version"].AsDouble(), 1.0);
    EXPECT_EQ(data._carDynamicData["Name"].AsString(), "Tazu");
    ASSERT_EQ(data._carDynamicData["Cardata"].Items().size(), 3u);
    EXPECT_EQ(data._carDynamicData["Cardata"].Items()[1]["Name"].AsString(), "bus2");

    // Valid JSON, but a list where an object is needed.
    data.txtCD = "[1, 2]";
    EXPECT_FALSE(data.LoadValues());
    EXPECT_TRUE(data.cardata.empty());
    EXPECT_TRUE(data._carDynamicData.Members().empty());
}

TEST(CarDataTest, ReportsEachDuplicateFromBothSidesButStopsAtNamelessOnes) {
    CarData data;
    for (const char* name : {"a", "b", "c", "x", "d", "e", "f", "x"}) {
        _DynamicCarProperties car;
        car._CarName = name;
        data.cardata.push_back(car);
    }
    // The name x stands at 3 and 7, and each place reports itself, so one pair makes two lines.
    EXPECT_EQ(data.CheckDuplicates(),
              (std::vector<std::string>{"Duplicate Value at 3 of x", "Duplicate Value at 7 of x"}));
    // The x pair is still in the list, but two nameless cars ahead of it end the check before it
    // is reported.
    data.cardata[0]._CarName = "";
    data.cardata[1]._CarName = "";
    EXPECT_TRUE(data.CheckDuplicates().empty());

    data.isGaragePreview = true;
    data.OnValidate();
    EXPECT_FALSE(data.isGaragePreview);
}

}  // namespace
}  // namespace kerbside
