#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/colliders/CollisionHandler.h"
#include "game/gamestructure/colliders/GenericCollider.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// A running level, a zone at the origin and two bodies far from it, one of them the player's.
constexpr std::string_view Street = R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 2}}
- {name: Level, LevelManager: {AutoStart: true}}
- {name: Car, tag: Player, position: [20, 0, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1, 1]}}
- {name: Cat, position: [-20, 0, 0], Rigidbody: {useGravity: false}, BoxCollider: {size: [1, 1, 1]}}
)";

class CollectibleCollidersTest : public SceneTest {
protected:
    void DriveIn(std::string_view who) {
        Named(who).SetPosition({0, 0, 0});
        Step();
    }
    void DriveOut(std::string_view who) {
        Named(who).SetPosition({20, 0, 20});
        Step();
    }
    Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
};

TEST_F(CollectibleCollidersTest, ACoinZonePaysThePlayerAndTheLevelNoMoreOftenThanItsInterval) {
    Build(fmt::format("{}{}", Street,
                      "- {name: Coin, BoxCollider: {size: [4, 4, 4], trigger: true}, "
                      "CoinCollider: {Interval: 2, CoinChange: 5}}\n"));
    Step();
    DriveIn("Cat");
    EXPECT_EQ(ThePlayer().Coins(), 0);
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 5);
    EXPECT_EQ(LevelManager::Level()->Coins(), 5);
    DriveOut("Car");
    StepSeconds(1);
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 5);
    DriveOut("Car");
    StepSeconds(1.5f);
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 10);

    LevelManager::Instance->PauseLevel(false, 1);
    DriveOut("Car");
    StepSeconds(2.5f);
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 10);
}

TEST_F(CollectibleCollidersTest, AHandlerRunsItsActionsOnWhatTouchedItAndSwitchesItselfOff) {
    Build(fmt::format("{}{}", Street, R"(
- name: Gate
  BoxCollider: {size: [4, 4, 4], trigger: true}
  CollisionHandler:
    DisableAfterUse: ThisComponent
    Enter:
      ActionReferences:
        - {ScriptableObject: {type: GameActionChangePlayerHealth, Amount: -0.25}}
        - {ScriptableObject: {type: GameActionDisableGameObject, TargetType: CollidingGameObject, Delay: 0.5}}
    ProcessExit: true
    Exit:
      ActionReferences: [{ScriptableObject: {type: GameActionChangePlayerLives}}]
)"));
    Step();
    DriveIn("Car");
    EXPECT_FLOAT_EQ(ThePlayer().Health(), 0.75f);
    EXPECT_TRUE(Named("Car").IsActiveSelf());
    StepSeconds(0.6f);
    EXPECT_FALSE(Named("Car").IsActiveSelf());
    Named("Car").SetActive(true);
    DriveOut("Car");
    DriveIn("Car");
    EXPECT_FLOAT_EQ(ThePlayer().Health(), 0.75f);
    EXPECT_EQ(ThePlayer().Lives(), 3);
}

}  // namespace
}  // namespace kerbside
