/*
 * Lays out a full driving school screen with a top bar, three lesson cards and a driving display,
 * and checks that its texts fit at four screen sizes. The fixture's constructor registers the card
 * template and builds the sheet, so a test body starts with the scene in place. For each size the
 * test first draws, which sets the screen size, and then reads text layouts and box corners. The
 * pictures drawn on the way can be kept on disk, but the checks do not depend on them.
 */
#include <cstdlib>

#include "UiTest.h"
#include "engine/core/FileIo.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"

namespace kerbside {
namespace {

/// A lesson card: heading, wrapped body, progress, stars and a start button.
constexpr std::string_view Card = R"(
params: {heading: "", body: "", button: "", stars: "", align: upperLeft, progress: 0.5}
name: Card
UiRect: {}
LayoutElement: {preferredSize: [0, -1]}
children:
  - name: Shadow
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0], anchoredPosition: [0, -6]}
    Image: {color: =color.shadow, cornerRadius: =radius.panel, softness: 28}
  - name: Panel
    UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
    Image: {color: =color.panel, cornerRadius: =radius.panel}
    LinearLayout: {vertical: true, spacing: 16, padding: {left: 28, right: 28, top: 28, bottom: 28}, controlChildWidth: true,
                   controlChildHeight: true, expandChildHeight: false}
    children:
      - name: Heading
        Text: {text: =heading, fontSize: =type.heading, fontStyle: bold, color: =color.text, alignment: =align}
      - name: Body
        Text: {text: =body, fontSize: =type.label, color: =color.textMuted, alignment: =align, lineSpacing: 1.1}
      - name: Track
        LayoutElement: {preferredSize: [-1, 12]}
        Image: {color: =color.panelAlt, cornerRadius: 6}
        children:
          - name: Fill
            UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
            Image: {color: =color.accent, cornerRadius: 6, type: filled, fillMethod: horizontal, fillOrigin: left,
                    fillAmount: =progress}
      - name: Stars
        Text: {text: =stars, fontSize: =type.label, color: =color.accent, alignment: =align}
      - name: Spacer
        LayoutElement: {preferredSize: [-1, 8], flexibleSize: [-1, 1]}
        UiRect: {}
      - name: Button
        LayoutElement: {preferredSize: [-1, 64]}
        Image: {color: =color.accent, cornerRadius: =radius.button}
        children:
          - name: Label
            UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-24, 0]}
            Text: {text: =button, fontSize: =type.body, fontStyle: bold, color: =color.onAccent, alignment: middleCenter,
                   bestFit: true, minSize: 14, maxSize: 24, wrap: false}
)";

// The three cards share one template and differ in the values under with, so they put Latin,
// Cyrillic and right-to-left text through the same boxes. Some numbers here depend on each other.
// Cards is 88 shorter than the canvas and moved down by 44, half of that, so its top edge meets
// the bottom of the 88 high TopBar. Its bottom padding of 150 equals the height of Hud, which
// keeps the cards above it. If one of these changes, its partner must follow.
constexpr std::string_view Sheet = R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720], scaleMode: expand}
  children:
    - name: Backdrop
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
      Image: {color: "#DCE4EC"}
    - name: TopBarShadow
      UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 88], anchoredPosition: [0, -4]}
      Image: {color: =color.shadow, softness: 16}
    - name: TopBar
      UiRect: {anchorMin: [0, 1], anchorMax: [1, 1], pivot: [0.5, 1], sizeDelta: [0, 88]}
      Image: {color: =color.panelDark}
      children:
        - name: Title
          UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-80, 0]}
          Text: {text: "<icon=school> Driving school", fontSize: =type.title, fontStyle: bold, color: =color.textOnDark,
                 alignment: middleLeft, wrap: false}
        - name: Coins
          UiRect: {anchorMin: [1, 0.5], anchorMax: [1, 0.5], pivot: [1, 0.5], anchoredPosition: [-40, 0],
                   sizeDelta: [180, 52]}
          Image: {color: "#FFFFFF1F", cornerRadius: 26}
          children:
            - name: Amount
              UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-24, 0]}
              Text: {text: "<color=#FFC94D><icon=paid></color> 12 450", fontSize: =type.body, fontStyle: bold,
                     color: =color.textOnDark, alignment: middleCenter, wrap: false}
    - name: Cards
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, -88], anchoredPosition: [0, -44]}
      LinearLayout: {spacing: 24, padding: {left: 40, right: 40, top: 32, bottom: 150}, controlChildWidth: true,
                     controlChildHeight: true}
      children:
        - from: ui/Card
          name: English
          with: {heading: "Lesson 3: Roundabouts", stars: "★★☆",
                 body: "Give way to traffic from the left and signal before you leave. Keep to your lane.",
                 button: "<icon=play_arrow> Start lesson", progress: 0.66}
        - from: ui/Card
          name: Russian
          with: {heading: "Урок 3: Круговое движение", stars: "★★☆",
                 body: "Уступите дорогу транспорту слева и включите поворотник перед съездом. Держитесь своей полосы.",
                 button: "<icon=play_arrow> Начать урок", progress: 0.66}
        - from: ui/Card
          name: Arabic
          with: {heading: "الدرس 3: الدوّار", stars: "★★☆", align: upperRight,
                 body: "أفسح الطريق للمركبات القادمة من اليسار واستخدم الإشارة قبل الخروج. التزم بمسارك.",
                 button: "ابدأ الدرس <icon=play_arrow>", progress: 0.66}
    - name: Hud
      UiRect: {anchorMin: [0, 0], anchorMax: [1, 0], pivot: [0.5, 0], sizeDelta: [0, 150]}
      children:
        - name: Speed
          UiRect: {anchorMin: [0, 0], anchorMax: [0, 0], pivot: [0, 0], anchoredPosition: [40, 24], sizeDelta: [110, 110]}
          Image: {color: =color.panelDark, cornerRadius: 55}
          children:
            - name: Ring
              UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-12, -12]}
              Image: {color: =color.accent, cornerRadius: 49, type: filled, fillMethod: radial, fillOrigin: bottom,
                      fillAmount: 0.7}
            - name: Hole
              UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-28, -28]}
              Image: {color: =color.panelDark, cornerRadius: 41}
            - name: Value
              UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}
              Text: {text: "48\n<size=14>km/h</size>", fontSize: 34, fontStyle: bold, color: =color.textOnDark,
                     alignment: middleCenter, lineSpacing: 0.85}
        - name: Hint
          UiRect: {anchorMin: [0.5, 0], anchorMax: [0.5, 0], pivot: [0.5, 0], anchoredPosition: [0, 40], sizeDelta: [760, 70]}
          Text: {text: "<b>Slow down</b>: a <color=#FF8A1F>pedestrian crossing</color> is ahead", fontSize: 30,
                 color: "#FFFFFF", alignment: middleCenter, outlineColor: "#1E2633", outlineWidth: 2.5,
                 shadowOffset: [0, -3], shadowColor: "#0E141C80"}
)";

// Holds no state of its own: the scene lives in the base fixture, and the two helpers are static
// and work only on the picture they are given.
class SheetTest : public UiTest {
protected:
    SheetTest() {
        // The template is registered before the build, because Sheet refers to ui/Card by name in
        // three places.
        Provide("ui/Card", Card);
        Build(Sheet);
    }

    // Copies a window of the picture pixel for pixel, without scaling. The corner given in from is
    // the top left one, as picture rows count downwards. The window is not clamped, so from plus
    // size must stay within the picture: {2560, 340} with {1280, 720} covers columns 2560 to 3839
    // and rows 340 to 1059 of a 3840 x 2160 frame.
    static Picture Crop(const Picture& picture, glm::ivec2 from, glm::ivec2 size) {
        Picture part = Picture::Filled(size.x, size.y, Colors::Clear);
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) part.Set(x, y, picture.At(from.x + x, from.y + y));
        }
        return part;
    }

    /// Writes the frame where a person can look at it, when asked to by UI_SHOTS=folder.
    static void Keep(const Picture& picture, const std::string& name) {
        // With the variable unset getenv gives null and nothing is encoded or written, so an
        // ordinary run leaves no files behind.
        const char* folder = std::getenv("UI_SHOTS");
        if (!folder) return;
        // A fatal assertion returns only from this function, which is why it must return void. A
        // failed write marks the test as failed, yet the caller goes on to its layout checks.
        ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
    }
};

// Goes through the sizes in one test and one scene, so each round also shows that the sheet adapts
// to a new size after having been laid out for another.
TEST_F(SheetTest, EveryTextFitsItsBoxOnScreenAtEveryShape) {
    // The sizes are 16:9, the narrower 4:3, the wider 21:9, and 16:9 again at three times the
    // reference resolution. Only the first entry spells out std::pair: the list takes its element
    // type from it, and the bare braces after it convert to that type.
    for (const auto& [width, height] : {std::pair{1280, 720}, {960, 720}, {1680, 720}, {3840, 2160}}) {
        // Adds the size to every failure message of this round, which would otherwise not tell
        // which of the four shapes broke.
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // Draw resizes the screen, so it has to run before the layouts and corners below are read,
        // or they would belong to the previous size.
        const Picture picture = Draw(width, height);
        Keep(picture, fmt::format("sheet-{}x{}.png", width, height));
        // The largest frame is also kept as two 1280 x 720 cuts at full detail, so that letter
        // edges can be judged without scaling the whole picture down.
        if (width == 3840) Keep(Crop(picture, {0, 0}, {1280, 720}), "sheet-3840x2160-top-left.png");
        if (width == 3840) Keep(Crop(picture, {2560, 340}, {1280, 720}), "sheet-3840x2160-arabic.png");
        // Collects the texts from the built scene, so labels made from the card template are
        // checked too, and a text added to Sheet or Card is covered without a change here.
        for (const Ref<Text>& text : Named("Canvas").GetAllInChildren<Text>()) {
            // Overflow is judged against the text's own box and the corners below against the
            // screen. Both are needed, since a text can fit a box that itself hangs off the edge.
            EXPECT_FALSE(text->Layout().overflows) << text->Owner().Path();
            for (const Vec2& corner : text->Box().ScreenCorners()) {
                // Corners are in screen pixels, so they compare directly with the drawn size. The
                // limits are inclusive: a box flush with the right edge has x equal to width and
                // passes.
                EXPECT_TRUE(corner.x >= 0 && corner.y >= 0 && corner.x <= width && corner.y <= height)
                    << text->Owner().Path() << " reaches off screen";
            }
        }
    }
}

}  // namespace
}  // namespace kerbside
