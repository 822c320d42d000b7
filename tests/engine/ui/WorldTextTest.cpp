#include "UiTest.h"
#include "engine/render/Picture.h"
#include "engine/ui/WorldText.h"

namespace kerbside {
namespace {

constexpr int Side = 96;

/// A name tag on a blue plate, 4 m in front of a camera at the origin, drawn by the renderer's own world pass.
class WorldTextTest : public UiTest {
protected:
    void Show(std::string_view text, std::string_view extra = "") {
        Build(
            fmt::format("- {{name: Eye, Camera: {{fieldOfView: 60, clear: Color, background: [0, 0, 0]}}}}\n"
                        "- {{name: Tag, position: [0, 0, 4], rotation: [0, 90, 0], {}\n"
                        "   SpriteRenderer: {{billboard: true, lit: false}},\n"
                        "   WorldText: {{text: \"{}\", height: 0.6, color: [1, 1, 1], plate: [0, 0, 1]}}}}\n",
                        extra, text));
    }
    struct Count {
        int white = 0, blue = 0, lit = 0;
        int left = Side, right = -1;  ///< the columns the tag covers
    };
    Count Look() {
        const Picture shot = Draw(Side, Side);
        Count count;
        for (int y = 0; y < Side; ++y)
            for (int x = 0; x < Side; ++x) {
                const Color c = shot.At(x, y);
                if (c.r + c.g + c.b < 0.1f) continue;
                ++count.lit;
                count.left = std::min(count.left, x), count.right = std::max(count.right, x);
                if (c.r > 0.7f && c.g > 0.7f && c.b > 0.7f) ++count.white;
                if (c.b > 0.6f && c.r < 0.3f && c.g < 0.3f) ++count.blue;
            }
        return count;
    }
};

// The letters stand on their plate, turned to the camera although the object faces away; a longer name makes a wider
// tag at the same height, and no name shows nothing.
TEST_F(WorldTextTest, DrawsTheLineOnItsPlateFacingTheCamera) {
    Show("ANNA");
    const Count anna = Look();
    EXPECT_GT(anna.blue, 100) << "the plate";
    EXPECT_GT(anna.white, 20) << "the letters";
    EXPECT_GT(anna.blue, anna.white);
    EXPECT_LT(anna.lit, Side * Side / 3) << "the tag stands clear of the edges";

    Show("ANNA-LENA KOWALSKA");
    const Count longer = Look();
    EXPECT_GT(longer.right - longer.left, (anna.right - anna.left) * 2);

    Show("");
    EXPECT_EQ(Look().lit, 0);
}

// Changing the text from code redraws the picture: Arabic is shaped and drawn like any other line.
TEST_F(WorldTextTest, SettingTheTextRedrawsIt) {
    Show("A");
    const Count one = Look();
    Named("Tag").Get<WorldText>()->SetText("\xD8\xB3\xD8\xA7\xD8\xB1\xD8\xA9 \xD8\xB9\xD9\x84\xD9\x8A");
    const Count arabic = Look();
    EXPECT_GT(arabic.right - arabic.left, one.right - one.left);
    EXPECT_GT(arabic.white, 5) << "thin joined letters, but there";
}

}  // namespace
}  // namespace kerbside
