// What every car template of the fleet carries for the level, the rules and the garage.
#include "CarRig.h"
#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "game/vehicle/CarSoundSettings.h"
#include "game/vehicle/Cars.h"

namespace kerbside {
namespace {

// Builds each car on the street instead of reading its template file, so the checks see the parts
// as they are once the components have started.
class FleetTemplatesTest : public CarRig {
protected:
    static bool Lit(const Ref<Object>& lamp) {
        // Looks for the glow even under inactive objects. A lamp counts as lit only if it is
        // active along with its parents and its renderer is enabled; one without a renderer counts
        // as dark.
        const Ref<MeshRenderer> glow = lamp->GetInChildren<MeshRenderer>(Search::IncludeInactive);
        return lamp->IsActive() && glow && glow->IsEnabled();
    }
};

TEST_F(FleetTemplatesTest, EveryCarHasOneCarColliderLampsBlinkersSoundsDoorsSkidMarksAndTheGaragesSlots) {
    for (const std::string& name : Fleet()) {
        SCOPED_TRACE(name);
        BuildStreet(name);
        Object& car = Named("Car");

        // Zones and bays count "Car" entries, so a second tagged collider would count the car twice.
        std::vector<Ref<Collider>> tagged;
        // Inactive colliders are searched too, since one that is switched on later would also add
        // to the count.
        for (const Ref<Collider>& collider : car.GetAllInChildren<Collider>(Search::IncludeInactive))
            if (collider->Owner().Tag() == "Car") tagged.push_back(collider);
        // Stops here on a mismatch, because the lines below read the first entry.
        ASSERT_EQ(tagged.size(), 1u);
        const Ref<Object> parent = tagged[0]->Owner().Parent();
        ASSERT_TRUE(parent);
        // The expected shape is Car, then a child such as Body, then the tagged collider.
        EXPECT_EQ(parent->Parent().Get(), &car) << "the collider is a grandchild of the controller's object";

        VehicleControl& control = Car();
        EXPECT_GE(control.headLights.size(), 2u);
        EXPECT_TRUE(control.dipperLights);
        EXPECT_GE(control.brakeLightsObj.size(), 2u);
        EXPECT_GE(control.reverseLights.size(), 2u);
        for (const auto* side : {&control.leftBlinker, &control.rightBlinker}) {
            // Fatal when a side has too few lamps, as the flashing check at the end reads the
            // first left one.
            ASSERT_GE(side->size(), 2u);
            for (const Ref<Object>& lamp : *side) EXPECT_TRUE(lamp && lamp->Get<LampFlasher>());
        }
        EXPECT_TRUE(car.GetInChildren<CarSoundSettings>(Search::IncludeInactive));
        EXPECT_FALSE(car.Get<CarSoundSettings>()) << "the engine sound settings sit on a child";

        const Cars& root = The<Cars>("Car");
        // All three panels must exist before the loop follows their references.
        ASSERT_TRUE(root.body && root.leftDoor && root.rightDoor);
        for (const Ref<MeshRenderer>& panel : {root.body, root.leftDoor, root.rightDoor}) {
            EXPECT_TRUE(panel->SharedMaterial("Paint")) << panel->Owner().Name() << " takes paint";
        }
        EXPECT_TRUE(root.body->SharedMaterial("Decal")) << "the body takes decals";
        EXPECT_TRUE(root.SkidMarksPrefab) << "the tyres leave marks";
        for (const char* wheel : {"WheelFL", "WheelFR", "WheelRL", "WheelRR"}) {
            const Ref<Object> hub = car.FindChild(wheel);
            // The child count guards the call to `front()` below, which is undefined on an empty
            // list.
            ASSERT_TRUE(hub && hub->ChildCount() > 0) << wheel;
            EXPECT_EQ(hub->Children().front()->Name(), "RimMount") << wheel << "'s first child holds the rim";
        }
        EXPECT_TRUE(car.FindChild("SpoilerAnchor"));

        // An indicator flashes by itself while it is on (with no level running, all four stay on as hazards).
        control.StartLeftBlinker(true);
        // The two samples are 0.5 s apart and must differ. Which of them is lit does not matter,
        // so the test does not depend on the phase in which the flashing starts.
        StepSeconds(0.2f);
        const bool first = Lit(control.leftBlinker[0]);
        StepSeconds(0.5f);
        EXPECT_NE(Lit(control.leftBlinker[0]), first);
    }
}

}  // namespace
}  // namespace kerbside
