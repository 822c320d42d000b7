/*
 * Covers components that react to counters, lives, health, coins and score, either by changing
 * them or by showing them. A test opens a scene with three automatic levels, changes a value on
 * the player or a level, and steps so that the change reaches the component. Several tests also
 * move the selection, since components bound to the selected level must drop the old one and take
 * up the new.
 */
#include "game/gamestructure/components/CounterComponents.h"
#include "game/gamestructure/components/StatusComponents.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class StatusComponentsTest : public SceneTest {
protected:
    void Open(std::string_view objects) {
        Build(std::string("- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 3}}\n") +
              std::string(objects));
        Step();
    }
    LevelGameItemManager& Levels() { return GameManager::Instance->Levels(); }
    Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
};

TEST_F(StatusComponentsTest, ACounterChangingOverTimeStepsOnceAFrameAndFollowsTheSelectionBack) {
    Open(R"(
- {name: Meter, ChangeCounterOverTime: {GameItemType: Level, Counter: Coins, OnlyWhenLevelRunning: false,
                                        IntAmount: 2}}
)");
    const int start = Levels().GetItem(1)->Coins();
    for (int frame = 0; frame < 60; ++frame) {
        const int before = Levels().GetItem(1)->Coins();
        Step();
        // Growth has to be spread out: a frame may add one coin at most, even though the amount is
        // 2.
        ASSERT_LE(Levels().GetItem(1)->Coins() - before, 1);
    }
    // The tolerance of one allows for a step that falls just inside or outside the sixty frames.
    EXPECT_NEAR(Levels().GetItem(1)->Coins() - start, 4, 1);

    Levels().SetSelected(2);
    StepSeconds(1);
    Levels().SetSelected(1);
    // Both counts are taken after switching back, so the coins level 2 gained while selected do
    // not disturb the comparison.
    const int first = Levels().GetItem(1)->Coins();
    const int second = Levels().GetItem(2)->Coins();
    StepSeconds(2);
    EXPECT_GE(Levels().GetItem(1)->Coins() - first, 3);
    EXPECT_EQ(Levels().GetItem(2)->Coins(), second);
}

TEST_F(StatusComponentsTest, ACounterTextShowsTheSelectedItemsOwnCounter) {
    Open(R"(
- {name: Coins, UiRect: {}, Text: {}, ShowLevelCounter: {Counter: Coins, Text: {data: '{0} of {5}'}}}
- {name: Progress, UiRect: {}, Text: {}, ShowLevelCounter: {Counter: Progress, Text: {data: ''}}}
)");
    // The counter has no upper limit set, so {5} shows the largest 32-bit int.
    EXPECT_EQ(The<Text>("Coins").GetText(), "0 of 2147483647");
    Levels().GetItem(2)->SetCoins(7);
    Levels().GetItem(2)->SetProgress(0.5f);
    Levels().SetSelected(2);
    Step();
    EXPECT_EQ(The<Text>("Coins").GetText(), "7 of 2147483647");
    // An empty format falls back to the counter's own notation, two decimals for this one.
    EXPECT_EQ(The<Text>("Progress").GetText(), "0.50");
    Levels().GetItem(1)->SetCoins(3);  // no longer shown
    Levels().GetItem(2)->SetCoins(9);
    Step();
    EXPECT_EQ(The<Text>("Coins").GetText(), "9 of 2147483647");
}

TEST_F(StatusComponentsTest, EmptyHealthTakesALifeAndRefillsOnlyWhileLivesAreLeft) {
    Open("- {name: Rule, DecreaseLivesWhenHealthIsZero: {}}\n");
    struct Case {
        int lives;
        int livesAfter;
        float healthAfter;
    };
    // With 3 lives, empty health costs one and is refilled to 1. With 1 life the last one goes and
    // health stays at 0, as nothing is left to refill for.
    for (const Case& c : std::vector<Case>{{3, 2, 1}, {1, 0, 0}}) {
        ThePlayer().SetLives(c.lives);
        // Half health and a frame come first, so that the drop to zero is a real change in both
        // cases.
        ThePlayer().SetHealth(0.5f);
        Step();
        ThePlayer().SetHealth(0);
        // The second frame would reveal a rule that takes another life for the same empty health.
        Step(2);
        EXPECT_EQ(ThePlayer().Lives(), c.livesAfter) << c.lives;
        EXPECT_FLOAT_EQ(ThePlayer().Health(), c.healthAfter) << c.lives;
    }
}

TEST_F(StatusComponentsTest, CoinsWinStarsThatLaterCoinsNeverTakeBack) {
    Open("- {name: Stars, StarsWonHandlerCoins: {}}\n");
    Level& level = *Levels().Selected();
    level.SetCoins(25);
    Step();
    // 25 coins are enough for the first two stars, one bit each, but not for the third.
    EXPECT_EQ(level.StarsWon(), 0b11);
    level.SetCoins(5);
    Step();
    EXPECT_EQ(level.StarsWon(), 0b11);
}

TEST_F(StatusComponentsTest, LifeIconsAreNumberedAndTheLastGoesWithALife) {
    // The condition switches the child Full and not the heart itself, so the object carrying the
    // component stays active and can light up again.
    Provide("ui/Heart", R"(
name: Heart
EnableBasedUponNumberOfLives: {ConditionMetGameObject: ./Full}
children: [{name: Full}]
)");
    Open("- {name: Lives, CreateLivesIcons: {Prefab: 'res:ui/Heart'}}\n");
    Object& icons = Named("Lives");
    ASSERT_EQ(icons.ChildCount(), 3);
    // Icons are numbered from 1, so the child at index 2 stands for the third life. With two lives
    // left, icon 2 stays full and icon 3 goes out.
    EXPECT_EQ(icons.Child(2).Get<EnableBasedUponNumberOfLives>()->Lives, 3);
    ThePlayer().SetLives(2);
    Step();
    EXPECT_TRUE(icons.Child(1).FindChild("Full")->IsActiveSelf());
    EXPECT_FALSE(icons.Child(2).FindChild("Full")->IsActiveSelf());
}

TEST_F(StatusComponentsTest, CoinAndLevelScoreNumbersStartFromTheirSourceAndFollowItsMessages) {
    Open(R"(
- {name: Coins, UiRect: {}, Text: {}, ShowCoins: {}}
- {name: Score, UiRect: {}, Text: {}, ShowLevelScore: {}}
)");
    // Read before any message about coins was sent, so the zero comes straight from the player.
    EXPECT_EQ(The<Text>("Coins").GetText(), "0");
    ThePlayer().AddCoins(120);
    Levels().Selected()->AddPoints(7);
    // The new numbers arrive by message, and the frame gives those time to be delivered.
    Step();
    EXPECT_EQ(The<Text>("Coins").GetText(), "120");
    EXPECT_EQ(The<Text>("Score").GetText(), "7");
}

}  // namespace
}  // namespace kerbside
