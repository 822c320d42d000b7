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
        const float scale = height / 720.f;
        const auto corners = The<UiRect>("Canvas/Badge").ScreenCorners();
        EXPECT_NEAR(corners[2].x, width - 20 * scale, 0.01f);
        EXPECT_NEAR(corners[2].y, height - 20 * scale, 0.01f);
        EXPECT_NEAR(corners[0].x, width - 120 * scale, 0.01f);
        EXPECT_EQ(At(picture, {width - 70 * scale, height - 45 * scale}), Colors::Red);
        EXPECT_EQ(At(picture, {width - 130 * scale, height - 45 * scale}), Colors::Black);
    }
}

}  // namespace
}  // namespace kerbside
