// A machine with little memory goes without the lesson's optional scenery, part of the distance and the fog.
#include "engine/platform/Installation.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/Object.h"
#include "game/play/GamePlayManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using LowEndTest = SceneTest;

// Runs the same street once for each quality tier. Only the low tier loses scenery and fog, while
// the viewing distance shrinks in two stages, to 0.85 and then 0.7.
TEST_F(LowEndTest, TheLowTierHidesTheLowEndSceneryAndTheOthersKeepIt) {
    struct Case {
        const char* quality;
        bool scenery;
        float reach;
        bool fog;
    };
    for (const Case& c :
         {Case{"low", false, 0.7f, false}, Case{"mid", true, 0.85f, true}, Case{"high", true, 1, true}}) {
        // Set before the build, because the tier has to be known when the hub starts up in the new
        // scene.
        Installation::Override("quality", c.quality);
        Provide("scenes/HUD", "- {name: HUD}");
        Build(R"(
- {name: Street, SceneLighting: {fog: true, fogDensity: 0.01}, children: [{name: LowEnd}]}
- {name: Eye, tag: MainCamera, Camera: {}}
- {name: Hub, GamePlayManager: {}}
)");
        Step();
        EXPECT_EQ(Object::Find("Street")->FindChild("LowEnd")->IsActiveSelf(), c.scenery) << c.quality;
        EXPECT_FLOAT_EQ(The<Camera>("Eye").CullDistanceScale(), c.reach) << c.quality;
        Lighting lighting;
        // Fog is judged by what the scene applies to a fresh Lighting, not by the 0.01 written in
        // the scene.
        The<SceneLighting>("Street").ApplyTo(lighting);
        EXPECT_EQ(lighting.fogDensity > 0, c.fog) << c.quality;
        // Clears the run, so that one tier's hidden scenery cannot carry over to the next.
        Restart();
    }
}

}  // namespace
}  // namespace kerbside
