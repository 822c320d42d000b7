/*
 * Checks that the warm-up has a draw for the programs and layerings that materials lead to, and
 * that stepping through its draws leaves no mark on the frame. The first test builds materials
 * from combinations of their fields and looks each up among the warm-up's draws, using
 * MaterialFeatures and LayeringOf on both sides. The second counts the steps to the end with no
 * time to spend, then runs everything again in one step.
 */
#include "engine/render/ProgramWarmUp.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/SurfaceShaders.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {
namespace {

class ProgramWarmUpTest : public testing::Test {
protected:
    // Declared before the texture, so that GL is there when the texture is made and until it is
    // gone.
    Window window{{.headless = true}};
    Asset<Texture> sign = Asset<Texture>::Make(Picture::Filled(8, 8, Colors::Red));
};

// A material of any kind the game could give the painter must find its program and layering among the warm-up's
// draws, in every view that lends it shadows or spot lights, so that adding a kind of surface cannot forget one.
TEST_F(ProgramWarmUpTest, EveryProgramAndLayeringThePainterChoosesIsWarmed) {
    const ProgramWarmUp warmUp;
    const auto warmed = [&](unsigned features, Layering layering, bool shadowed, bool spotlit) {
        return std::ranges::any_of(warmUp.Draws(), [&](const ProgramWarmUp::Draw& draw) {
            // The warm-up's own material is asked with false, so a blended layering has to come
            // from that material itself and not from the flag tried below.
            return MaterialFeatures(*draw.material) == features && LayeringOf(*draw.material, false) == layering &&
                   draw.shadowed == shadowed && draw.spotlit == spotlit;
        });
    };
    int checked = 0;
    for (const bool lit : {true, false}) {
        for (const float gloss : {0.f, 0.3f, 1.f}) {
            for (const bool textured : {false, true}) {
                for (const bool additive : {false, true}) {
                    for (const float alpha : {1.f, 0.4f}) {
                        for (const bool blended : {false, true}) {
                            Material material{Colors::Grey.WithAlpha(alpha)};
                            material.lit = lit;
                            material.gloss = gloss;
                            material.additive = additive;
                            if (textured) material.texture = sign;
                            const unsigned features = MaterialFeatures(material);
                            const Layering layering = LayeringOf(material, blended);
                            for (const bool shadowed : {false, true}) {
                                for (const bool spotlit : {false, true}) {
                                    // What an unlit surface is given of the view changes nothing of its program.
                                    const bool byView = lit && (shadowed || spotlit);
                                    // For an unlit material the four pairs of shadowed and spotlit
                                    // all look for the one draw with neither.
                                    EXPECT_TRUE(warmed(features, layering, byView && shadowed, byView && spotlit))
                                        << "lit " << lit << " gloss " << gloss << " textured " << textured
                                        << " additive " << additive << " alpha " << alpha << " blended " << blended
                                        << " shadowed " << shadowed << " spotlit " << spotlit;
                                    ++checked;
                                }
                            }
                        }
                    }
                }
            }
        }
    }
    // 2 * 3 * 2 * 2 * 2 * 2 materials times 4 views; a list cut short above fails here.
    EXPECT_EQ(checked, 384);
}

TEST_F(ProgramWarmUpTest, StepsThroughEveryDrawAndLeavesTheFrameBlack) {
    ShadowMap shadows(64, 10);
    const RenderTarget target({8, 8});
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
    const WorldPainter painter;
    ProgramWarmUp warmUp;
    ASSERT_FALSE(warmUp.IsDone());
    // With no time to spend, one draw a step.
    size_t steps = 0;
    while (!warmUp.IsDone()) {
        glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
        // A zero budget must still bring a draw forward, or this loop would not end.
        warmUp.Step(painter, &shadows, {});
        ++steps;
    }
    EXPECT_EQ(steps, warmUp.Draws().size());

    warmUp.Restart();
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    // With no limit on time one step must do all the draws, here also without a shadow map.
    warmUp.Step(painter, nullptr, std::chrono::steady_clock::duration::max());
    EXPECT_TRUE(warmUp.IsDone());
    const Picture frame = target.Read();
    for (int y = 0; y < frame.height; ++y) {
        for (int x = 0; x < frame.width; ++x) EXPECT_EQ(frame.At(x, y), Colors::Black) << x << ", " << y;
    }
}

}  // namespace
}  // namespace kerbside
