// The level play scenes and templates that ship load whole, with every reference and call they name.
#include "engine/scene/Resources.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ContentTest : public SceneTest {};

TEST_F(ContentTest, TheHudPauseAndStarScenesLoadWithoutAFault) {
    for (const char* scene : {"HUD", "Pause", "StarSpawn", "LoadingParts"}) {
        Scenes::Load(scene, LoadMode::Additive);
        Step(2);
        EXPECT_TRUE(Scenes::IsLoaded(scene)) << scene;
    }
}

TEST_F(ContentTest, TheSpotAndDialogTemplatesInstantiate) {
    Build("- {name: Holder}");
    for (const char* path : {"play/Bay", "play/ReverseBay", "play/Checkpoint", "play/EndSpot", "play/Star",
                             "play/PauseDialog", "play/ads/RewardedTip", "play/level/Intro"}) {
        const Ref<Object> shown = Resources::LoadTemplate(path);
        ASSERT_TRUE(shown) << path;
        shown->Instantiate();
    }
    Step(2);
}

}  // namespace
}  // namespace kerbside
