#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/ui/Text.h"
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
    void Open(const std::string& scene) {
        Scenes::Load(scene);
        Step(2);
    }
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
    Open("LevelSelect");
    LevelSelect& screen = The<LevelSelect>();
    GameManager::Instance->Levels().SetSelected(1);
    screen.StartLevel("Tile");  // no number: the tile stays as it is
    StepSeconds(0.5f);
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 1);
    screen.StartLevel("Level_2");
    StepSeconds(0.2f);
    EXPECT_EQ(GameManager::Instance->Levels().Selected()->Number, 2);
}

TEST_F(OlderScreensTest, ThePagerClampsTheStoredPageAndRecoversFromACutSlide) {
    Prefs::SetInt("status", 7);             // kept by an install with more pages
    LevelSelectionAnim::canSwitch = false;  // a slide cut off when the screen last closed
    Open("LevelSelect");
    LevelSelectionAnim& pager = The<LevelSelectionAnim>();
    EXPECT_EQ(pager.currentPanel, 1);
    StepSeconds(0.5f);
    pager.Leftbutton();
    pager.Leftbutton();  // within the slide: ignored, though the page asked for moves on
    EXPECT_EQ(pager.currentPanel, 0);
    EXPECT_EQ(pager.panelNum, 0);
}

TEST_F(OlderScreensTest, ACalendarDayWithoutItsUnitShowsAndPaysNothing) {
    VeskGameConstants::ShowingDailyRewardsFromFreeGift = true;
    DailyRewardsInterface::openedForTesting = true;
    Open("DailyReward");
    DailyRewardsInterface& calendar = The<DailyRewardsInterface>();
    EXPECT_EQ(calendar.rewardValues[0]->GetText(), "60");
    calendar.rewardStrings[0] = "100";  // no unit and no colon
    DailyRewards::instance->ClaimPrize();
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 0);
    EXPECT_EQ(Prefs::GetInt("currentDay"), 1);
    DailyRewards::instance->ClaimPrize();  // the same day again
    EXPECT_EQ(Prefs::GetInt("currentDay"), 1);
}

}  // namespace
}  // namespace kerbside
