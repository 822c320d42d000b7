/*
 * Drives the car viewer and the customisation tester through their public methods, on small scenes
 * written as text. Each test calls Open, which brings up the catalogue and game manager first and
 * then adds the test's own objects beside them. The checks then look for spawned objects by name
 * and read the harness's index or mode. Catalogue and customisation are reached through static
 * pointers, so nothing here may use them before Open has run.
 */
#include "game/devtools/GarageHarnesses.h"

#include "engine/scene/Object.h"
#include "engine/ui/controls/Button.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/CarCustomisation.h"
#include "kits/ui/SegmentedControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped catalogue and the wallet's game manager under a test scene.
class GarageHarnessesTest : public SceneTest {
protected:
    GarageHarnessesTest() { RestartForDevelopment(); }

    // The catalogue scene gets a frame of its own before the harness objects exist, so they find
    // it running. The second build must be additive, or it would replace the catalogue just made.
    void Open(std::string_view scene) {
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        Step();
        Build(scene, LoadMode::Additive);
        Step();
    }
    // The index counts in the sorted order the viewer steps through, and must be below the size of
    // that list.
    static std::string CarName(size_t index) {
        return CarDynamicData::carDynamicData->SortedDynamicCars[index]._CarName;
    }
    // A spawned car carries its template's name with "(Clone)" added, so that child tells which
    // car a stand holds. The stand itself must exist, since the result of Find is used directly.
    static bool Shows(std::string_view stand, const std::string& car) {
        return static_cast<bool>(Object::Find(stand)->FindChild(car + "(Clone)"));
    }
};

TEST_F(GarageHarnessesTest, TheViewerStepsRoundTheCatalogueOnEveryStand) {
    Open(R"(
- {name: Left, InstantiateVehicle: {}}
- {name: Right, InstantiateVehicle: {}}
- {name: Viewer, CarUITest3D: {}}
)");
    CarUITest3D& viewer = The<CarUITest3D>("Viewer");
    const size_t count = CarDynamicData::carDynamicData->SortedDynamicCars.size();
    // With two cars, count - 2 would be 0, and the last check would demand the absence of the very
    // car just shown.
    ASSERT_GT(count, 2u);

    viewer.SpawnCar();
    Step();
    EXPECT_EQ(Object::Find("Left")->ChildCount(), 0) << "before the first step there is no car to show";

    viewer.PrevCar();
    Step();
    // The first step back lands on the last but one: index 8 in a list of 10.
    EXPECT_EQ(viewer._CurrentCarIndex, static_cast<int>(count) - 2);
    // Put on the last index by hand, so that one step forward has to wrap to 0.
    viewer._CurrentCarIndex = static_cast<int>(count) - 1;
    viewer.NextCar();
    Step();
    EXPECT_EQ(viewer._CurrentCarIndex, 0);
    EXPECT_EQ(viewer._CarNameToSpawn, CarName(0));
    EXPECT_TRUE(Shows("Left", CarName(0)));
    EXPECT_TRUE(Shows("Right", CarName(0)));
    EXPECT_FALSE(Shows("Left", CarName(count - 2))) << "the car shown before stayed";
}

TEST_F(GarageHarnessesTest, EachKindTakesTheRowAndTheResetButton) {
    Open(R"(
- {name: Car, from: CarsPrefab/ts_sed_007}
- name: Row
  UiRect: {}
  SegmentedControl: {}
  children:
    - {from: ui/widgets/Segment, name: A}
    - {from: ui/widgets/Segment, name: B}
    - {from: ui/widgets/Segment, name: C}
    - {from: ui/widgets/Segment, name: D}
- {name: Reset, UiRect: {}, Image: {}, Button: {}}
- {name: Tester, CarCustomisationTester: {OptionControl: /Row, ResetButton: /Reset}}
)");
    CarCustomisationTester& tester = The<CarCustomisationTester>("Tester");
    const Ref<Object> car = Object::Find("Car");
    tester.SetRimOption(false);
    EXPECT_EQ(tester.CurrentMode, CustomiseOptions::COLORS) << "a toggle turned off does nothing";

    tester.SetRimOption(true);
    // Index 3 is the fourth segment, D, which is why the row above needs four children.
    The<SegmentedControl>("Row").SetSelectedIndex(3);
    Step();
    EXPECT_EQ(tester.CurrentMode, CustomiseOptions::RIMS);
    EXPECT_TRUE(car->FindChild("WheelFL/RimMount/DishRim(Clone)")) << "segment 3 shows rim 3";

    // The first pair of brackets fetches the button's click event and the second fires it.
    The<Button>("Reset").OnClick()();
    Step();
    EXPECT_FALSE(car->FindChild("WheelFL/RimMount/DishRim(Clone)")) << "the reset takes the car's own rims back";

    // Colours leave the reset button to the kind before them.
    tester.SetColorOption(true);
    // The rims are set directly because the row now chooses colours. The click below must still
    // remove them, while the mode stays on colours.
    CarCustomisation::instance->SetRims(3);
    Step();
    ASSERT_TRUE(car->FindChild("WheelFL/RimMount/DishRim(Clone)"));
    The<Button>("Reset").OnClick()();
    Step();
    EXPECT_FALSE(car->FindChild("WheelFL/RimMount/DishRim(Clone)"));
    EXPECT_EQ(tester.CurrentMode, CustomiseOptions::COLORS);
}

}  // namespace
}  // namespace kerbside
