/*
 * Exercises the older chapter, level and daily reward screens in their shipped scenes, along with
 * the tiles and the pager they are built from. A test usually puts its starting state into
 * preferences, data files or static flags, opens the scene, and then calls the screen's methods
 * directly. That order matters, because the screens take up the stored state as they open. Results
 * are read from the objects in the scene, the preferences and the list of opened links.
 */
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/rewards/dormant/DailyRewards.h"
#include "game/rewards/older/ChapterSelect.h"
#include "game/rewards/older/LevelSelect.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The older screens' test scenes as shipped.
class OlderScreensTest : public SceneTest {
protected:
    // Replaces whatever scene is loaded, then steps two frames so the new objects have started
    // before a test looks at them.
    void Open(const std::string& scene) {
        Scenes::Load(scene);
        Step(2);
    }
    // A small but valid picture file, for tests that need one that can be decoded.
    static std::string Png() { return Picture::Filled(4, 4, Color{1, 0.5f, 0, 1}).EncodePng(); }
};

TEST_F(OlderScreensTest, PromotionTilesOpenOnlyWebAndStoreAddresses) {
    Open("ChapterSelect");
    ChapterSelect& screen = *ChapterSelect::_inst;
    const size_t before = Links::Opened().size();
    const std::pair<const char*, bool> cases[] = {{"https://example.com/game", true},
                                                  {"market://details?id=com.example", true},
                                                  {"file:///etc/passwd", false},
                                                  {"javascript:alert(1)", false},
                                                  {"; rm -rf ~", false}};
    // Counts the links expected so far. It rises for the first two addresses and then stands
    // still, so a refused address that opened anyway would show at once, under its own name.
    size_t opened = before;
    for (const auto& [address, opens] : cases) {
        Prefs::SetString("also_play_click_url_2", address);
        screen.PromoClick(2);
        if (opens) ++opened;
        EXPECT_EQ(Links::Opened().size(), opened) << address;
    }
    screen.PromoClick(7);  // no such tile
    EXPECT_EQ(Links::Opened().size(), opened);
}

TEST_F(OlderScreensTest, EachPromotionPictureIsTakenOnItsOwn) {
    // The broken file must not spoil the valid one. Two files are present and the count is 1, so
    // each is judged separately.
    ASSERT_TRUE(DataFiles::Write("alsoPlayImg_3.alsoplay", Png()));
    ASSERT_TRUE(DataFiles::Write("alsoPlayImg_6.alsoplay", "not a picture"));
    Open("ChapterSelect");
    EXPECT_EQ(ChapterSelect::_inst->ShowPromotionPictures(), 1);
}

TEST_F(OlderScreensTest, ALevelStartsByTheTrailingDigitsOfItsName) {
    Build(R"(
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
  LevelDataManager: {}
)");
    // This load is not additive, yet the test goes on using GameManager::Instance, so the manager
    // has to outlive the change of scene.
    Open("LevelSelect");
    LevelSelect& screen = The<LevelSelect>();
    GameManager::Instance->Levels().SetSelected(1);
    screen.StartLevel("Tile");  // no number: the tile stays as it is
    // Waits longer than the 0.2 seconds that suffice for a real start below, so a delayed start of
    // the wrong level would be noticed.
    StepSeconds(0.5f);
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 1);
    // The digits at the end choose the lesson, so Level_2 selects 2.
    screen.StartLevel("Level_2");
    StepSeconds(0.2f);
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 2);
}

TEST_F(OlderScreensTest, ThePagerClampsTheStoredPageAndRecoversFromACutSlide) {
    Prefs::SetInt("status", 7);             // kept by an install with more pages
    // The flag is static and survives the scene. Unless opening the screen sets it again, the
    // pager would ignore every press from here on.
    LevelSelectionAnim::canSwitch = false;  // a slide cut off when the screen last closed
    Open("LevelSelect");
    LevelSelectionAnim& pager = The<LevelSelectionAnim>();
    // The stored 7 is brought down to 1, and one press to the left then leads to page 0.
    EXPECT_EQ(pager.currentPanel, 1);
    StepSeconds(0.5f);
    pager.Leftbutton();
    pager.Leftbutton();  // within the slide: ignored, though the page asked for moves on
    EXPECT_EQ(pager.currentPanel, 0);
    EXPECT_EQ(pager.panelNum, 0);
}

TEST_F(OlderScreensTest, ACalendarDayWithoutItsUnitShowsAndPaysNothing) {
    // Both flags are set before the scene opens, since the calendar is meant to find them as it
    // starts.
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = true;
    DailyRewardsInterface::openedForTesting = true;
    Open("DailyReward");
    DailyRewardsInterface& calendar = The<DailyRewardsInterface>();
    EXPECT_EQ(calendar.rewardValues[0]->GetText(), "60");
    EXPECT_EQ(The<Image>("DailyReward/Page/Grid/D2/Picture").GetSprite(), DailyRewards::instance->GetReward(2)->sprite);
    // The text is spoiled only after the screen has shown its 60, so this tests the claim and not
    // the display.
    calendar.rewardStrings[0] = "100";  // no unit and no colon
    DailyRewards::instance->ClaimPrize();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    // The day counts as claimed although nothing was paid, so a malformed reward cannot hold the
    // calendar on the same day.
    EXPECT_EQ(Prefs::GetInt("currentDay"), 1);
    DailyRewards::instance->ClaimPrize();  // the same day again
    EXPECT_EQ(Prefs::GetInt("currentDay"), 1);

    VeskGameConstants::isRewardedScreenOpen = true;
    calendar.CloseDailyRewards();
    // Closing must clear all three flags; a single one left set fails the check.
    EXPECT_FALSE(VeskGameConstants::isRewardedScreenOpen || VeskGameConstants::DailyRewardOpen ||
                 VeskGameConstants::ShowingDailyRewardsFromFreeGift);
}

TEST_F(OlderScreensTest, EachUnlockFamilyStoresItsKeyCongratulatesAndDrivesToItsOwnList) {
    // One row of the table below: the two methods to call, the preference the first one sets, the
    // panel it shows, and the scene the second one loads. Rows are filled by position, so the
    // order of the fields matters.
    struct Family {
        void (ChapterSelect::*unlock)();
        void (ChapterSelect::*driveNow)();
        const char* key;
        const char* congrats;
        const char* list;
    };
    const Family families[] = {
        {&ChapterSelect::ChallengeUnlockedNowUnlocked, &ChapterSelect::ChallengeDriveNowCongrats,
         "IsChallengesUnlocked", "ChapterSelect/ChallengesCongrats", "LevelSelect_missions"},
        {&ChapterSelect::ChallengeUnlockedNowUnlockedNight, &ChapterSelect::ChallengeDriveNowCongratsNight,
         "IsNightUnlocked", "ChapterSelect/NightCongrats", "LevelSelect_night"},
        {&ChapterSelect::SeasonsUnlockedNowUnlocked, &ChapterSelect::SeasonsDriveNowCongrats, "IsSeasonsUnlocked",
         "ChapterSelect/SeasonsCongrats", "LevelSelect_Seasons"}};
    for (const Family& family : families) {
        // Each family starts on a newly opened screen, because the previous round ended in a level
        // list.
        Open("ChapterSelect");
        ChapterSelect& screen = *ChapterSelect::_inst;
        (screen.*family.unlock)();
        EXPECT_EQ(Prefs::GetInt(family.key), 1) << family.key;
        EXPECT_TRUE(Named(family.congrats).IsActive()) << family.key;
        (screen.*family.driveNow)();
        Step(2);
        EXPECT_TRUE(Scenes::IsLoaded(family.list)) << family.list;
        // Drops the pointer to the screen just left, so the next round can only work with the one
        // it opens itself.
        ChapterSelect::_inst = nullptr;
    }
}

TEST_F(OlderScreensTest, TheChapterScreensCharacterSmilesInTheLocationQuestion) {
    Open("ChapterSelect");
    ChapterSelect& screen = *ChapterSelect::_inst;
    // Checked first because two empty pictures would compare equal and let the last line pass
    // without any face at all.
    ASSERT_TRUE(screen.happyFace);
    EXPECT_EQ(screen.happyFace->pixelsPerUnit, 100);
    EXPECT_EQ(The<Image>("ChapterSelect/Permission/Box/Face").GetSprite(), screen.happyFace);
}

TEST_F(OlderScreensTest, ALevelTileFillsAStarPictureForEachStarWonAndLocksWithoutAValue) {
    // Stars are stored as bits, one for each: 3 is 0b011, which fills S1 and S2 and leaves S3
    // empty. Lesson 3 gets no value here and is therefore locked, while lesson 1 has none either
    // and stays open.
    Prefs::SetInt("Level2", 3);  // two stars
    Open("LevelSelect");
    const Asset<Sprite> won = The<SelectLevelButtons>("LevelSelect/Page1/2").star;
    // Without this, a missing star picture could equal an empty tile picture and the checks below
    // would prove nothing.
    ASSERT_TRUE(won);
    EXPECT_EQ(The<Image>("LevelSelect/Page1/2/Stars/S1").GetSprite(), won);
    EXPECT_EQ(The<Image>("LevelSelect/Page1/2/Stars/S2").GetSprite(), won);
    EXPECT_NE(The<Image>("LevelSelect/Page1/2/Stars/S3").GetSprite(), won);
    EXPECT_TRUE(The<Button>("LevelSelect/Page1/1").Interactable());  // the first is never locked
    EXPECT_FALSE(The<Button>("LevelSelect/Page1/3").Interactable());
    EXPECT_TRUE(Named("LevelSelect/Page1/3/Lock").IsActive());
    EXPECT_TRUE(The<Image>("LevelSelect/FreeDrive/Garage/Car").GetSprite());
}

TEST_F(OlderScreensTest, AnOlderTileTakesTheNumberAfterItsLettersAndShowsItsStarsOrItsLock) {
    const std::pair<const char*, std::optional<int>> names[] = {
        {"Level_3_2", 3}, {"12", 12}, {"Tile", std::nullopt}, {"Level_", std::nullopt}, {"Level40000", std::nullopt}};
    // The first run of digits counts here, so Level_3_2 gives 3, not the 2 at its end. Names
    // without digits give no number, and neither does Level40000, although its digits would fit an
    // int.
    for (const auto& [name, number] : names) EXPECT_EQ(LevelStatus::NumberOf(name), number) << name;

    Build(R"(
- name: Level_4
  UiRect: {}
  Image: {}
  Button: {}
  LevelStatus: {stars: 2, star: [./S1, ./S2, ./S3], StarON: {texture: art/older/StarON}, StarOff: {texture: art/older/StarOff}}
  children:
    - {name: lock, UiRect: {}}
    - {name: S1, active: false, UiRect: {}, Image: {}}
    - {name: S2, active: false, UiRect: {}, Image: {}}
    - {name: S3, active: false, UiRect: {}, Image: {}}
)");
    LevelStatus& tile = The<LevelStatus>();
    // Taken from the object's name, Level_4, as the tile starts.
    EXPECT_EQ(tile.CurrentLevelNumber, 4);
    // With two stars, unlocking removes the lock and fills S1 and S2 with StarON, while S3 gets
    // StarOff. The tile itself becomes partly transparent.
    tile.Unlock();
    EXPECT_FALSE(Named("Level_4/lock").IsActive());
    EXPECT_EQ(The<Image>("Level_4/S2").GetSprite(), tile.StarON);
    EXPECT_EQ(The<Image>("Level_4/S3").GetSprite(), tile.StarOff);
    EXPECT_FLOAT_EQ(The<Image>("Level_4").GetColor().a, 0.58f);
    // Locking undoes this: the lock returns, the star pictures are hidden and the button no longer
    // reacts.
    tile.Lock();
    EXPECT_TRUE(Named("Level_4/lock").IsActive());
    EXPECT_FALSE(Named("Level_4/S1").IsActive());
    EXPECT_FALSE(The<Button>("Level_4").Interactable());
}

}  // namespace
}  // namespace kerbside
