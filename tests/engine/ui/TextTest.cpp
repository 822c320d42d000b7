/*
 * Checks how text becomes placed glyphs: shaping, direction, wrapping, fitting, rich text tags,
 * inline pictures and line spacing. Most tests build a scene with a single label and read its
 * layout, where each glyph carries the byte offset of its source in the plain text. Tests that
 * change a label through its setters ask it for its layout again afterwards. A few also draw the
 * frame and look at pixels, or only require that drawing returns.
 */
#include "UiTest.h"
#include "engine/ui/Fonts.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiSystem.h"

namespace kerbside {
namespace {

class TextTest : public UiTest {
protected:
    // Builds a scene with one label in the middle of a canvas and returns its text. The doubled
    // braces in the template come out of fmt as single ones, while those inside fields are
    // inserted as they stand. The reference points into the scene just built.
    Text& Label(std::string_view fields, Vec2 size = {600, 200}) {
        Build(fmt::format(R"(
- name: Canvas
  Canvas: {{scaleMode: constantPixelSize}}
  children:
    - name: Label
      UiRect: {{sizeDelta: [{}, {}]}}
      Text: {}
)",
                          size.x, size.y, fields));
        return The<Text>("Canvas/Label");
    }
    // Lists the source byte offsets in glyph order, which runs from left to right on the line.
    // Left-to-right text gives rising numbers and right-to-left text falling ones.
    static std::vector<unsigned> Clusters(const TextLayout& layout) {
        std::vector<unsigned> clusters;
        for (const PlacedGlyph& glyph : layout.glyphs) clusters.push_back(glyph.cluster);
        return clusters;
    }
    // The faces tried for Inter in order: the tests below find Latin and Cyrillic letters in entry
    // 0 and Arabic ones in entry 1.
    static const std::vector<int>& Faces() { return UiSystem::Current().Fonts().Family("Inter", FontStyle::normal); }
};

TEST_F(TextTest, ShapesLatinAndCyrillicLeftToRightInInter) {
    // Both words have five letters, but the second takes ten bytes, so a mix-up of letters and
    // bytes shows.
    for (const std::string text : {"Drive", "Ехать"}) {
        SCOPED_TRACE(text);
        const TextLayout& layout = Label(fmt::format("{{text: {}}}", text)).Layout();
        ASSERT_EQ(layout.lines.size(), 1u);
        EXPECT_FALSE(layout.lines[0].rightToLeft);
        ASSERT_EQ(layout.glyphs.size(), 5u);
        std::vector<unsigned> expected;
        for (size_t at = 0; at < text.size();) {
            expected.push_back(static_cast<unsigned>(at));
            // Gives 0, 1, 2, 3, 4 for the first word and 0, 2, 4, 6, 8 for the second. The cast
            // matters where char is signed: a Cyrillic byte would then be negative, pass as less
            // than 0x80 and count as one byte. Two bytes are enough for Cyrillic, not for every
            // script.
            at += static_cast<unsigned char>(text[at]) < 0x80 ? 1 : 2;
        }
        EXPECT_EQ(Clusters(layout), expected);
        for (const PlacedGlyph& glyph : layout.glyphs) {
            EXPECT_EQ(glyph.face, Faces()[0]);
            EXPECT_NE(glyph.glyph, 0u) << "a missing letter";
        }
    }
}

TEST_F(TextTest, ShapesArabicJoinedAndRightToLeftInItsFallbackFace) {
    // "ب" alone against "ببب": joined letters take their initial, medial and final forms.
    const TextLayout alone = Label("{text: ب}").Layout();
    // Both layouts are copies, since this call builds another scene while the first result is
    // still to be compared.
    const TextLayout word = Label("{text: ببب}").Layout();
    ASSERT_EQ(alone.glyphs.size(), 1u);
    ASSERT_EQ(word.glyphs.size(), 3u);
    EXPECT_EQ(word.glyphs[0].face, Faces()[1]);
    EXPECT_TRUE(word.lines[0].rightToLeft);
    // Visual order: the first letter (cluster 0) stands at the right.
    EXPECT_EQ(Clusters(word), (std::vector<unsigned>{4, 2, 0}));
    EXPECT_GT(word.glyphs[2].origin.x, word.glyphs[0].origin.x);
    // A set keeps one entry per glyph number, so a size of three means that no two letters share a
    // shape.
    std::set<unsigned> forms;
    for (const PlacedGlyph& glyph : word.glyphs) forms.insert(glyph.glyph);
    EXPECT_EQ(forms.size(), 3u) << "initial, medial and final forms differ";
    EXPECT_FALSE(forms.contains(alone.glyphs[0].glyph)) << "no letter is left in its isolated form";
}

TEST_F(TextTest, DrawsArabicFromTheRight) {
    // The first letter in red, the rest in white: joined into one word, the red ink stands right of the white.
    Label("{text: '<color=#FF0000>س</color>لام', fontSize: 80, alignment: middleCenter}");
    const Picture picture = Draw(800, 400);
    float redX = 0, whiteX = 0;
    int red = 0, white = 0;
    for (int y = 0; y < picture.height; ++y) {
        for (int x = 0; x < picture.width; ++x) {
            const Color pixel = picture.At(x, y);
            // Pixels on blended letter edges may match neither test and are left out, so each sum
            // holds only columns of clearly red or clearly white ink.
            if (pixel.r > 0.6f && pixel.g < 0.2f) redX += static_cast<float>(x), ++red;
            if (pixel.r > 0.6f && pixel.g > 0.6f) whiteX += static_cast<float>(x), ++white;
        }
    }
    // These must stop the test, because both counts are divisors below.
    ASSERT_GT(red, 50);
    ASSERT_GT(white, 50);
    EXPECT_GT(redX / red, whiteX / white + 20);
    // Lam and alef join into one ligature, so four letters give three glyphs: the colour did not break the word.
    EXPECT_EQ(The<Text>("Canvas/Label").Layout().glyphs.size(), 3u);
}

TEST_F(TextTest, WrapsAtSpacesWithinTheBox) {
    Text& text =
        Label("{text: 'Give way to traffic from the left and signal before you leave', fontSize: 24}", {260, 400});
    const TextLayout& layout = text.Layout();
    EXPECT_GE(layout.lines.size(), 3u);
    EXPECT_FALSE(layout.overflows);
    // The extra hundredth allows for rounding when glyph advances are added up.
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, 260.01f);
    // No word is split: every line but the first starts just after a space.
    for (size_t i = 1; i < layout.lines.size(); ++i) {
        const TextLine& line = layout.lines[i];
        const PlacedGlyph& first = layout.glyphs[line.firstGlyph];
        EXPECT_EQ(layout.plain[first.cluster - 1], ' ');
    }
    EXPECT_NEAR(text.PreferredHeight(), layout.extent.y, 1);

    text.SetWraps(false);
    EXPECT_EQ(text.LineCount(), 1);
    EXPECT_TRUE(text.Layout().overflows);
}

TEST_F(TextTest, BestFitTakesTheLargestSizeThatFits) {
    Text& text =
        Label("{text: 'A rather long caption for a small box', bestFit: true, minSize: 10, maxSize: 60}", {200, 80});
    const int fitted = text.FittedSize();
    // Strictly between the limits, so the size was found by fitting and not taken from either
    // bound.
    EXPECT_GT(fitted, 10);
    EXPECT_LT(fitted, 60);
    EXPECT_FALSE(text.Layout().overflows);
    // Best fit is switched off so that the explicit size counts. One step larger must overflow,
    // which together with the check above proves the fitted size to be the largest whole one.
    text.SetBestFit(false);
    text.SetFontSize(fitted + 1);
    EXPECT_TRUE(text.Layout().overflows);
    text.SetText("Go");
    text.SetBestFit(true);
    EXPECT_EQ(text.FittedSize(), 60) << "short text grows to the largest size";
}

TEST_F(TextTest, RichTextSetsLookPerRunAndDrawsIconsInline) {
    const TextLayout& layout =
        Label("{text: '<b>Go</b> <color=#FF0000>now</color> <size=40>!</size> <icon=directions_car>'}").Layout();
    // Tags vanish from the plain text and an icon leaves its name, so the offsets used below are 0
    // for Go, 3 for now, 7 for the exclamation mark and 9 for the icon.
    EXPECT_EQ(layout.plain, "Go now ! directions_car");
    const auto glyphAt = [&](unsigned cluster) {
        for (const PlacedGlyph& glyph : layout.glyphs) {
            if (glyph.cluster == cluster) return glyph;
        }
        // Throwing fails the test at once when no glyph starts at the offset, as there is no
        // sensible glyph to return.
        throw std::runtime_error("no glyph there");
    };
    const auto& bold = UiSystem::Current().Fonts().Family("Inter", FontStyle::bold);
    EXPECT_EQ(glyphAt(0).face, bold[0]);
    EXPECT_EQ(glyphAt(3).face, Faces()[0]);
    EXPECT_TRUE(glyphAt(3).ownColor);
    EXPECT_EQ(glyphAt(3).color, Colors::Red);
    EXPECT_FALSE(glyphAt(0).ownColor);
    EXPECT_EQ(glyphAt(7).size, 40);
    // The icon's name becomes one glyph of the icon font, centred on the capitals.
    const PlacedGlyph icon = glyphAt(9);
    EXPECT_EQ(icon.face, UiSystem::Current().Fonts().IconFace());
    EXPECT_EQ(layout.glyphs.back().cluster, 9u);
    EXPECT_LT(icon.origin.y, layout.lines[0].baseline);

    // Broken tags stay as they are.
    EXPECT_EQ(Label("{text: 'a <size=x>b</i> <c'}").Layout().plain, "a <size=x>b</i> <c");
}

TEST_F(TextTest, InlinePicturesTakeTheirShareOfTheLine) {
    ProvideBytes("ui/Coin.png", Picture::Filled(40, 20, Colors::Red).EncodePng());
    Text& text = Label("{text: 'Pay <img=ui/Coin> 5', fontSize: 40, alignment: middleCenter}");
    const TextLayout& layout = text.Layout();
    // The picture is represented by U+FFFC, the object replacement character, so it has a place in
    // the text like a letter.
    EXPECT_EQ(layout.plain, "Pay \uFFFC 5");
    const auto picture =
        std::ranges::find_if(layout.glyphs, [](const PlacedGlyph& glyph) { return glyph.picture != nullptr; });
    ASSERT_NE(picture, layout.glyphs.end());
    EXPECT_FLOAT_EQ(picture->box.Size().x, picture->box.Size().y * 2) << "as wide as the picture is, for its height";
    EXPECT_FLOAT_EQ(picture->advance, picture->box.Size().x);
    const Vec2 centre = picture->box.Center() + Vec2(400, 200);  // the label sits at the centre of 800 x 400
    EXPECT_EQ(At(Draw(800, 400), centre), Colors::Red);

    text.SetText("<img=ui/Nothing>!");
    EXPECT_EQ(text.LineCount(), 1) << "a missing picture takes no room";
}

TEST_F(TextTest, HostileTextIsDrawnWithoutFault) {
    // Malformed UTF-8, extreme sizes, names that resolve to nothing, one very long word without a
    // space, and unbalanced tags.
    const std::string cases[] = {
        "\xff\xfe broken \xe2\x82",
        "<size=999>W</size> <size=0>x</size> <size=-4>y",
        "<icon=> <icon=no_such_icon> <img=> <img=../../../etc/passwd>",
        std::string(20000, 'W'),
        "</b></color><b><b><b>open",
    };
    Text& text = Label("{fontSize: 30, outlineWidth: 500, shadowOffset: [3, -3]}");
    for (const std::string& hostile : cases) {
        SCOPED_TRACE(hostile.substr(0, 40));
        text.SetText(hostile);
        // Only a line count of at least one and a completed draw are required; how such text looks
        // is left open.
        EXPECT_GE(text.LineCount(), 1);
        Draw(640, 360);
    }
}

TEST_F(TextTest, LineSpacingIsDrawnByItsAbsoluteValue) {
    Text& text = Label(R"({text: "one\ntwo", lineSpacing: 1.5})");
    // Y grows upwards, so the first baseline has the larger value and the distance is positive.
    const float apart = text.Layout().lines[0].baseline - text.Layout().lines[1].baseline;
    text.SetLineSpacing(-1.5f);
    EXPECT_FLOAT_EQ(text.Layout().lines[0].baseline - text.Layout().lines[1].baseline, apart);
    EXPECT_GT(apart, 28 * 1.5f);
}

}  // namespace
}  // namespace kerbside
