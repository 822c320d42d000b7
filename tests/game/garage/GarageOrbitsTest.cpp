/*
 * Checks that an orbit camera given no player finds the object tagged Car and stops short of a
 * wall.
 */
#include "game/garage/GarageOrbits.h"

#include "engine/scene/Object.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using GarageOrbitsTest = SceneTest;

TEST_F(GarageOrbitsTest, TheOrbitFindsTheCarAndStaysInFrontOfWhatStandsBetween) {
    Build(R"(
- {name: Car, tag: Car}
- {name: Wall, position: [0, 0, -2.5], BoxCollider: {size: [4, 4, 0.2]}}
- {name: Camera, position: [0, 0, -5], Orbit: {distance: 5}}
)");
    Step(3);
    EXPECT_EQ(Object::Find("Camera")->Get<Orbit>()->player, Object::Find("Car"));
    // The wall is centred at -2.5 and 0.2 thick, so its face towards the car is at -2.4.
    EXPECT_NEAR(Object::Find("Camera")->Position().z, -2.4f, 0.01f);
}

}  // namespace
}  // namespace kerbside
