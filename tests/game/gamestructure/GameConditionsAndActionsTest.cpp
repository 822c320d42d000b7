/*
 * Checks the conditions and actions that scene files attach to objects, from plain number
 * comparison up to whole components. Conditions are evaluated against the player or a level and
 * choose which list of actions runs. Actions look up their target or item when they run, not when
 * they are loaded. Most tests build a small scene around a manager with three automatic levels,
 * change the player or a level, and step frames so the components react.
 */
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/actions/ActionComponents.h"
#include "game/gamestructure/actions/GameActions.h"
#include "game/gamestructure/conditions/GameConditions.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Comparison = GameConditionHelper::ComparisonType;

class GameConditionsAndActionsTest : public SceneTest {
protected:
    GameManager& Game() { return *GameManager::Instance; }
    // Starts the scene text of the tests that need a manager. It ends in a newline so that further
    // list entries can be appended directly.
    static constexpr std::string_view GameObject =
        "- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 3}}\n";
};

TEST_F(GameConditionsAndActionsTest, ComparisonsTakeTheActualValueFirstAndFloatsApproximately) {
    struct Case {
        float actual;
        Comparison comparison;
        float value;
        bool holds;
    };
    // The first row fixes the argument order: 99 >= 100 is false, but with the arguments swapped
    // 100 >= 99 would hold. The last two rows differ from 0.5 by about 1e-7, which has to count as
    // equal.
    for (const Case& c : std::vector<Case>{{99, Comparison::GreaterThanOrEqual, 100, false},
                                           {100, Comparison::GreaterThanOrEqual, 100, true},
                                           {3, Comparison::LessThan, 4, true},
                                           {4, Comparison::LessThanOrEqual, 4, true},
                                           {5, Comparison::GreaterThan, 5, false},
                                           {0.5000001f, Comparison::Equal, 0.5f, true},
                                           {0.5000001f, Comparison::NotEqual, 0.5f, false}}) {
        EXPECT_EQ(GameConditionHelper::CompareNumbers(c.actual, c.comparison, c.value), c.holds) << c.actual;
        // Rows with whole numbers are run through the integer overload as well. The 0.5000001 rows
        // are left out, because the cast would turn both sides into 0.
        if (c.actual == std::floor(c.actual)) {
            EXPECT_EQ(GameConditionHelper::CompareNumbers(static_cast<int>(c.actual), c.comparison,
                                                          static_cast<int>(c.value)),
                      c.holds);
        }
    }
    // A comparison outside the enumeration throws instead of quietly giving false.
    EXPECT_THROW(GameConditionHelper::CompareNumbers(1, static_cast<Comparison>(9), 1), std::out_of_range);
}

TEST_F(GameConditionsAndActionsTest, AConditionalActionRunsOneListAtItsStartAndTheOtherOnEachChange) {
    // The shared condition is provided before the scene is built, because the scene refers to it
    // by its path.
    Provide("conditions/HasALife", "{type: GameConditionPlayerLives, Comparison: GreaterThan, Value: 0}");
    Build(std::string(GameObject) + R"(
- {name: Badge, active: true}
- name: Rich
  ConditionalAction:
    ConditionReferences:
      - {ScriptableObject: {type: GameConditionPlayerCoins, Comparison: GreaterThanOrEqual, Value: 100}}
      - {IsReference: true, ScriptableObjectReference: conditions/HasALife}
    ActionReferencesConditionMet:
      - {ScriptableObject: {type: GameActionEnableGameObject, TargetType: Specified, Target: /Badge}}
    ActionReferencesConditionNotMet:
      - {ScriptableObject: {type: GameActionDisableGameObject, TargetType: Specified, Target: /Badge}}
)");
    Player& player = *Game().GetPlayer();
    // The badge was built active and the player has fewer than 100 coins, so the not-met list must
    // already have run during the build to hide it.
    EXPECT_FALSE(Named("Badge").IsActiveSelf());
    player.SetCoins(100);
    Step();
    EXPECT_TRUE(Named("Badge").IsActiveSelf());
    Named("Badge").SetActive(false);  // nothing changed for the conditions: no list runs again
    Step(2);
    EXPECT_FALSE(Named("Badge").IsActiveSelf());
    // Coins still satisfy the first condition, so this shows that one failing condition is enough
    // to choose the not-met list. The badge is switched on by hand first, otherwise it would
    // already be hidden and the check would prove nothing.
    player.SetLives(0);
    Named("Badge").SetActive(true);
    Step();
    EXPECT_FALSE(Named("Badge").IsActiveSelf());
}

TEST_F(GameConditionsAndActionsTest, CounterActionsChangeTheItemSelectedWhenTheyRun) {
    // The middle action needs a button that Bonus does not have. It sits between the other two so
    // that the last one shows whether the list carries on after it.
    Build(std::string(GameObject) + R"(
- name: Bonus
  RunGameActions:
    AutomaticallyRun: OnEnabled
    ActionReferences:
      - {ScriptableObject: {type: GameActionGameItemChangeCounterAmount, GameItemType: Level, Counter: Coins,
                            IntAmount: 5}}
      - {ScriptableObject: {type: GameActionSetButtonInteractableState, TargetType: ThisGameObject}}
      - {ScriptableObject: {type: GameActionChangePlayerLives}}
)");
    // The first run came before the actions were initialised, and found its counter all the same.
    EXPECT_EQ(Game().Levels().GetItem(1)->Coins(), 5);
    EXPECT_EQ(Game().GetPlayer()->Lives(), 2);  // the list went on past the missing button
    // The counter action names no level number, so it must work on whichever level is selected at
    // that moment. Had it kept the level from its first run, level 1 would now hold 10 coins and
    // level 2 none.
    Game().Levels().SetSelected(2);
    The<RunGameActions>("Bonus").ExecuteActions();
    EXPECT_EQ(Game().Levels().GetItem(1)->Coins(), 5);
    EXPECT_EQ(Game().Levels().GetItem(2)->Coins(), 5);
}

TEST_F(GameConditionsAndActionsTest, EachDelayedRunActsOnItsOwnTouchingObject) {
    Build(std::string(GameObject) + R"(
- {name: A}
- {name: B}
- name: Trap
  RunGameActions:
    ActionReferences:
      - {ScriptableObject: {type: GameActionDisableGameObject, TargetType: CollidingGameObject, Delay: 1}}
)");
    Step();
    const auto& actions = The<RunGameActions>("Trap").ActionReferences;
    // Both runs share the same action objects, so the touching object has to be kept per run. A is
    // due at 1.0 s and B, started at 0.5 s, at 1.5 s. The checks fall at 1.1 s, when just A is
    // gone, and at 1.6 s. If the second run overwrote the first one's target, B would vanish at
    // 1.1 s and A would stay.
    GameActionHelper::ExecuteGameActions(actions, false, {&Named("A")});
    StepSeconds(0.5f);
    GameActionHelper::ExecuteGameActions(actions, false, {&Named("B")});
    StepSeconds(0.6f);
    EXPECT_FALSE(Named("A").IsActiveSelf());
    EXPECT_TRUE(Named("B").IsActiveSelf());
    StepSeconds(0.5f);
    EXPECT_FALSE(Named("B").IsActiveSelf());
}

TEST_F(GameConditionsAndActionsTest, ItemConditionsAreFalseWithoutAnItemWhateverTheyAsk) {
    Build(std::string(GameObject));
    GameConditionGameItemUnlocked unlocked;
    unlocked.GameItemType = GameConfiguration::GameItemType::Level;
    // Asks whether the item is locked. With three levels, number 9 finds no item, and the answer
    // must be false rather than the negation of "unlocked". Level 2 exists and is locked, so the
    // same question then holds.
    unlocked.Value = false;
    unlocked.Context.ContextMode = GameItemContext::ContextModeType::ByNumber;
    unlocked.Context.Number = 9;
    EXPECT_FALSE(unlocked.Evaluate());
    unlocked.Context.Number = 2;
    EXPECT_TRUE(unlocked.Evaluate());

    GameConditionGameItemPlayerHasCoinsToUnlock affordable;
    affordable.GameItemType = GameConfiguration::GameItemType::Level;
    Game().GetPlayer()->SetCoins(1000);
    EXPECT_FALSE(affordable.Evaluate());  // the selected level is not for sale
    // The selected level does exist here, so asking for the opposite gives true, unlike the
    // missing level 9 above.
    affordable.Value = false;
    EXPECT_TRUE(affordable.Evaluate());

    // With nothing but the type set, both sides of the comparison resolve to the same level.
    GameConditionGameItemMatchesGameItem same;
    same.GameItemType = GameConfiguration::GameItemType::Level;
    EXPECT_TRUE(same.Evaluate());
}

TEST_F(GameConditionsAndActionsTest, AnItemsScoreOrCoinsAreComparedFromTheSceneFile) {
    Build(std::string(GameObject) + R"(
- {name: Medal, active: false}
- name: Check
  ConditionalAction:
    ConditionReferences:
      - {ScriptableObject: {type: GameConditionGameItemScore, GameItemType: Level, Comparison: GreaterThanOrEqual,
                            Value: 50}}
      - {ScriptableObject: {type: GameConditionGameItemCoins, GameItemType: Level, Comparison: NotEqual, Value: 7,
                            Context: {ContextMode: ByNumber, Number: 2}}}
    ActionReferencesConditionMet:
      - {ScriptableObject: {type: GameActionEnableGameObject, TargetType: Specified, Target: /Medal}}
    ActionReferencesConditionNotMet:
      - {ScriptableObject: {type: GameActionDisableGameObject, TargetType: Specified, Target: /Medal}}
)");
    // The score condition has no context and reads the selected level, while the coins condition
    // names level 2. Setting the two values on different levels shows that each condition looks at
    // its own item.
    Level& selected = *Game().Levels().Selected();
    Level& second = *Game().Levels().GetItem(2);
    // 49 misses the score limit and 50 just meets it. With a score of 80 the coins decide: 7 fails
    // NotEqual and 8 passes. The expected state flips on each row, so a component that stopped
    // reacting would fail on the next one.
    const struct {
        int score, coins;
        bool shown;
    } cases[] = {{49, 0, false}, {50, 0, true}, {80, 7, false}, {80, 8, true}};
    for (const auto& c : cases) {
        selected.SetScore(c.score);
        second.SetCoins(c.coins);
        Step();
        EXPECT_EQ(Named("Medal").IsActiveSelf(), c.shown) << c.score << " " << c.coins;
    }
}

}  // namespace
}  // namespace kerbside
