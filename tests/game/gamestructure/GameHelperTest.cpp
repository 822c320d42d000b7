/*
 * Checks what completing a level opens: the next level, the next world, or the end of the game.
 * Each test selects a level, reports it complete through GameHelper and looks at the locks that
 * changed. The second test also listens on the message bus to count how often the win is
 * announced.
 */
#include "game/gamestructure/GameHelper.h"

#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameItemMessages.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class GameHelperTest : public SceneTest {
protected:
    GameManager& Game() { return *GameManager::Instance; }
};

TEST_F(GameHelperTest, WithoutWorldsAWinOpensTheNextLevelThatUnlocksByCompletion) {
    Build("- {name: Game, GameManager: {LevelSetupMode: Automatic, LevelUnlockMode: Completion}}");
    Game().Levels().SetSelected(4);
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld());
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(Game().Levels().GetItem(5)->IsUnlocked);

    // Level 7 opts out for itself, which overrides the manager's Completion mode.
    Game().Levels().GetItem(7)->UnlockWithCompletion = false;
    Game().Levels().SetSelected(6);
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_FALSE(Game().Levels().GetItem(7)->IsUnlocked);

    // Ten levels exist by default, so 10 ends the game. Without worlds it is still not the last
    // level of a world.
    Game().Levels().SetSelected(10);
    EXPECT_TRUE(GameHelper::IsCurrentLevelLastInGame());
    EXPECT_FALSE(GameHelper::IsCurrentLevelLastInWorld());
}

TEST_F(GameHelperTest, TheLastLevelOfAWorldOpensTheNextWorldAndTheLastOfAllWinsOnce) {
    Build(R"(- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2,
               WorldUnlockMode: Completion, LevelSetupMode: Automatic, LevelUnlockMode: Completion,
               WorldLevelNumbers: [{Min: 1, Max: 3}, {Min: 4, Max: 5}]}})");
    struct Ear : Referable {
        bool Hear(GameWonMessage&) { return ++wins, true; }
        int wins = 0;
    } ear;
    // The listener can be added only after Build, because it needs a running manager.
    GameManager::SafeAddListener<GameWonMessage>({ear, &Ear::Hear});

    Game().Levels().SetSelected(3);
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_TRUE(GameHelper::IsNextWorldUnlocked());

    Game().Worlds().SetSelected(2);
    // Levels() must hold the range 4 to 5 before level 5 is selected. Selecting a number the
    // manager does not hold leaves the old selection in place.
    Game().SetLevels(Game().Worlds().Selected()->SharedLevels());
    Game().Levels().SetSelected(5);
    EXPECT_FALSE(GameHelper::IsNextWorldUnlocked());
    GameHelper::ProcessCurrentLevelComplete();
    // Completing the final level again must not announce a second win. The message is queued, so
    // it takes the Step below to reach the listener.
    GameHelper::ProcessCurrentLevelComplete();
    Step();
    EXPECT_TRUE(Game().GetPlayer()->IsGameWon());
    EXPECT_EQ(ear.wins, 1);
}

}  // namespace
}  // namespace kerbside
