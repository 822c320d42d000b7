/*
 * Drives a colour picker with pointer input in a scene built from YAML, and compares the colour it
 * reports with the one under the pointer. The fixture provides its small PNG before Build, because
 * the scene's RawImage names it as a texture. The second test builds a picker with no texture and
 * calls PickAt directly.
 */
#include "kits/ui/ColorPicker.h"

#include "engine/render/Picture.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

/// A picture red on the left, blue on the right, with a see-through bottom row.
class ColorPickerTest : public PointingTest {
protected:
    void SetUp() override {
        Picture swatches = Picture::Filled(2, 2, Colors::Red);
        swatches.Set(1, 0, Colors::Blue);
        swatches.Set(0, 1, Colors::Clear);
        swatches.Set(1, 1, Colors::Clear);
        ProvideBytes("ui/Swatches.png", swatches.EncodePng());
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Picker
      UiRect: {sizeDelta: [200, 200]}
      RawImage: {texture: ui/Swatches}
      ColorPicker: {marker: ./Marker}
      children: [{name: Marker, UiRect: {anchoredPosition: [-50, 50], sizeDelta: [24, 24]}, Image: {raycastTarget: false}}]
)");
    }
};

TEST_F(ColorPickerTest, APressOrDragPicksThePixelUnderThePointerAndMovesTheMarker) {
    ColorPicker& picker = The<ColorPicker>();
    EXPECT_EQ(picker.PickedColor(), Colors::Red) << "read under the marker at start";
    std::vector<Color> picked;
    picker.OnColorPicked().AddListener(nullptr, [&](Color color) { picked.push_back(color); });
    // The picker is centred at (640, 360), so each pixel covers 100 by 100 and the marker starts
    // at (590, 410), over red. The press reports red, then the drag ends at x 690, over blue.
    Drag({590, 410}, {100, 0}, 5);
    EXPECT_EQ(picker.PickedColor(), Colors::Blue);
    EXPECT_NEAR(CentreOf("Canvas/Picker/Marker").x, 690, 0.01f);
    Tap({600, 300});  // the clear row
    EXPECT_EQ(picker.PickedColor(), Colors::Blue);
    EXPECT_EQ(picked.front(), Colors::Red);
    EXPECT_EQ(picked.back(), Colors::Blue);
}

TEST_F(ColorPickerTest, WithoutAPictureItOffersEveryHueFromWhiteToBlack) {
    Build(R"(
- name: Canvas
  Canvas: {}
  children: [{name: Picker, UiRect: {sizeDelta: [360, 180]}, RawImage: {}, ColorPicker: {}}]
)");
    ColorPicker& picker = The<ColorPicker>();
    const auto near = [](Color a, Color b) { return Distance(Vec3(a.r, a.g, a.b), Vec3(b.r, b.g, b.b)) < 0.03f; };
    // The picker spans x 460 to 820, one unit per degree of hue: 461 is close to 0, red, and 700.5
    // to 240, blue. Pure hues lie at mid-height, 360, and 449 is just below the white top edge at
    // 450.
    ASSERT_TRUE(picker.PickAt({461, 360}));
    EXPECT_TRUE(near(picker.PickedColor(), Colors::Red));
    ASSERT_TRUE(picker.PickAt({460 + 240.5f, 360}));
    EXPECT_TRUE(near(picker.PickedColor(), Colors::Blue));
    ASSERT_TRUE(picker.PickAt({640, 449}));
    EXPECT_TRUE(near(picker.PickedColor(), Colors::White));
    EXPECT_FALSE(picker.PickAt({100, 100}));
}

}  // namespace
}  // namespace kerbside
