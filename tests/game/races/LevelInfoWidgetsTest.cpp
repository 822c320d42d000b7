#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The game manager with the shipped worlds: the academy, free drive and the races.
class LevelInfoWidgetsTest : public SceneTest {
protected:
    LevelInfoWidgetsTest() {
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 3, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}, {Min: 152, Max: 159}]}
)");
        Step();
    }
    std::string Shown(std::string_view widget) {
        const std::string name = "Label" + std::to_string(++labels);
        Build(fmt::format("- {{name: {}, Text: {{text: \"\"}}, {}: {{}}}}", name, widget), LoadMode::Additive);
        return Named(name).Get<Text>()->GetText();
    }
    int labels = 0;
};

// The level's place counts from the game mode's first level, whichever world the level is in; the reward reads its
// coin target.
TEST_F(LevelInfoWidgetsTest, TheLevelNumberCountsFromTheModesFirstLevel) {
    GameManager::Instance->Levels().SetSelected(1);
    EXPECT_EQ(Shown("ShowSelectedLevelNumberForSelectedWorld"), "1");
    GameManager::Instance->Levels().SetSelected(7);
    EXPECT_EQ(Shown("ShowSelectedLevelNumberForSelectedWorld"), "7");
    EXPECT_EQ(Shown("ShowLevelRewardValue"),
              "Coin " + std::to_string(GameManager::Instance->Levels().Selected()->CoinTarget));
}

TEST_F(LevelInfoWidgetsTest, EachStarWonShowsItsObject) {
    for (int stars = 0; stars <= 3; ++stars) {
        VeskGameConstants::currentStarCount = stars;
        Build(
            "- {name: Stars, EnableOnStarWon: {star1: ./A, star2: ./B, star3: ./C},"
            "   children: [{name: A}, {name: B}, {name: C}]}");
        EXPECT_EQ(Named("A").IsActiveSelf(), stars >= 1) << stars;
        EXPECT_EQ(Named("B").IsActiveSelf(), stars >= 2) << stars;
        EXPECT_EQ(Named("C").IsActiveSelf(), stars >= 3) << stars;
    }
}

}  // namespace
}  // namespace kerbside
