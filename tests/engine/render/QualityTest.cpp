/*
 * Checks how the quality setting picks the renderer's tier: high and mid are taken as given, while
 * an unknown word or no setting ends at low.
 */
#include "engine/platform/Installation.h"
#include "engine/render/Renderer.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class QualityTest : public SceneTest {};

TEST_F(QualityTest, TheInstallationChoosesTheTierAndASoftwareRendererStartsLow) {
    for (const auto& [setting, tier] : {std::pair{Node("high"), QualityTier::High},
                                        {Node("mid"), QualityTier::Mid},
                                        {Node("best"), QualityTier::Low},
                                        {Node(), QualityTier::Low}}) {
        Restart();
        Installation::Override("quality", setting);
        Renderer& renderer = engine->Get<Renderer>();
        // Low is the expected fallback because this window is software rendered, so that is made
        // sure of first.
        ASSERT_TRUE(renderer.OpenWindow().IsSoftwareRendered());
        EXPECT_EQ(renderer.Tier(), tier) << setting.ToText();
    }
}

}  // namespace
}  // namespace kerbside
