// The shipped bay holds every car of the fleet with slack, and the stored helpers undo what a killed game left.
#include "engine/platform/Prefs.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/SceneEffects.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class SpotShapesTest : public SceneTest {
protected:
    void SetUp() override { Provide("scenes/HUD", "- {name: HudRoot}"); }
};

TEST_F(SpotShapesTest, EveryCornerOfABayHoldsTheShortestAndTheLongestCarOffCentre) {
    struct Car {
        float length, width, along, across;  // m; the offsets are from the bay's centre
    };
    // The shortest and narrowest car, and the longest and widest, each as far off centre as parking leaves them.
    const Car cars[] = {
        {3.5f, 1.64f, 1.1f, 0.35f}, {3.5f, 1.64f, -1.1f, -0.35f}, {12, 2.55f, 0.5f, 0.3f}, {4.8f, 2.5f, 0, 0}};
    for (const Car& car : cars) {
        Build(fmt::format(R"(
- {{name: Spot, from: play/Bay}}
- name: Car
  position: [{}, 0.9, {}]
  Rigidbody: {{kinematic: true}}
  children:
    - {{name: Shell, tag: Car, BoxCollider: {{size: [{}, 1.2, {}]}}}}
)",
                          car.along, car.across, car.width, car.length));
        // The car's length runs along the bay's +X, the way its nose points when parked.
        Named("Car").SetEuler({0, 90, 0});
        Step(3);
        EXPECT_EQ(The<MainParker>("Spot").checks, 4) << car.length << " m car, " << car.along << " m along";
    }
}

TEST_F(SpotShapesTest, ALentCarLeftByAKilledGameIsGivenBackWhenTheNextLevelWakes) {
    Prefs::SetString("LentCarOwnCar", "hm_hbk_003");
    VeskGameConstants::CurrentCar.Set("ts_bus_002");
    Build("- {name: Hub, GamePlayManager: {}}");
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "hm_hbk_003");
    EXPECT_FALSE(Prefs::Has("LentCarOwnCar"));
}

TEST_F(SpotShapesTest, ASharedEffectIndexIsBroughtIntoEachSpawnersRange) {
    Prefs::SetInt("pindex", 7);
    Build(R"(
- {name: A, active: false}
- {name: B, active: false}
- {name: C, active: false}
- {name: Spawner, ParticleSpawner: {_particleSystems: [/A, /B, /C]}}
- {name: Empty, ParticleSpawner: {}}
)");
    EXPECT_EQ(The<ParticleSpawner>("Spawner").spawnedParticle->Name(), "B(Clone)");
    EXPECT_EQ(ParticleSpawner::_pindex(), 2);
}

}  // namespace
}  // namespace kerbside
