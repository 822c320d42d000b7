/*
 * Runs the shipped level and world data through real button prefabs, from building the grid and
 * tapping tiles to winning, restarting and drawing. Scene texts place buttons on named points, and
 * the fixture turns a tile number into a screen position for taps and colour samples. Progress
 * travels through Prefs: a test changes state, restarts, builds the same scene again and expects
 * to find it there. Tiles are created over more than one frame, so tests step before they touch
 * the grid.
 */
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Pointing.h"
#include "game/gamestructure/GameHelper.h"
#include "game/gamestructure/buttons/CreateGameItemButtons.h"
#include "game/levels/AcademyLevel.h"

namespace kerbside {
namespace {

// Sets the wrap of the points below. The expected position of tile 7 in the first test depends on
// it.
constexpr int Columns = 8;
// Must agree with the range 1 to 150 in WorldLevelNumbers, which is written out as literals in the
// scene texts: there is one point for each lesson.
constexpr int AcademyLevels = 150;

/// The shipped worlds and lessons, and a grid of their buttons in eight columns, 150 canvas units apart.
std::string MenuScene() {
    std::string points, references;
    for (int i = 0; i < AcademyLevels; ++i) {
        // Index 0 lands at (-525, 250). Lesson 7 has index 6 and lands at (-525 + 900, 250) =
        // (375, 250), while index 8 wraps to (-525, 100).
        points += fmt::format("        - {{name: P{}, UiRect: {{anchoredPosition: [{}, {}]}}}}\n", i,
                              -525 + 150 * (i % Columns), 250 - 150 * (i / Columns));
        // Paths are relative to the Grid object, hence the step up to its sibling Points. The
        // comma goes before each entry except the first.
        references += fmt::format("{}../Points/P{}", i ? ", " : "", i);
    }
    // Literal braces are doubled because this is a format string. The first placeholder sits
    // directly before the Grid line since the point lines bring their own indentation and final
    // line break.
    return fmt::format(R"(
- name: Game
  GameManager: {{WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{{Min: 1, Max: 150}}, {{Min: 151, Max: 151}}]}}
- name: Canvas
  Canvas: {{referenceResolution: [1280, 720]}}
  children:
    - name: Backdrop
      UiRect: {{anchorMin: [0, 0], anchorMax: [1, 1]}}
      Image: {{color: "#F2F4F7"}}
    - name: Points
      UiRect: {{}}
      children:
{}    - name: Grid
      UiRect: {{}}
      CreateLevelButtons: {{Prefab: "res:ui/gameitems/LevelButton", ClickUnlockedSceneToLoad: "", SelectionMode: Select,
                           positionPoints: [{}]}}
)",
                       points, references);
}

/// The two worlds as cards, and the player's coins.
constexpr std::string_view WorldScene = R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
- name: Canvas
  Canvas: {referenceResolution: [1280, 720]}
  children:
    - {name: Backdrop, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, Image: {color: "#F2F4F7"}}
    - name: Points
      UiRect: {}
      children:
        - {name: Academy, UiRect: {anchoredPosition: [-180, 0]}}
        - {name: FreeDrive, UiRect: {anchoredPosition: [180, 0]}}
    - name: Worlds
      UiRect: {}
      CreateWorldButtons: {Prefab: "res:ui/gameitems/WorldButton", ClickUnlockedSceneToLoad: "",
                           positionPoints: [../Points/Academy, ../Points/FreeDrive]}
    - {name: Wallet, from: ui/gameitems/CoinCounter, UiRect: {anchorMin: [1, 1], anchorMax: [1, 1],
                                                            anchoredPosition: [-130, -50]}}
)";

class LevelGridTest : public PointingTest {
protected:
    void Open() {
        Build(MenuScene());
        // The build makes only the first batch of tiles and the rest come at the end of a frame,
        // so a tap right after Build could miss its tile.
        Step(2);
    }
    GameManager& Game() { return *GameManager::Instance; }
    // Counts children from 1, so number is a position in the grid. It equals the level number only
    // because the first world starts at level 1; in the world chooser it is the card's place.
    Object& Tile(int number, std::string_view grid = "Canvas/Grid") { return Named(grid).Child(number - 1); }
    Vec2 CentreOfTile(int number, std::string_view grid = "Canvas/Grid") {
        const std::array<Vec2, 4> corners = Tile(number, grid).Get<UiRect>()->ScreenCorners();
        // Corners 0 and 2 lie diagonally opposite, so their average is the centre.
        return (corners[0] + corners[2]) * 0.5f;
    }
    // IsActive also takes the parents into account, unlike the object's own flag. The part must
    // exist in the tile, as the found object is used directly.
    bool Shows(int number, std::string_view part) { return Tile(number).FindDescendant(part)->IsActive(); }
};

TEST_F(LevelGridTest, TheShippedAcademyOpensOnlyItsFirstLessonAndEveryLessonIsInItsGrade) {
    Build(MenuScene());
    EXPECT_EQ(Named("Canvas/Grid").ChildCount(), 25);  // the rest follow at the end of the frame
    Step();
    ASSERT_EQ(Named("Canvas/Grid").ChildCount(), AcademyLevels);
    const LevelGameItemManager& academy = Game().Levels();
    for (const auto& level : academy.Items()) {
        // The levels are held by their base type, and the cast shows that the resources really
        // gave academy lessons. The assertion stops the test before a null lesson is used.
        const auto* lesson = dynamic_cast<const AcademyLevel*>(level.get());
        ASSERT_NE(lesson, nullptr) << level->Number;
        // Integer division gives 25 lessons to a grade: 1 to 25 give 0, 26 gives 1 and 150 gives
        // 5. The Difficulty values must therefore stay in ascending order.
        EXPECT_EQ(static_cast<int>(lesson->Difficulty), (level->Number - 1) / 25) << level->Number;
        EXPECT_EQ(level->IsUnlocked, level->Number == 1) << level->Number;
        EXPECT_FALSE(level->UnlockWithCoins);
        EXPECT_EQ(level->UnlockWithCompletion, level->Number != 1);
        // Downtown with the land and the day's light comes first; a lesson may add its district and weather.
        ASSERT_FALSE(lesson->MapParts().empty()) << level->Number;
        EXPECT_EQ(lesson->MapParts().front(), "Roadsign_City_Common") << level->Number;
    }
    EXPECT_EQ(Game().Worlds().Items().size(), 2u);
    // The second world's levels can be reached while the first world is current, and their numbers
    // go on from the academy's instead of starting again at 1.
    EXPECT_EQ(Game().Worlds().GetItem(2)->SharedLevels()->Items().front()->Number, 151);
    EXPECT_EQ(Tile(7).Get<UiRect>()->AnchoredPosition(), Vec2(375, 250));
    EXPECT_FALSE(Shows(1, "Lock"));
    EXPECT_TRUE(Shows(2, "Lock"));
}

TEST_F(LevelGridTest, TapsSelectOpenLessonsAndAWinOpensTheNextAcrossARestart) {
    Open();
    Tap(CentreOfTile(2));  // a locked lesson, not for sale, is only selected
    EXPECT_EQ(Game().Levels().Selected()->Number, 2);
    EXPECT_FALSE(Game().Levels().GetItem(2)->IsUnlocked);
    // The win recorded below goes to the selected level, so lesson 1 must be selected again first.
    Tap(CentreOfTile(1));
    ASSERT_EQ(Game().Levels().Selected()->Number, 1);

    // Winning lesson 1 with two stars, as the level hub records it.
    Level& first = *Game().Levels().GetItem(1);
    // Each star is one bit: star 1 gives 0b01 and star 2 adds 0b10, which is the 3 expected under
    // "P0.L1.SW".
    first.StarWon(1, true);
    first.StarWon(2, true);
    first.UpdatePlayerPrefs();
    Player& player = *Game().GetPlayer();
    player.GetCounter("Stars").Increase(2);
    player.UpdatePlayerPrefs();
    // Opens the next lesson and stores that itself; the stars and the counter were written by the
    // explicit calls above.
    GameHelper::ProcessCurrentLevelComplete();
    EXPECT_EQ(Prefs::GetInt("P0.L1.SW"), 3);
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsU"), 1);
    EXPECT_EQ(Prefs::GetInt("P0.CI.Stars"), 2);

    Tap(CentreOfTile(2));
    EXPECT_EQ(Game().Levels().Selected()->Number, 2);
    EXPECT_EQ(Prefs::GetInt("P0.SelectedLevel"), 2);
    EXPECT_TRUE(Shows(2, "Highlight"));
    EXPECT_FALSE(Shows(1, "Highlight"));

    // Only what reached Prefs survives this. The references first and player belong to the old
    // scene, so the checks afterwards fetch everything anew through Game().
    Restart();
    Open();
    EXPECT_EQ(Game().Levels().Selected()->Number, 2);
    EXPECT_EQ(Game().GetPlayer()->GetCounter("Stars").IntAmount(), 2);
    EXPECT_TRUE(Shows(1, "Star1Won") && Shows(1, "Star2Won") && Shows(1, "Star3NotWon"));
    EXPECT_FALSE(Shows(1, "Star3Won"));
    // Opened by the win while no tile showed it, lesson 2 plays its unlock once when its tile first appears.
    EXPECT_FALSE(Shows(2, "Lock"));
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsUAS"), 1);
    EXPECT_TRUE(Shows(3, "Lock"));
}

TEST_F(LevelGridTest, TheGridShowsLocksAndStars) {
    Open();
    Level& first = *Game().Levels().GetItem(1);
    // Stars 1 and 3 are won and star 2 is not, so a won and a missed star sit side by side for the
    // colour samples.
    first.SetStarsWon(0b101);
    Level& second = *Game().Levels().GetItem(2);
    // Both flags are set so that the tile appears plainly open, without an unlock animation still
    // to be played in the picture.
    second.IsUnlocked = second.IsUnlockedAnimationShown = true;
    Tap(CentreOfTile(2));  // a change of selection redraws every tile
    // The size equals the canvas reference resolution, so one canvas unit is one pixel and the
    // offsets below can be added to screen positions.
    const Picture picture = Draw(1280, 720);
    // Kept for looking at: the grid as a player sees it.
    std::ofstream(testing::TempDir() + "level_grid.png", std::ios::binary) << picture.EncodePng();

    const Color openFace = At(picture, CentreOfTile(1) + Vec2(-40, 0));
    const Color lockedFace = At(picture, CentreOfTile(3) + Vec2(-40, 0));
    EXPECT_GT(openFace.r, 0.9f);
    EXPECT_LT(lockedFace.r, 0.3f);
    // The first star is sampled 44 units left of the centre and the second 10, a spacing of 34. A
    // won star is high in red and low in blue; a missed one is recognised by its high blue.
    const Color wonStar = At(picture, CentreOfTile(1) + Vec2(-34 - 10, -64 + 34));
    const Color missedStar = At(picture, CentreOfTile(1) + Vec2(-10, -64 + 34));
    EXPECT_GT(wonStar.r, 0.9f);
    EXPECT_LT(wonStar.b, 0.3f);
    EXPECT_GT(missedStar.b, 0.8f);
}

TEST_F(LevelGridTest, TheWorldChooserShowsFreeDriveLockedWithItsPriceAndTheCoins) {
    Build(WorldScene);
    // 1500 coins stay below the price of 2000, so the card is shown both locked and out of reach.
    Game().GetPlayer()->SetCoins(1500);
    Step(2);
    Object& freeDrive = Named("Canvas/Worlds").Child(1);
    EXPECT_TRUE(freeDrive.FindDescendant("Lock")->IsActive());
    EXPECT_EQ(freeDrive.FindDescendant("ValueToUnlockAmount")->Get<Text>()->GetText(), "x2000");
    EXPECT_EQ(Named("Canvas/Wallet/Amount").Get<Text>()->GetText(), "1500");
    const Picture picture = Draw(1280, 720);
    std::ofstream(testing::TempDir() + "world_chooser.png", std::ios::binary) << picture.EncodePng();
    EXPECT_LT(At(picture, CentreOfTile(2, "Canvas/Worlds") + Vec2(0, 40)).r, 0.3f);  // the locked card is dark
}

TEST_F(LevelGridTest, ChoosingAnOpenWorldMakesItsLevelsCurrentAndSurvivesARestart) {
    Build(WorldScene);
    World& freeDrive = *Game().Worlds().GetItem(2);
    freeDrive.IsUnlocked = freeDrive.IsUnlockedAnimationShown = true;
    // Writes the unlocked flag to Prefs. Without it the world would be open in this run only, and
    // the choice could not be relied on after the restart.
    freeDrive.UpdatePlayerPrefs();
    Step(2);
    Tap(CentreOfTile(2, "Canvas/Worlds"));
    EXPECT_EQ(Game().Worlds().Selected()->Number, 2);
    // Levels() now answers with the chosen world's set, whose first and selected level is 151.
    EXPECT_EQ(Game().Levels().Selected()->Number, 151);
    EXPECT_EQ(Prefs::GetInt("P0.SelectedWorld"), 2);
    EXPECT_EQ(Prefs::GetInt("P0.W2.IsU"), 1);

    Restart();
    // The same text is built without touching any flag, so the selected world can come only from
    // Prefs.
    Build(WorldScene);
    EXPECT_EQ(Game().Worlds().Selected()->Number, 2);
    EXPECT_EQ(Game().Levels().Items().front()->Number, 151);
}

}  // namespace
}  // namespace kerbside
