#include "engine/animation/Animator.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/races/RaceData.h"
#include "game/races/RaceScreens.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// The shipped "RaceEnd" over the catalogue and the game manager, after a race of the first mode.
class RaceEndTest : public SceneTest {
protected:
    RaceEndTest() {
        Provide("scenes/Garage", "- {name: GarageStub}");
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 3, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}, {Min: 152, Max: 159}]}
)");
        Step();
        VeskGameConstants::_currentRaceModeData = RaceMode::Load("RaceMode/RaceMode_1");
        VeskGameConstants::OpponentCarPrefab = Resources::LoadTemplate("races/OpponentHatch");
        VeskPimocaching::pimoLoaded = false;
        ScoreManager::SetCoinBalance(100);
    }
    void Open(bool won) {
        VeskGameConstants::Level_win_lose = won;
        Scenes::Load("RaceEnd", LoadMode::Additive);
        Step(2);
    }
    /// Promotions cached, three of them, and this play one on which they show.
    static void PromotionDue() {
        VeskPimocaching::pimoLoaded = true;
        VeskGameConstants::PimoFrequency.Set(2);
        VeskGameConstants::GamePlayCounter.Set(4);
        Prefs::SetInt("pimoCount", 3);
        Prefs::SetInt("currentpimocount", 5);
        Prefs::SetString("pimo_click_url0", "https://example.org/game");
    }
};

// A promotion cached as a clip has no picture: the panel still covers the screen, the prize is paid, and the next
// entry is the one after it, counting round from the last.
TEST_F(RaceEndTest, APromotionWithoutAPictureStillLetsThePrizeBePaid) {
    PromotionDue();
    ASSERT_TRUE(DataFiles::Write("pimoImg_0.mp4", "not a picture"));
    RaceEndPanel::prizeOwed = true;
    Open(true);
    const int prize = VeskGameConstants::_currentRaceModeData->PrizeValue();
    ASSERT_GT(prize, 0);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100 + prize);
    EXPECT_TRUE(Object::Find("Promotion")->IsActive());
    EXPECT_EQ(Prefs::GetInt("currentpimocount"), 1);
    EXPECT_EQ(RaceEndPanel::instance->pimoClickURL, "https://example.org/game");

    Named("Promotion").SetActive(false);
    RaceEndPanel::instance->PimoClose();
    // Seen again, the screen pays nothing more: the prize was this race's.
    Scenes::Unload("RaceEnd");
    Step();
    Open(true);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100 + prize);
}

// A cached picture is shown; a play that is no multiple of the frequency shows no promotion at all.
TEST_F(RaceEndTest, APromotionShowsItsPictureOnlyOnItsPlays) {
    PromotionDue();
    ASSERT_TRUE(DataFiles::Write("pimoImg_0.pimo", Picture::Filled(8, 4, Colors::Red).EncodePng()));
    Open(false);
    EXPECT_TRUE(Object::Find("Promotion")->IsActive());
    const Asset<Texture> shown = Named("Picture").Get<RawImage>()->GetTexture();
    ASSERT_TRUE(shown);
    EXPECT_EQ(shown->Width(), 8);

    Scenes::Unload("RaceEnd");
    Step();
    VeskGameConstants::GamePlayCounter.Set(5);
    Open(false);
    EXPECT_FALSE(Named("Promotion").IsActiveSelf());
}

// After a lost race: a car without a video price fills its unlock bar to nothing rather than dividing by its price of
// 0; the garage shows the opponent's car, keeping the player's to come back to.
TEST_F(RaceEndTest, TheUnlockBarAndTheGarageTakeTheOpponentsCar) {
    VeskGameConstants::OpponentCarPrefab = nullptr;
    Open(false);
    EXPECT_FLOAT_EQ(Named("Fill").Get<Image>()->FillAmount(), 0) << "the free default car has no video price";
    Scenes::Unload("RaceEnd");
    Step();

    VeskGameConstants::OpponentCarPrefab = Resources::LoadTemplate("races/OpponentHatch");
    VeskGameConstants::CurrentCar.Set("ts_sed_007");
    Open(false);
    RaceEndPanel::instance->GoToGarage();
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "hm_hbk_001");
    EXPECT_EQ(VeskGameConstants::PreviousSelectedCar(), "ts_sed_007");
    EXPECT_TRUE(VeskGameConstants::comingToGarageFromEnd);
}

// The reveal fills the player's bar, then the opponent's, to their share of the target; after an accident it runs
// twice as fast, the player's bar stays empty and the lose message says why.
TEST_F(RaceEndTest, TheRevealFillsEachBarInTurnOrShowsTheAccident) {
    struct Case {
        bool pedestrian;
        float playerFilledBy;  // s after opening
        int playerScore;
        const char* playerPercent;
        const char* reason;
    };
    for (const Case& check : {Case{false, 0.7f, 70, "70%", "lose"}, Case{true, 0.35f, 0, "0%", "lose_pedestrian"}}) {
        VeskGameConstants::gameOverByPedestrian = check.pedestrian;
        VeskGameConstants::gameOverByTrains = check.pedestrian;  // the pedestrian comes first
        ScoreManager::SetPlayerPointsBalance(7);
        ScoreManager::SetAIPointsBalance(13);
        Scenes::Load("RaceResults", LoadMode::Additive);
        Step();
        RaceResultPanel& screen = The<RaceResultPanel>();
        ASSERT_TRUE(screen.ResultShowAnim && screen.PlayerScorePercent && screen.AIScorePercent);
        EXPECT_FLOAT_EQ(screen.ResultShowAnim->Speed(), check.pedestrian ? 2.f : 1.f);
        StepSeconds(check.playerFilledBy - 0.2f);
        EXPECT_EQ(screen.AIScore(), 0) << "the opponent's bar waits for the player's";
        StepSeconds(2);
        EXPECT_EQ(screen.PlayerScore(), check.playerScore);
        EXPECT_EQ(screen.PlayerScorePercent->GetText(), check.playerPercent);
        EXPECT_EQ(screen.AIScore(), 130);
        EXPECT_EQ(screen.LoseReason, check.reason);
        EXPECT_EQ(screen.LoseTextMessage->Owner().IsActive(), check.pedestrian);
        Scenes::Unload("RaceResults");
        Step(2);
    }
}

// A race driven in a car on test uses up its last test drive: the player's own car is back before the end screen.
TEST_F(RaceEndTest, TheLastTestDriveGivesThePlayersCarBack) {
    VeskGameConstants::PreviousSelectedCar.Set("ts_sed_007");
    VeskGameConstants::CurrentCar.Set("ts_spt_008");
    VeskGameConstants::isTestDriving.Set(true);
    Prefs::SetInt("ts_spt_008_TestDriveBalance", 1);
    Scenes::Load("RaceResults", LoadMode::Additive);
    Step(2);
    EXPECT_FALSE(VeskGameConstants::isTestDriving());
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "ts_sed_007");
}

}  // namespace
}  // namespace kerbside
