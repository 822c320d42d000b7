#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <gtest/gtest.h>

#include "engine/platform/Window.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {
namespace {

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
    EXPECT_EQ(texture->Pixels().pixels, picture.pixels);

    // One made from pixels has nothing else to come back to.
    const Texture made(picture);
    const Window window({.headless = true});
    made.Bind();
    EXPECT_EQ(made.Pixels().pixels, picture.pixels);
}

TEST(TextureTest, RefusesCutOffAndOversizedFiles) {
    const std::string png = Picture::Filled(8, 8, Colors::Red).EncodePng();
    EXPECT_FALSE(Texture::Decode(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Texture::Decode(Picture::Filled(Picture::LongestSide + 1, 1, Colors::Red).EncodePng()));
}

}  // namespace
}  // namespace kerbside
