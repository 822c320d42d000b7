// Building a drivable car from a driving rig and a separate car model.
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarSwap.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// A rig with placeholder body and wheels, and a model whose body has `modelExtras` among its children.
std::string RigAndModel(std::string_view modelExtras) {
    // `modelExtras` goes in as an argument, so its braces are not doubled as the template's are.
    // It follows the last child directly and must therefore begin with a comma, or be empty.
    return fmt::format(R"(
- name: Model
  children:
    - name: Body
      MeshRenderer: {{}}
      children: [{{name: Reverse_Lights}}, {{name: Tail_Lights}}{}]
    - name: Wheels
      children: [{{name: FrontRight}}, {{name: FrontLeft}}, {{name: BackRight}}, {{name: BackLeft}}]
- name: Rig
  Rigidbody: {{mass: 1500}}
  PlayerCarIntegration: {{newCar: /Model}}  # first, so that the controller is made on the model's wheels
  VehicleControl:
    carWheels: {{wheels: {{frontRight: ./Wheels/FR, frontLeft: ./Wheels/FL, backRight: ./Wheels/BR, backLeft: ./Wheels/BL}}}}
    leftBlinker: [./OldLeft]
    rightBlinker: [./OldRight]
  Cars: {{body: ./Body, leftDoor: ./Body, rightDoor: ./Body}}
  children:
    - name: Body
      MeshRenderer: {{}}
      children: [{{name: Reverse_Lights}}, {{name: Tail_Lights}}, {{name: Headlights}}, {{name: dipper headlights}},
                 {{name: Shadow}}]
    - {{name: OldLeft}}
    - {{name: OldRight}}
    - name: Wheels
      children: [{{name: FR}}, {{name: FL}}, {{name: BR}}, {{name: BL}}]
)",
                       modelExtras);
}

class CarSwapTest : public SceneTest {
protected:
    Object& Rig() { return Named("Rig"); }
    VehicleControl& Vehicle() { return The<VehicleControl>("Rig"); }
    // An empty reference becomes "(none)", so a lost lamp shows up as a readable mismatch instead
    // of a null dereference.
    static std::vector<std::string> Names(const std::vector<Ref<Object>>& objects) {
        std::vector<std::string> names;
        for (const Ref<Object>& object : objects) names.push_back(object ? object->Name() : "(none)");
        return names;
    }
};

TEST_F(CarSwapTest, TheModelsPartsMoveIntoTheRigAndTheRigsLampsMoveOntoTheNewBody) {
    // The blinker names cover the four cases: left only, right only, neither ("lamp") and both.
    // The last must end up in both lists, and "lamp" in none.
    Build(RigAndModel(R"(, {name: Blinkers, children: [{name: blink_left}, {name: blink_right}, {name: lamp},
                                                     {name: left_and_right}]},
                         {name: Doors, children: [{name: Door_Left, MeshRenderer: {}}, {name: Door_Right, MeshRenderer: {}}]})"));
    Step();
    EXPECT_FALSE(Object::Find("Model")) << "the emptied model is gone";
    // Rig and model both have a "Body", so the name alone proves nothing. Only the model's has a
    // "Blinkers" child, which the next check uses to tell the two apart.
    const Ref<Object> newBody = Rig().FindDescendant("Body");
    ASSERT_TRUE(newBody->FindDescendant("Blinkers")) << "the rig drives the model's body";
    EXPECT_EQ(Vehicle().carWheels.wheels.frontRight->Name(), "FrontRight");
    EXPECT_EQ(Vehicle().carWheels.wheels.backLeft->Name(), "BackLeft");
    // Both bodies carry lamps of these names, so the parent is compared to show that the lamps in
    // use belong to the new body.
    EXPECT_EQ(Vehicle().reverseLights[0]->Parent(), newBody);
    EXPECT_EQ(Vehicle().brakeLightsObj[0]->Parent(), newBody);
    EXPECT_EQ(Names(Vehicle().leftBlinker), (std::vector<std::string>{"blink_left", "left_and_right"}));
    EXPECT_EQ(Names(Vehicle().rightBlinker), (std::vector<std::string>{"blink_right", "left_and_right"}));
    // These three exist only on the rig's old body, so finding them under the new one shows that
    // they were moved across.
    for (const char* kept : {"Headlights", "dipper headlights", "Shadow"})
        EXPECT_EQ(Rig().FindDescendant(kept)->Parent(), newBody) << kept;
    const Cars& car = The<Cars>("Rig");
    EXPECT_FALSE(car.IsEnabled());
    EXPECT_EQ(car.body, newBody->Get<MeshRenderer>());
    EXPECT_EQ(car.leftDoor->Owner().Name(), "Door_Left");
    EXPECT_EQ(car.rightDoor->Owner().Name(), "Door_Right");
    EXPECT_EQ(car.carName, "Rig");
}

TEST_F(CarSwapTest, AModelWithoutDoorsOrBlinkersKeepsTheRigsDoorsAndLightsNoBlinker) {
    Build(RigAndModel(""));
    // Noted before the first step, because the swap happens during it and the test needs the door
    // as it was beforehand.
    const Ref<MeshRenderer> rigDoor = The<Cars>("Rig").leftDoor;
    Step();
    EXPECT_EQ(The<Cars>("Rig").leftDoor, rigDoor);
    EXPECT_TRUE(Vehicle().leftBlinker.empty());
    EXPECT_TRUE(Vehicle().rightBlinker.empty());
    // The rig's own blinker is not lost: it leaves the active list, which is now empty, and is
    // kept in `oldLeftBlinkers`.
    EXPECT_EQ(Names(The<PlayerCarIntegration>("Rig").oldLeftBlinkers), (std::vector<std::string>{"OldLeft"}));
    // Together with the earlier step this passes the one-second mark, after which the component
    // should no longer be on the rig.
    StepSeconds(1.2f);
    EXPECT_FALSE(Rig().Get<PlayerCarIntegration>()) << "the swap removes itself a second later";
}

}  // namespace
}  // namespace kerbside
