#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/play/GamePlayManager.h"
#include "game/races/OpponentLooks.h"
#include "game/races/RaceOpponent.h"
#include "game/races/RaceRoute.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class RaceRoutesTest : public SceneTest, public testing::WithParamInterface<int> {
protected:
    RaceRoutesTest() {
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
    }
};

// Every race of the town, as shipped: the opponent is let go at the start and reaches its end point by driving its
// route through the town, stopping where its zones ask, within two minutes.
TEST_P(RaceRoutesTest, TheOpponentFinishesTheRouteByDriving) {
    VeskGameConstants::OpponentCarPrefab = Resources::LoadTemplate("races/OpponentSaloon");
    Build("- {name: City, from: city/Downtown}\n");
    Scenes::Load("Level_" + std::to_string(GetParam()), LoadMode::Additive);
    Step(2);
    ASSERT_TRUE(GamePlayManager::gameManager);
    GamePlayManager::gameManager->currentGameState = AllGameStates::INGAME;
    const Ref<IKDAI_Stopper> stopper = Object::FindAllOfType<IKDAI_Stopper>().front();
    float seconds = 0;
    while (!stopper->Finished() && seconds < 120) {
        StepSeconds(1);
        seconds += 1;
    }
    EXPECT_TRUE(stopper->Finished()) << "still driving after " << seconds << " s";
    EXPECT_TRUE(stopper->Owner().Parent()->GetInChildren<GhostCarEffect>()->isGhosting) << "a ghost once finished";
    // One point for each zone it went through: each of its stops and limits, and each light it met on red.
    int zones = 0, lights = 0;
    for (const Ref<MultiplayerAICarFollowSigns>& stop : Object::FindAllOfType<MultiplayerAICarFollowSigns>())
        zones += !stop->Owner().Parent()->Get<OpponentSignal>();
    lights = static_cast<int>(Object::FindAllOfType<OpponentSignal>().size());
    for (const Ref<MultiplayerAICarFollowSpeedLimit>& limit : Object::FindAllOfType<MultiplayerAICarFollowSpeedLimit>())
        zones += !limit->isEndPoint;
    EXPECT_GE(VeskGameConstants::AIRulesFollowed, zones);
    EXPECT_LE(VeskGameConstants::AIRulesFollowed, zones + lights);
    // Through the town: the route turns, and it was driven rather than cut across the blocks.
    const Ref<RaceRoute> route = Object::FindAllOfType<RaceRoute>().front();
    EXPECT_GT(route->Line().size(), 30u);
}

INSTANTIATE_TEST_SUITE_P(Town, RaceRoutesTest, testing::Range(152, 160));

}  // namespace
}  // namespace kerbside
