/*
 * Checks where a canvas puts its boxes on screens of several sizes, through the boxes' screen
 * corners and, for the corner panel, the drawn pixels. Corner 0 is the bottom left and corner 2
 * the top right.
 */
#include "UiTest.h"

namespace kerbside {
namespace {

class CanvasTest : public UiTest {};

TEST_F(CanvasTest, ACornerPanelKeepsItsPlaceAndSizeFrom4By3To21By9) {
    Build(R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - name: Badge
      UiRect: {anchorMin: [1, 1], anchorMax: [1, 1], pivot: [1, 1], anchoredPosition: [-20, -20], sizeDelta: [100, 50]}
      Image: {color: [1, 0, 0, 1]}
)");
    for (const auto& [width, height] : {std::pair{960, 720}, {1280, 720}, {1680, 720}, {2560, 1440}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        const Picture picture = Draw(width, height);
        // With match at 1 the scale follows the height alone. At 2560 x 1440 it is 2, so the
        // badge's right edge lies at 2560 - 40 = 2520 and its left edge at 2560 - 240 = 2320.
        const float scale = height / 720.f;
        const auto corners = The<UiRect>("Canvas/Badge").ScreenCorners();
        EXPECT_NEAR(corners[2].x, width - 20 * scale, 0.01f);
        EXPECT_NEAR(corners[2].y, height - 20 * scale, 0.01f);
        EXPECT_NEAR(corners[0].x, width - 120 * scale, 0.01f);
        EXPECT_EQ(At(picture, {width - 70 * scale, height - 45 * scale}), Colors::Red);
        EXPECT_EQ(At(picture, {width - 130 * scale, height - 45 * scale}), Colors::Black);
    }
}

TEST_F(CanvasTest, ACanvasCoversTheScreenWhereverItsObjectHangs) {
    Build(R"(
- name: Dialogs
  position: [300, -20, 5]
  scale: [2, 2, 2]
  rotation: [0, 0, 30]
  children:
    - name: Canvas
      Canvas: {scaleMode: constantPixelSize, scaleFactor: 2}
      children:
        - name: Corner
          UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], sizeDelta: [10, 10]}
)");
    Screen::Resize(640, 480);
    const auto corners = The<UiRect>("Dialogs/Canvas/Corner").ScreenCorners();
    EXPECT_NEAR(corners[0].x, 0, 1e-3f);
    EXPECT_NEAR(corners[0].y, 0, 1e-3f);
    EXPECT_NEAR(corners[2].x, 20, 1e-3f);
    EXPECT_NEAR(corners[2].y, 20, 1e-3f);
    // The parent's position, scale and rotation must not show here. Only the scale factor of 2
    // counts: 10 units cover 20 pixels, and pixel (64, 48) is canvas point (32, 24).
    EXPECT_EQ(The<Canvas>("Dialogs/Canvas").ScreenToCanvas({64, 48}), Vec2(32, 24));
}

}  // namespace
}  // namespace kerbside
