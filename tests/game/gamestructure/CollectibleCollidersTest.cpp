/*
 * Drives bodies in and out of trigger zones and against a solid wall, then checks what the zone
 * did to the player, the level or other objects. Each scene starts from the same street, whose
 * level starts by itself, and adds one zone, wall or gate at or near the origin. DriveIn and
 * DriveOut move a body and step once so that physics can report the contact. Tests that loop over
 * cases rebuild the scene each time and reset what would carry over, such as the player's coins.
 */
#include "engine/physics/Colliders.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/colliders/CollisionHandler.h"
#include "game/gamestructure/colliders/GenericCollider.h"
#include "game/gamestructure/items/Level.h"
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
        // The position is set directly, so the body arrives within one step, with no drive through
        // the space between.
        Named(who).SetPosition({0, 0, 0});
        Step();
    }
    void DriveOut(std::string_view who) {
        // Far outside the zone and away from the starting places of both bodies.
        Named(who).SetPosition({20, 0, 20});
        Step();
    }
    Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
    /// A street with one zone at the origin that carries `zone`, a component with its settings.
    void BuildZone(std::string_view zone) {
        // Doubled braces come out as single ones. The text in zone is an argument, so its own
        // braces are written singly.
        Build(fmt::format("{}- {{name: Zone, BoxCollider: {{size: [4, 4, 4], trigger: true}}, {}}}\n", Street, zone));
        Step();
    }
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
    // The level keeps a count of its own, which must rise along with the player's.
    EXPECT_EQ(LevelManager::Level()->Coins(), 5);
    DriveOut("Car");
    StepSeconds(1);
    // One second after the payment is still inside the 2 s interval, so this entry pays nothing.
    // The next comes about 2.5 s after the payment and does pay, which also shows that the refused
    // entry did not restart the interval.
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 5);
    DriveOut("Car");
    StepSeconds(1.5f);
    DriveIn("Car");
    EXPECT_EQ(ThePlayer().Coins(), 10);

    // The wait below is longer than the interval, so the pause alone keeps the coins at 10.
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
    // The handler switched itself off when the car entered, yet the action it had delayed by 0.5 s
    // must still run.
    StepSeconds(0.6f);
    EXPECT_FALSE(Named("Car").IsActiveSelf());
    // The delayed action disabled the car, so it has to be active again before it can touch the
    // gate a second time.
    Named("Car").SetActive(true);
    DriveOut("Car");
    DriveIn("Car");
    EXPECT_FLOAT_EQ(ThePlayer().Health(), 0.75f);
    // Exit handling was asked for, but the handler was already off when the car left, so the lives
    // stay as they were.
    EXPECT_EQ(ThePlayer().Lives(), 3);
}

TEST_F(CollectibleCollidersTest, StayingInACoinZonePaysTheCarAtTheRunIntervalButNotTheCat) {
    struct Case {
        float runInterval;
        int frames;
        int fewest, most;
    };
    // 0.5 s is 15 frames of 30 Hz; the enter effect restarts the stay clock, so the first stay pay comes after it.
    for (const Case& c : {Case{0.5f, 90, 1 + 5, 1 + 6}, Case{0, 10, 1 + 10, 1 + 10}}) {
        BuildZone(fmt::format("CoinCollider: {{ProcessWithin: true, RunInterval: {}}}", c.runInterval));
        // The zone reaches 2 units from the origin, so the cat is inside it all the time. If its
        // stay paid too, the total would exceed the upper bound.
        Named("Cat").SetPosition({0, 0, -1.5f});
        DriveIn("Car");
        Step(c.frames);
        EXPECT_GE(ThePlayer().Coins(), c.fewest) << c.runInterval;
        EXPECT_LE(ThePlayer().Coins(), c.most) << c.runInterval;
        ThePlayer().SetCoins(0);
    }
}

TEST_F(CollectibleCollidersTest, AnOldZoneCopiesItsTemplateShowsAndHidesAndCallsOnEntryAndAlwaysOnExit) {
    std::vector<std::string> warnings;
    // Has to listen before Build, because the warning about old colliders is logged while the
    // scene is built.
    const Log::Listener listener([&](Severity severity, std::string_view line) {
        if (severity == Severity::Warning) warnings.emplace_back(line);
    });
    Build(fmt::format("{}{}", Street, R"(
- {name: Spark, position: [9, 9, 9], rotation: [0, 90, 0]}
- {name: Lamp, active: false}
- {name: Sign}
- name: Zone
  position: [0, 0, 1]
  rotation: [0, 45, 0]
  BoxCollider: {size: [4, 4, 4], trigger: true}
  GenericCollider:
    Enter: {InstantiatePrefab: /Spark, EnableGameObjects: [/Lamp], DisableGameObjects: [/Sign]}
    Exit: {EnableGameObjects: [/Sign]}
)"));
    std::vector<std::string> entered, left;
    The<GenericCollider>("Zone").Enter.Callback.AddListener(nullptr,
                                                            [&](Ref<Object> o) { entered.push_back(o->Name()); });
    The<GenericCollider>("Zone").Exit.Callback.AddListener(nullptr, [&](Ref<Object> o) { left.push_back(o->Name()); });
    EXPECT_THAT(warnings, testing::Contains(testing::StartsWith("Zone : All old colliders are replaced")));
    Step();

    DriveIn("Car");
    const Object& copy = Named("Spark(Clone)");
    EXPECT_EQ(copy.Parent(), nullptr);
    // The copy takes the zone's position, not the template's.
    EXPECT_LT(glm::distance(copy.Position(), Vec3(0, 0, 1)), 1e-4f);
    // Neither the template's 90 degree turn nor the zone's 45 degree turn is kept: the copy stands
    // unrotated. The absolute value is needed because q and -q are the same rotation.
    EXPECT_GT(std::abs(glm::dot(copy.Rotation(), Quat(1, 0, 0, 0))), 0.9999f);
    EXPECT_TRUE(Named("Lamp").IsActiveSelf());
    EXPECT_FALSE(Named("Sign").IsActiveSelf());
    EXPECT_EQ(entered, std::vector<std::string>{"Car"});

    // No ProcessExit is set on this zone, yet its exit effects must run. A CollisionHandler has to
    // be asked for that.
    DriveOut("Car");
    EXPECT_TRUE(Named("Sign").IsActiveSelf());
    EXPECT_EQ(left, std::vector<std::string>{"Car"});
}

TEST_F(CollectibleCollidersTest, EffectZonesChangeHealthStarsAndTheLevelsEnd) {
    std::vector<bool> endings;
    // Stands in for the game over dialog and records whether it was told of a win or a loss.
    LevelDialogs::ShowGameOver = [&](bool isWon) { endings.push_back(isWon); };
    struct Case {
        std::string_view zone;
        std::function<void()> check;
    };
    const std::vector<Case> cases{
        {"HealthCollider: {}", [&] { EXPECT_FLOAT_EQ(ThePlayer().Health(), 0.9f); }},
        {"StarCollider: {StarNumber: 2}",
         [&] {
             EXPECT_TRUE(LevelManager::Level()->IsStarWon(2));
             EXPECT_FALSE(LevelManager::Level()->IsStarWon(1));
         }},
        {"WinLevelCollider: {ShowDialogDelay: 0.5}",
         [&] {
             // The level is finished at once, but the dialog waits 0.5 s, so no ending is recorded
             // until that time has passed.
             EXPECT_TRUE(LevelManager::Instance->IsLevelFinished);
             EXPECT_TRUE(endings.empty());
             StepSeconds(0.6f);
             EXPECT_EQ(endings, std::vector<bool>{true});
         }},
        {"LoseLevelCollider: {}",
         [&] {
             Step(2);
             EXPECT_EQ(endings, std::vector<bool>{false});
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        endings.clear();
        BuildZone(c.zone);
        DriveIn("Car");
        c.check();
    }
    // The hook is static and its lambda refers to the local endings, so it must not outlive this
    // test.
    LevelDialogs::ShowGameOver = nullptr;
}

TEST_F(CollectibleCollidersTest, ZonesSwitchedOffAfterUseComeBackOnlyWhenSwitchedOffFromOutside) {
    struct Case {
        std::string_view mode;
        std::function<void()> switchOnAgain;
        int coins;
    };
    // Switching the colliders or the object back on lets the zone pay once more: 1 + 1 = 2. In
    // ThisComponent mode the component stays spent even after SetEnabled(true), so the total
    // remains 1.
    const std::vector<Case> cases{
        {"Colliders", [&] { The<BoxCollider>("Zone").SetEnabled(true); }, 2},
        {"GameObject", [&] { Named("Zone").SetActive(true); }, 2},
        {"ThisComponent", [&] { The<CoinCollider>("Zone").SetEnabled(true); }, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        BuildZone(fmt::format("CoinCollider: {{DisableAfterUse: {}, ProcessWithin: true}}", c.mode));
        int exits = 0;
        The<CoinCollider>("Zone").Exit.Callback.AddListener(nullptr, [&](Ref<Object>) { ++exits; });
        DriveIn("Car");
        // ProcessWithin is on, so these steps check that a zone already switched off pays nothing
        // for staying.
        Step(5);
        DriveOut("Car");
        DriveIn("Car");
        EXPECT_EQ(ThePlayer().Coins(), 1);
        c.switchOnAgain();
        // The car is still standing in the zone, so it must leave before the next DriveIn can
        // count as a new entry.
        DriveOut("Car");
        DriveIn("Car");
        Step(5);
        DriveOut("Car");
        EXPECT_EQ(ThePlayer().Coins(), c.coins);
        if (c.coins == 1) {
            EXPECT_EQ(exits, 0);
        }
        ThePlayer().SetCoins(0);
    }
}

TEST_F(CollectibleCollidersTest, AHandlerOnASolidWallHearsTheCarHitItAndIgnoresItLeavingUnlessAsked) {
    for (const bool processExit : {false, true}) {
        SCOPED_TRACE(processExit);
        Build(
            fmt::format("{}- {{name: Wall, BoxCollider: {{size: [4, 4, 4]}}, CollisionHandler: {{ProcessExit: {}}}}}\n",
                        Street, processExit));
        std::vector<std::string> entered;
        int exits = 0;
        CollisionHandler& handler = The<CollisionHandler>("Wall");
        handler.Enter.Callback.AddListener(nullptr, [&](Ref<Object> o) { entered.push_back(o->Name()); });
        handler.Exit.Callback.AddListener(nullptr, [&](Ref<Object>) { ++exits; });
        Step();
        // The wall reaches to x = 2 and the car extends 0.5 from its centre, so at 2.2 they
        // overlap by 0.3 and a contact is reported.
        Named("Car").SetPosition({2.2f, 0, 0});
        Step();
        EXPECT_EQ(entered, std::vector<std::string>{"Car"});
        DriveOut("Car");
        EXPECT_EQ(exits, processExit ? 1 : 0);
    }
}

}  // namespace
}  // namespace kerbside
