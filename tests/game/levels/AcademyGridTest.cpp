/*
 * Saved progress is set up on a 150-lesson academy, and the tests then check what the level select
 * scene and the grade tiles show and what a tap on them does. The constructor builds the game
 * objects and stores the progress before a test loads a scene, because the tiles are drawn from
 * that state. Scenes and menus are added with LoadMode::Additive so that the Game object stays
 * alive beside them. Most checks wait some frames after loading, and Shoot also writes pictures to
 * /tmp for looking at by eye.
 */
#include <fstream>

#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"
#include "engine/ui/controls/Toggle.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyGrid.h"
#include "game/levels/LevelDataManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

/// The shipped academy with lesson 1 won with three stars, lesson 2 with one, and lesson 3 open, as saved progress.
class AcademyGridTest : public PointingTest {
protected:
    AcademyGridTest() {
        Provide("scenes/LoadingParts", "- {name: LoadingScreen}");  // the level loader's own screen
        Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
)");
        LevelGameItemManager& levels = GameManager::Instance->Levels();
        // Stars are a bit mask with one bit per star: 0b111 is all three, while 0b001 is the first
        // alone, so lesson 2 shows Star1Won beside Star2NotWon.
        levels.GetItem(1)->SetStarsWon(0b111);
        levels.GetItem(2)->SetStarsWon(0b001);
        for (int n = 1; n <= 3; ++n) {
            // Both flags are set before UpdatePlayerPrefs is called, so that the stored progress
            // includes them along with the stars given above.
            levels.GetItem(n)->IsUnlocked = levels.GetItem(n)->IsUnlockedAnimationShown = true;
            levels.GetItem(n)->UpdatePlayerPrefs();
        }
    }
    // Lessons count from 1 and children from 0, so lesson 27 is child 26.
    Object& Tile(int number) { return Named("Screen/Lessons/Content/Tiles").Child(number - 1); }
    bool Shows(int number, std::string_view part) { return Tile(number).FindDescendant(part)->IsActive(); }
    Vec2 CentreOfTile(int number) {
        const std::array<Vec2, 4> corners = Tile(number).Get<UiRect>()->ScreenCorners();
        // Corners 0 and 2 lie diagonally opposite, so their midpoint is the centre of the tile.
        return (corners[0] + corners[2]) * 0.5f;
    }
    void Shoot(const std::string& name) {
        for (auto [width, height] : {std::pair{1280, 720}, std::pair{960, 720}}) {
            const Picture picture = Draw(width, height);
            std::ofstream(fmt::format("/tmp/{}_{}x{}.png", name, width, height), std::ios::binary)
                << picture.EncodePng();
        }
        // Draws once more at the wide size, so that tile corners and taps worked out after a Shoot
        // do not refer to the 960 by 720 layout.
        Draw(1280, 720);
    }
};

TEST_F(AcademyGridTest, ShowsStoredStarsAndLocksAndATapLoadsAnOpenLesson) {
    Scenes::Load("Academy_LevelSelect", LoadMode::Additive);
    Step(3);
    // The first world runs from level 1 to 150, and each of its levels gets a tile. The single
    // level of the second world, 151, gets none.
    ASSERT_EQ(Named("Screen/Lessons/Content/Tiles").ChildCount(), 150);
    EXPECT_TRUE(Shows(1, "Star3Won"));
    EXPECT_TRUE(Shows(2, "Star1Won") && Shows(2, "Star2NotWon"));
    EXPECT_FALSE(Shows(3, "Lock"));
    EXPECT_TRUE(Shows(3, "Glow"));  // the next lesson to play
    EXPECT_FALSE(Shows(2, "Glow"));
    EXPECT_TRUE(Shows(4, "Lock"));
    EXPECT_EQ(Tile(27).FindDescendant("Number")->Get<Text>()->GetText(), "27");
    StepSeconds(1);
    Shoot("level_grid");

    Tap(CentreOfTile(4));  // locked: nothing loads
    // The value still names Level_1 after the tap on lesson 4. The next tap, on the open lesson 3,
    // changes it to Level_3, which shows that the taps do reach the tiles.
    EXPECT_EQ(VeskGameConstants::LevelSceneToLoad, "Level_1");
    Tap(CentreOfTile(3));
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 3);
    EXPECT_EQ(VeskGameConstants::LevelSceneToLoad, "Level_3");
    EXPECT_EQ(Prefs::GetInt("novice_played"), 1);
    EXPECT_EQ(Prefs::GetInt("academy_played"), 1);
}

TEST_F(AcademyGridTest, ANewPlayersFirstLessonIsWhollyInView) {
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    levels.GetItem(1)->SetStarsWon(0);
    // Locks lessons 2 and 3 again, which the constructor had opened. Lesson 1 is then the one left
    // to play and carries the glow.
    for (int n = 2; n <= 3; ++n) {
        levels.GetItem(n)->IsUnlocked = false;
        levels.GetItem(n)->UpdatePlayerPrefs();
    }
    Scenes::Load("Academy_LevelSelect", LoadMode::Additive);
    Step(3);
    StepSeconds(2);
    EXPECT_TRUE(Shows(1, "Glow"));
    // Corner 0 is on the left edge, so an x of 0 or more means that the tile is not cut off at the
    // left of the screen.
    EXPECT_GE(Tile(1).Get<UiRect>()->ScreenCorners()[0].x, 0.f);
}

TEST_F(AcademyGridTest, ABulletGlidesToItsGradeAndLightsAlone) {
    Scenes::Load("Academy_LevelSelect", LoadMode::Additive);
    Step(3);
    const float before = The<UiRect>("Screen/Lessons/Content").AnchoredPosition().x;
    Tap("Screen/Bullets/Proficient");
    // The index counts from 0 and a grade has 25 lessons. Three grades come before Proficient, so
    // its first lesson is 76, at index 75. The index changes with the tap itself, while the
    // content takes time to glide there, hence the two seconds before its position is read.
    EXPECT_EQ(GridScroller::instance->currentIndex(), 75);
    StepSeconds(2);
    // Going on to later lessons moves the content to the left, so its x falls.
    EXPECT_LT(The<UiRect>("Screen/Lessons/Content").AnchoredPosition().x, before - 1000);
    for (std::string_view bullet : {"Novice", "Skilled", "Seasoned", "Proficient", "Advanced", "Expert"})
        EXPECT_EQ(The<Toggle>(fmt::format("Screen/Bullets/{}", bullet)).IsOn(), bullet == "Proficient") << bullet;
    Shoot("level_grid_proficient");
}

TEST_F(AcademyGridTest, GradeTilesShowStarsOfTheirLessonsAndWhatOpensThem) {
    Build(R"(
- name: Menu
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - {name: Backdrop, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, Image: {color: "#1E2633"}}
    - {name: Novice, from: results/GradeTile, UiRect: {anchoredPosition: [-300, 0]},
       AcademyDifficultyButton: {Adifficulty: NOVICE}}
    - {name: Skilled, from: results/GradeTile, UiRect: {anchoredPosition: [0, 0]},
       AcademyDifficultyButton: {Adifficulty: SKILLED}}
    - {name: Seasoned, from: results/GradeTile, UiRect: {anchoredPosition: [300, 0]},
       AcademyDifficultyButton: {Adifficulty: SEASONED}}
)",
          LoadMode::Additive);
    Step();
    // Lesson 1 gives three stars and lesson 2 gives one, which makes 4, out of 25 lessons with 3
    // stars each, which makes 75. The bar below is filled by the same fraction.
    EXPECT_EQ(The<Text>("Menu/Novice/Progress/Stars").GetText(), "4/75");
    EXPECT_NEAR(The<Image>("Menu/Novice/Progress/Bar/Fill").FillAmount(), 4.f / 75, 1e-6);
    EXPECT_FALSE(Named("Menu/Novice/Lock").IsActive());
    EXPECT_TRUE(Named("Menu/Skilled/Lock").IsActive());
    EXPECT_EQ(The<Text>("Menu/Skilled/Lock/Text").GetText(), "Finish Novice, lesson 25");
    EXPECT_EQ(The<Text>("Menu/Seasoned/Lock/Text").GetText(), "Finish Skilled, lesson 50");
    Shoot("grade_tiles");
    Tap("Menu/Skilled");  // locked: stays
    // The pref is read with its default of 0, so a locked tile must leave no trace of the tap. The
    // open Novice tile sets its own key to 1 and then loads the level select scene, which takes
    // further frames.
    EXPECT_EQ(Prefs::GetInt("skilled_tap"), 0);
    Tap("Menu/Novice");
    EXPECT_EQ(Prefs::GetInt("novice_tap"), 1);
    Step(2);
    EXPECT_TRUE(Scenes::IsLoaded("Academy_LevelSelect"));
}

}  // namespace
}  // namespace kerbside
