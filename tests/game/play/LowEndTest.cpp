// A machine with little memory goes without the lesson's optional scenery.
#include "engine/platform/Installation.h"
#include "engine/scene/Object.h"
#include "game/play/GamePlayManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using LowEndTest = SceneTest;

TEST_F(LowEndTest, TheLowTierHidesTheLowEndSceneryAndTheOthersKeepIt) {
    for (const auto& [quality, shown] : {std::pair{"low", false}, std::pair{"mid", true}, std::pair{"high", true}}) {
        Installation::Override("quality", quality);
        Provide("scenes/HUD", "- {name: HUD}");
        Build("- {name: Street, children: [{name: LowEnd}]}\n- {name: Hub, GamePlayManager: {}}");
        EXPECT_EQ(Object::Find("Street")->FindChild("LowEnd")->IsActiveSelf(), shown) << quality;
        Restart();
    }
}

}  // namespace
}  // namespace kerbside
