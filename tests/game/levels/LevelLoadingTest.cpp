/*
 * Loading a level comes down to filling a static list of scene names, and these tests read that
 * list instead of loading the scenes. The constructor builds six levels with one map part each,
 * and the tests select a level, call the manager and compare Queued with the expected names in
 * order. The network state is set through Installation::Override to cover being offline.
 */
#include "engine/platform/Installation.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LevelDataManager.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class LevelLoadingTest : public SceneTest {
protected:
    LevelLoadingTest() {
        // Levels 1 to 5 start open and 6 is locked, which makes 5 the frontier. Each level names
        // its own map part, so the queue reveals which level it was filled for.
        for (int n = 1; n <= 6; ++n) {
            Provide("Level/Level_" + std::to_string(n),
                    fmt::format("{{type: AcademyLevel, Difficulty: NOVICE, StartUnlocked: {}, UnlockWithCompletion: "
                                "true, UnlockWithCoins: false, MapParts: [Part_{}]}}",
                                n <= 5, n));
        }
        Provide("scenes/LoadingParts", "- {name: Loading}");
        Provide("scenes/NoInternetPopup", "- {name: Popup}");
        Build(R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: FromResources,
   WorldLevelNumbers: [{Min: 1, Max: 6}]}, LevelDataManager: {}}
- {name: Dialogs, DialogManager: {}}
)");
        // The list is static and outlives a test, so names left over from an earlier one would
        // spoil the comparisons.
        LoadingMultipleScenes::m_SceneNamesPendingLoad.clear();
    }
    LevelDataManager& Manager() { return *LevelDataManager::instance; }
    // Copies the names into a vector in their queue order, which lets a test check that the map
    // part comes before the level's own scene.
    std::vector<std::string> Queued() const {
        return {LoadingMultipleScenes::m_SceneNamesPendingLoad.begin(),
                LoadingMultipleScenes::m_SceneNamesPendingLoad.end()};
    }
};

TEST_F(LevelLoadingTest, TheNextLevelIsSelectedBeforeItsScenesAreListed) {
    GameManager::Instance->Levels().SetSelected(2);
    Manager().LoadNextLevel();
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 3);
    // Had the scenes been listed before the selection moved on, the queue would hold Part_2 and
    // Level_2.
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Part_3", "Level_3"}));
}

TEST_F(LevelLoadingTest, OfflineOnlyTheFreeLevelsLoadAndTheReturnOfTheInternetIsCounted) {
    Installation::Override("network", "offline");
    GameManager::Instance->Levels().SetSelected(3);
    Manager().LoadCurrentSelectedLevel();
    EXPECT_EQ(Queued().size(), 2u) << "level 3 of 3 free ones";

    // Nothing has taken the two names of level 3 off the queue. Without this the check for an
    // empty queue below would fail whatever RestartLevel did.
    LoadingMultipleScenes::m_SceneNamesPendingLoad.clear();
    GameManager::Instance->Levels().SetSelected(4);
    Manager().RestartLevel();
    EXPECT_TRUE(Queued().empty());
    EXPECT_TRUE(VeskGameConstants::noInternetPopupShown);

    Installation::Override("network", "online");
    // The same call that was refused offline now queues level 4, and it also takes back the popup
    // flag.
    Manager().RestartLevel();
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Part_4", "Level_4"}));
    EXPECT_FALSE(VeskGameConstants::noInternetPopupShown);
}

TEST_F(LevelLoadingTest, TheNextLogicalLevelIsTheOneAfterTheFrontierOrTheFrontierAgain) {
    // The selection is far from the frontier on purpose: the result is 5 and not 2, so it follows
    // from the unlocked levels and not from the selected one.
    GameManager::Instance->Levels().SetSelected(1);
    Manager().LoadNextLogicalLevel();
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 5) << "level 6 is locked, so the frontier replays";
    EXPECT_EQ(Queued(), (std::vector<std::string>{"Part_5", "Level_5"}));
}

}  // namespace
}  // namespace kerbside
