/*
 * Draws a single image at the centre of a 400 x 200 screen and checks the colour of chosen pixels
 * for its kinds, fills, mirroring, corners and softness. Picture1 builds the scene from the
 * image's fields, Draw renders it, and Seen shifts a point from the image's centre to the screen.
 * The image covers -100 to 100 across and -50 to 50 up, and what it leaves uncovered is black.
 */
#include "UiTest.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiLayout.h"

namespace kerbside {
namespace {

class ImageTest : public UiTest {
protected:
    // Doubled braces come out of fmt::format as single ones; the lone pair takes the fields, which
    // must bring their own braces.
    Image& Picture1(std::string_view fields) {
        Build(fmt::format(R"(
- name: Canvas
  Canvas: {{scaleMode: constantPixelSize}}
  children:
    - name: Image
      UiRect: {{sizeDelta: [200, 100]}}
      Image: {}
)",
                          fields));
        return The<Image>("Canvas/Image");
    }
    /// 48 x 48 pixels: a red frame 4 pixels wide around green.
    static Asset<Sprite> Framed() {
        Picture picture = Picture::Filled(48, 48, Colors::Red);
        // Pixels 4 to 43 turn green on both axes, which leaves 4 red pixels on each side, the same
        // width as the sprite's border.
        for (int y = 4; y < 44; ++y) {
            for (int x = 4; x < 44; ++x) picture.Set(x, y, Colors::Green);
        }
        return Asset<Sprite>::Make(Sprite{.texture = Asset<Texture>::Make(std::move(picture)), .border{4, 4, 4, 4}});
    }
    /// The image's own space (centre at 0, 0) on a 400 x 200 screen.
    Color Seen(const kerbside::Picture& picture, Vec2 local) { return At(picture, local + Vec2(200, 100)); }
};

TEST_F(ImageTest, SlicedKeepsItsCornersWhileSimpleStretches) {
    Image& image = Picture1("{}");
    image.SetSprite(Framed());
    const kerbside::Picture simple = Draw(400, 200);
    image.SetKind(Image::Kind::sliced);
    const kerbside::Picture sliced = Draw(400, 200);

    // 10 pixels in from the left edge: inside a stretched frame, past a kept one.
    EXPECT_EQ(Seen(simple, {-90, 0}), Colors::Red);
    // Stretched from 48 to 200 pixels, the frame's 4 become about 17, so a point 10 pixels in is
    // still red. Sliced, the frame stays 4 wide and that point is green, while 1.5 pixels in is
    // red.
    EXPECT_EQ(Seen(sliced, {-90, 0}), Colors::Green);
    EXPECT_EQ(Seen(sliced, {-98.5f, 0}), Colors::Red);
    EXPECT_EQ(Seen(sliced, {98.5f, 48.5f}), Colors::Red);
    EXPECT_EQ(Seen(sliced, {60, -20}), Colors::Green);
}

TEST_F(ImageTest, FilledShowsItsShareFromItsOrigin) {
    struct Case {
        std::string_view fill;
        std::vector<Vec2> shown, hidden;
    };
    // A linear share is taken of the 200 x 100 box: 0.25 from the left covers x from -100 to -50,
    // and 0.3 from the top covers y from 20 to 50. The anticlockwise 0.6 turns 216 degrees from
    // the top, over the left and the bottom, and ends a little way into the bottom right. An
    // amount of 0 hides even the centre.
    const Case cases[] = {
        {"{fillMethod: horizontal, fillOrigin: left, fillAmount: 0.25}", {{-90, 0}, {-60, 40}}, {{-40, 0}, {90, 0}}},
        {"{fillMethod: horizontal, fillOrigin: right, fillAmount: 0.5}", {{10, 0}, {90, -40}}, {{-10, 0}}},
        {"{fillMethod: vertical, fillOrigin: top, fillAmount: 0.3}", {{0, 40}}, {{0, 0}, {0, -40}}},
        // Clockwise from the top: a quarter is the top right.
        {"{fillMethod: radial, fillOrigin: top, fillAmount: 0.25}", {{50, 30}, {5, 45}}, {{-50, 30}, {50, -30}}},
        {"{fillMethod: radial, fillOrigin: top, fillAmount: 0.6, fillClockwise: false}",
         {{-50, 30}, {-50, -30}, {20, -40}},
         {{50, 30}, {80, -10}}},
        {"{fillMethod: radial, fillOrigin: bottom, fillAmount: 1}", {{90, 45}, {-90, -45}}, {}},
        {"{fillMethod: radial, fillAmount: 0}", {}, {{0, 0}, {50, 30}}},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fill);
        Image& image = Picture1(test.fill);
        // The fields leave the kind out, so it is set here; the fill settings are those given in
        // the case.
        image.SetKind(Image::Kind::filled);
        const kerbside::Picture picture = Draw(400, 200);
        for (const Vec2& point : test.shown)
            EXPECT_EQ(Seen(picture, point), Colors::White) << point.x << "," << point.y;
        for (const Vec2& point : test.hidden)
            EXPECT_EQ(Seen(picture, point), Colors::Black) << point.x << "," << point.y;
    }
}

TEST_F(ImageTest, AMirroredFillStartsFromTheOtherSide) {
    struct Case {
        std::string_view fill;
        Vec2 shown, hidden;
        bool turns;  ///< whether left to right shows the other side
    };
    const Case cases[] = {
        {"{fillMethod: horizontal, fillOrigin: left, fillAmount: 0.25}", {90, 0}, {-90, 0}, true},
        {"{fillMethod: horizontal, fillAmount: 0.25}", {90, 0}, {-90, 0}, true},
        // Clockwise from the top turns into anticlockwise: a quarter is the top left.
        {"{fillMethod: radial, fillOrigin: top, fillAmount: 0.25}", {-50, 30}, {50, 30}, true},
        {"{fillMethod: vertical, fillOrigin: top, fillAmount: 0.3}", {0, 40}, {0, -40}, false},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.fill);
        Image& image = Picture1(test.fill);
        image.SetKind(Image::Kind::filled);
        UiLayout::SetRightToLeft(true);
        const kerbside::Picture picture = Draw(400, 200);
        // The direction is shared state that outlives the image, so it is turned back before the
        // next case builds. The second drawing also shows that mirroring leaves nothing behind in
        // the image.
        UiLayout::SetRightToLeft(false);
        EXPECT_EQ(Seen(picture, test.shown), Colors::White);
        EXPECT_EQ(Seen(picture, test.hidden), Colors::Black);
        const kerbside::Picture again = Draw(400, 200);
        EXPECT_EQ(Seen(again, test.shown), test.turns ? Colors::Black : Colors::White) << "left to right again";
        EXPECT_EQ(Seen(again, test.hidden), test.turns ? Colors::White : Colors::Black) << "left to right again";
    }
}

TEST_F(ImageTest, RoundCornersAndTintAndRawTextures) {
    Image& image = Picture1("{color: '#3366CC', cornerRadius: 30}");
    const kerbside::Picture round = Draw(400, 200);
    // With a radius of 30 the corner's circle is centred at (-70, -20). This point is about 41
    // away from it and is cut, while (-80, -30) is about 14 away and stays.
    EXPECT_EQ(Seen(round, {-99, -49}), Colors::Black) << "the corner is cut";
    EXPECT_EQ(Seen(round, {-99, 0}), Color::FromRgb(0x3366CC));
    EXPECT_EQ(Seen(round, {-80, -30}), Color::FromRgb(0x3366CC));

    image.SetSoftness(20);
    const kerbside::Picture soft = Draw(400, 200);
    // The tint's blue, 0xCC, is 204 / 255 = 0.8, and half of that is left at the outline, which
    // lies at y = 50.
    EXPECT_NEAR(Seen(soft, {0, 49.5f}).b, 0.8f * 0.5f, 0.1f) << "half faded at the outline";
    EXPECT_GT(Seen(soft, {0, 55}).b, 0.02f) << "and a little beyond it";
    EXPECT_EQ(Seen(soft, {0, 0}), Color::FromRgb(0x3366CC));

    // With the first image off, the red at the centre can come from the raw image alone.
    image.SetEnabled(false);
    RawImage& raw = Named("Canvas/Image").Add<RawImage>();
    raw.SetTexture(Framed()->texture);
    // 0.05 of 48 pixels is 2.4, well inside the 4 pixel frame, so the whole box shows red.
    raw.SetUvArea({{0, 0}, {0.05f, 1}});  // the frame's left column only
    raw.SetColor(Colors::White);
    EXPECT_EQ(Seen(Draw(400, 200), {0, 0}), Colors::Red);
}

}  // namespace
}  // namespace kerbside
