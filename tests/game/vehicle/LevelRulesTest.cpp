// The car's part in a running level: its hub is there, and the car is the player's.
#include "CarRig.h"
#include "engine/physics/Colliders.h"
#include "game/play/GamePlayManager.h"
#include "game/vehicle/CollisionDamage.h"

namespace kerbside {
namespace {

// Puts a level hub and a speed zone beside the street car, so that the rules are tested through
// real contacts and triggers.
class LevelRulesTest : public CarRig {
protected:
    void SetUp() override {
        Provide("scenes/HUD", "- {name: HudRoot}");
        BuildStreet("ts_sed_007");
        // Loaded additively, because a plain build would replace the street and the car. The zone
        // covers z 495 to 505, far from the car's start at the origin.
        Build(
            "- {name: Zone, position: [0, 1, 500], BoxCollider: {size: [10, 4, 10], trigger: true}, "
            "PlayerCarSpeedLimiter: {LimitSpeed: 15}}\n- {name: Hub, GamePlayManager: {}}",
            LoadMode::Additive);
        TakeFaults();
        hub().myCar = &Car();
    }
    GamePlayManager& hub() { return The<GamePlayManager>("Hub"); }
    // Keeps the car's height so that it stays on its springs, then steps for 0.1 s, since triggers
    // notice a move only when physics runs.
    void Teleport(float z) {
        Named("Car").SetPosition({0, Named("Car").Position().y, z});
        StepSeconds(0.1f);
    }
};

TEST_F(LevelRulesTest, ASpeedZoneRestoresTheLimitOnlyWhenTheLastEntryLeaves) {
    VehicleControl& car = Car();
    car.carSetting.LimitForwardSpeed = 40;
    Teleport(500);
    EXPECT_EQ(car.carSetting.LimitForwardSpeed, 15);
    // A second "Car" collider coming in does not save the lowered limit.
    Object& trailer = Object::Create("Trailer");
    trailer.SetTag("Car");
    trailer.SetPosition({0, 1, 0});
    // A solid collider rather than a trigger, like the car's own, and placed outside the zone
    // first so that its entry is a separate event.
    trailer.Add<BoxCollider>().SetTrigger(false);
    StepSeconds(0.1f);
    trailer.SetPosition({0, 1, 500});
    StepSeconds(0.1f);
    trailer.SetPosition({0, 1, 0});
    StepSeconds(0.1f);
    // Two entries and one exit leave one still inside, so the limit stays at 15. Only the car's
    // own exit brings back the 40 saved at the first entry.
    EXPECT_EQ(car.carSetting.LimitForwardSpeed, 15) << "the car is still inside";
    Teleport(0);
    EXPECT_EQ(car.carSetting.LimitForwardSpeed, 40);
}

TEST_F(LevelRulesTest, HittingAWallCostsOneHealthPointAndTheStreetNone) {
    Build("- {name: Wall, position: [0, 2, 25], BoxCollider: {size: [40, 4, 1]}}", LoadMode::Additive);
    GamePlayManager& level = hub();
    level.maxDamage = 3;
    level.currentDamage = 3;
    level.currentGameState = AllGameStates::INGAME;
    StepSeconds(1);
    EXPECT_EQ(level.currentDamage, 3) << "resting on the street costs nothing";
    Car().CarAccelForward(1);
    // A timeout gives -1 and fails here, so the count below is not read for a crash that never
    // happened.
    ASSERT_GT(StepUntil([&] { return level.currentDamage < 3; }, 8), 0) << "never hits the wall";
    // The bounces and scrapes of one crash, within the cooldown, count once.
    StepSeconds(0.9f);
    EXPECT_EQ(level.currentDamage, 2) << "one crash, however many contacts it makes";
    EXPECT_EQ(DamageRecord::citydamage, 1);
}

}  // namespace
}  // namespace kerbside
