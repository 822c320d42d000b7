/*
 * Checks how a multisampled frame is brought into a plain one. One test asks which format and size
 * a target can resolve into directly; the other draws a slanted wedge and compares the direct copy
 * with one that goes through a plain target between. PartlyCovered counts the grey pixels that
 * tell a smoothed edge from a sharp one.
 */
#include "engine/render/gl/RenderTarget.h"

#include <gtest/gtest.h>

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"
#include "engine/render/Shader.h"

namespace kerbside {
namespace {

constexpr glm::ivec2 Size{16, 16};

/// A white triangle on black whose long side crosses the frame at a slant.
void DrawWedge(const RenderTarget& target) {
    // The corners come from gl_VertexID, so no vertex buffer is needed: (-0.9, -0.7), (0.9, -0.7)
    // and (-0.9, 0.9). The long side runs 14.4 pixels across and 12.8 up, so it cuts through many
    // pixels.
    const Shader shader(
        "void main() { gl_Position = vec4(gl_VertexID == 1 ? 0.9 : -0.9, gl_VertexID == 2 ? 0.9 : -0.7, 0, 1); }",
        "out vec4 color; void main() { color = vec4(1); }");
    glBindFramebuffer(GL_FRAMEBUFFER, target.Framebuffer());
    glViewport(0, 0, Size.x, Size.y);
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
    shader.Use();
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

int PartlyCovered(const Picture& picture) {
    int count = 0;
    // The wedge is white on black, so the first channel of each pixel is enough.
    for (size_t i = 0; i < picture.pixels.size(); i += Picture::Channels)
        count += picture.pixels[i] > 20 && picture.pixels[i] < 235;
    return count;
}

TEST(RenderTargetTest, TellsTheFormatsThatAMultisampledFrameCanResolveStraightInto) {
    const Window window({.headless = true});
    EXPECT_TRUE(RenderTarget::FormatOf(0)) << "the window's own frame is a plain one of 8 bits a channel";
    for (const ColorFormat format : {ColorFormat::Rgb8, ColorFormat::Rgba8}) {
        const RenderTarget plain(Size, 0, false, format), smoothed(Size, 4, true, format);
        EXPECT_EQ(RenderTarget::FormatOf(plain.Framebuffer()), format);
        EXPECT_EQ(RenderTarget::FormatOf(smoothed.Framebuffer()), std::nullopt) << "holds samples";
        // A straight resolve needs a known format equal to the target's own, and the same size.
        EXPECT_TRUE(smoothed.CanResolveInto(format, Size));
        EXPECT_FALSE(smoothed.CanResolveInto(format, Size * 2));
        EXPECT_FALSE(smoothed.CanResolveInto(std::nullopt, Size));
        const ColorFormat other = format == ColorFormat::Rgb8 ? ColorFormat::Rgba8 : ColorFormat::Rgb8;
        EXPECT_FALSE(smoothed.CanResolveInto(other, Size));
    }
}

TEST(RenderTargetTest, AMultisampledFrameResolvedStraightShowsWhatAPlainCopyBetweenWouldShow) {
    const Window window({.headless = true});
    for (const ColorFormat format : {ColorFormat::Rgb8, ColorFormat::Rgba8}) {
        const RenderTarget smoothed(Size, 4, true, format);
        DrawWedge(smoothed);
        const RenderTarget straight(Size, 0, false, format);
        smoothed.CopyTo(straight.Framebuffer(), Size);
        // The last target is Rgba8 in both rounds, so for Rgb8 the second copy changes the format
        // as well.
        const RenderTarget between(Size, 0, false, format), other(Size, 0, false, ColorFormat::Rgba8);
        smoothed.CopyTo(between.Framebuffer(), Size);
        between.CopyTo(other.Framebuffer(), Size);

        const Picture picture = straight.Read();
        EXPECT_EQ(picture.pixels, other.Read().pixels) << static_cast<int>(format);
        EXPECT_GT(PartlyCovered(picture), 8) << "the slanted edge's pixels mix white and black";
        const RenderTarget sharp(Size, 0, true, format);
        DrawWedge(sharp);
        EXPECT_EQ(PartlyCovered(sharp.Read()), 0) << "without samples a pixel is in or out";
    }
}

}  // namespace
}  // namespace kerbside
