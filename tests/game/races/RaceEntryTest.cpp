#include "engine/platform/Installation.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameManager.h"
#include "game/races/RaceTiles.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped race screen over the game manager with its three worlds, and a wallet of 1000 coins.
class RaceEntryTest : public SceneTest {
protected:
    RaceEntryTest() {
        Provide("scenes/LoadingParts", "- {name: Loading}");
        Provide("scenes/NoInternetPopup", "- {name: Popup}");
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- {name: Game, LevelDataManager: {},
   GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 3, LevelSetupMode: FromResources,
                 WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}, {Min: 152, Max: 159}]}}
)");
        Step();
        ScoreManager::SetCoinBalance(1000);
        Scenes::Load("Races", LoadMode::Additive);
        Step(2);
    }
    ~RaceEntryTest() override { Installation::Override("network", "online"); }
    RaceModeButton& Tile() { return *Named("Skilled").Get<RaceModeButton>(); }
    static bool Loaded(std::string_view scene) { return Scenes::IsLoaded(std::string(scene)); }
};

// The fee is taken as the race starts; when the connection is gone before the race can load, the matchmaking calls
// the race off and gives the fee back.
TEST_F(RaceEntryTest, ARaceThatCannotLoadGivesTheFeeBack) {
    Tile().CoinsToEnter();
    Step(2);
    ASSERT_TRUE(Loaded("RaceIntro"));
    EXPECT_LT(ScoreManager::GetCoinBalance(), 1000);
    Installation::Override("network", "offline");
    StepSeconds(5);
    EXPECT_TRUE(Loaded("Races"));
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 1000);
}

// A tile made while the academy is selected clamps its race to an academy level, which is no race: it takes nothing
// and starts nothing.
TEST_F(RaceEntryTest, ATileWithoutARaceLevelTakesNoCoins) {
    RaceMenu::SelectAcademy();
    Build("- {name: Lone, RaceModeButton: {Mode: SKILLED}}", LoadMode::Additive);
    ASSERT_EQ(Named("Lone").Get<RaceModeButton>()->CurrentLevelNumber(), 150);
    Named("Lone").Get<RaceModeButton>()->CoinsToEnter();
    Step(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 1000);
    EXPECT_FALSE(Loaded("RaceIntro"));
}

}  // namespace
}  // namespace kerbside
