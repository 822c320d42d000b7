/*
 * Checks textures by drawing them into small off-screen targets and comparing the pixels read
 * back, and checks what a texture keeps in memory between decoding, uploading and reading.
 * Decoding needs no window, but binding does, so the tests decide when a context exists by where
 * they create a Window. The two drawing helpers differ in this: one opens its own window, the
 * other draws in the caller's.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {
namespace {

// Locals are destroyed in reverse order, so the shader and target go while their context still
// exists. Vertex ids 0, 1 and 2 give the corners (-1, -1), (-1, 3) and (3, -1), one triangle that
// covers the whole target without a vertex buffer. The fragment centre (0.5, 0.5) samples at
// (0.25, 0.75): the y axis is flipped because GL counts rows from the bottom.
Picture DrawInNewWindow(const Texture& texture) {
    const Window window({.headless = true});
    const RenderTarget target({2, 2});
    const Shader shader("void main() { gl_Position = vec4(gl_VertexID / 2 * 4 - 1, gl_VertexID % 2 * 4 - 1, 0, 1); }",
                        "uniform sampler2D image; out vec4 color;"
                        "void main() { color = texture(image, gl_FragCoord.xy * vec2(0.5, -0.5) + vec2(0, 1)); }");
    shader.Use();
    texture.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return target.Read();
}

TEST(TextureTest, DrawsAPngUprightInEachNewContext) {
    Picture picture = Picture::Filled(2, 2, Colors::Blue);
    // One red pixel at the top right makes a picture that is mirrored or upside down differ from
    // the original.
    picture.Set(1, 0, Colors::Red);
    const Asset<Texture> texture = *Texture::Decode(picture.EncodePng());
    EXPECT_EQ(DrawInNewWindow(*texture).pixels, picture.pixels);
    EXPECT_EQ(DrawInNewWindow(*texture).pixels, picture.pixels);
}

TEST(TextureTest, OneFromAFileHoldsOnlyTheFileOnceUploadedAndStillReadsItsPixels) {
    Picture picture = Picture::Filled(3, 2, Colors::Green);
    picture.Set(2, 1, Colors::White);
    const Asset<Texture> texture = *Texture::Decode(picture.EncodePng());
    EXPECT_FALSE(texture->HoldsPixels()) << "checked, then let go until drawn";
    EXPECT_EQ(texture->Width(), 3);
    {
        const Window window({.headless = true});
        texture->Bind();
        EXPECT_FALSE(texture->HoldsPixels());
    }
    // The window is gone by now, so these pixels can't be read back from the GPU; they have to
    // come from the file the texture keeps.
    EXPECT_EQ(texture->Pixels().pixels, picture.pixels);

    // One made from pixels has nothing else to come back to.
    const Texture made(picture);
    const Window window({.headless = true});
    made.Bind();
    EXPECT_EQ(made.Pixels().pixels, picture.pixels);
}

/// The texture's smaller copy `level`, read back one pixel a texel.
Picture LevelOf(const Texture& texture, int level) {
    // Needs a current window from the caller. Each level halves the sides but never goes below 1:
    // for a 4 x 2 picture, level 2 gives 4 >> 2 = 1 and 2 >> 2 = 0, raised to 1.
    const int width = std::max(1, texture.Width() >> level), height = std::max(1, texture.Height() >> level);
    const RenderTarget target({width, height});
    // texelFetch reads one exact texel without filtering. Unlike the other helper this doesn't
    // flip y, which makes no difference to the one-row levels compared here.
    const Shader shader("void main() { gl_Position = vec4(gl_VertexID / 2 * 4 - 1, gl_VertexID % 2 * 4 - 1, 0, 1); }",
                        "uniform sampler2D image; uniform int level; out vec4 color;"
                        "void main() { color = texelFetch(image, ivec2(gl_FragCoord.xy), level); }");
    shader.Use();
    shader.Set("level", level);
    texture.Bind();
    glDrawArrays(GL_TRIANGLES, 0, 3);
    return target.Read();
}

TEST(TextureTest, FarViewsSampleSmallerCopiesThatAverageThePicture) {
    // Left half red, right half blue, the top row black: 4 x 2, then 2 x 1, then 1 x 1.
    Picture picture = Picture::Filled(4, 2, Colors::Red);
    for (int y = 0; y < 2; ++y) {
        for (int x = 2; x < 4; ++x) picture.Set(x, y, Colors::Blue);
    }
    // Has to follow the blue fill, which also writes the top row.
    for (int x = 0; x < 4; ++x) picture.Set(x, 0, Colors::Black);
    const Asset<Texture> texture = *Texture::Decode(picture.EncodePng());
    const Window window({.headless = true});

    // Each texel averages a 2 x 2 block with two black pixels: 255 * 2 / 4 = 127.5, rounded to
    // 128. The next level averages the two texels: 128 / 2 = 64 in red and in blue.
    EXPECT_EQ(LevelOf(*texture, 1).pixels, std::vector<uint8_t>({128, 0, 0, 255, 0, 0, 128, 255}));
    EXPECT_EQ(LevelOf(*texture, 2).pixels, std::vector<uint8_t>({64, 0, 64, 255}));
}

TEST(TextureTest, RefusesCutOffAndOversizedFiles) {
    const std::string png = Picture::Filled(8, 8, Colors::Red).EncodePng();
    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    // One pixel over the limit on one side is enough to be refused, even though the picture has
    // few pixels in all.
    EXPECT_FALSE(Texture::Decode(Picture::Filled(Picture::LongestSide + 1, 1, Colors::Red).EncodePng()));
}

}  // namespace
}  // namespace kerbside
