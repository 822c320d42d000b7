/*
 * Drives buttons with simulated pointer events and checks their clicks, colours and sprites. The
 * fixture gives two buttons a listener that records the button's path in a shared list. Ok is free
 * to be pressed, while Under lies beneath a larger image.
 */
#include "engine/ui/controls/Button.h"

#include "engine/render/Texture.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class ButtonTest : public PointingTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Ok
      UiRect: {anchoredPosition: [-200, 0], sizeDelta: [160, 64]}
      Image: {}
      Button: {colors: {normal: [1, 1, 1, 1], pressed: [0.5, 0.5, 0.5, 1], disabled: [1, 1, 1, 0.4], fadeSeconds: 0}}
      children:
        - {name: Label, UiRect: {sizeDelta: [100, 30]}, Text: {text: Ok}}
    - name: Under
      UiRect: {anchoredPosition: [200, 0], sizeDelta: [160, 64]}
      Image: {}
      Button: {}
    - name: Cover
      UiRect: {anchoredPosition: [200, 0], sizeDelta: [400, 200]}
      Image: {color: [0, 0, 0, 0.5]}
)");
        for (const char* name : {"Canvas/Ok", "Canvas/Under"}) {
            // The name is captured by value; it points to a string literal, so it stays valid
            // after the loop ends.
            The<Button>(name).OnClick().AddListener(nullptr, [this, name] { clicked.emplace_back(name); });
        }
    }

    std::vector<std::string> clicked;
};

TEST_F(ButtonTest, ATapClicksOnceAndOnlyTheButtonOnTop) {
    Tap("Canvas/Ok/Label");  // the label catches the pointer, and the button above it answers
    // Cover comes later among the siblings and so lies on top. It catches the tap and has no
    // button above it in the tree, so nothing is clicked.
    Tap("Canvas/Under");
    Step(3);
    EXPECT_THAT(clicked, testing::ElementsAre("Canvas/Ok"));
}

TEST_F(ButtonTest, NoClickWhenReleasedElsewhereOrWhileDisabled) {
    // The press starts on the button, but the release is 200 higher, while the button reaches only
    // 32 above its centre.
    Drag(CentreOf("Canvas/Ok"), {0, 200});
    The<Button>("Canvas/Ok").SetInteractable(false);
    Step();
    Tap("Canvas/Ok");
    EXPECT_THAT(clicked, testing::IsEmpty());
}

TEST_F(ButtonTest, ItsGraphicShowsPressedWhileHeldAndDisabledWhenSwitchedOff) {
    const Graphic& face = The<Graphic>("Canvas/Ok");
    Send(Kind::Down, CentreOf("Canvas/Ok"));
    Step();
    // With fadeSeconds at 0 the colour is reached at once, so one step is enough.
    EXPECT_EQ(face.GetColor(), Color(0.5f, 0.5f, 0.5f, 1));
    Send(Kind::Up, CentreOf("Canvas/Ok"));
    EXPECT_EQ(face.GetColor(), Colors::White);
    The<Button>("Canvas/Ok").SetInteractable(false);
    Step();
    EXPECT_EQ(face.GetColor(), Colors::White.WithAlpha(0.4f));
}

TEST_F(ButtonTest, ASpriteSwapShowsEachStatesPicture) {
    for (const char* name : {"Up", "Down", "Off"}) {
        ProvideBytes(fmt::format("ui/{}.png", name), Picture::Filled(4, 4, Colors::White).EncodePng());
    }
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Pedal
      UiRect: {sizeDelta: [120, 200]}
      Image: {sprite: {texture: ui/Up}}
      Button: {transition: spriteSwap, sprites: {pressed: {texture: ui/Down}, disabled: {texture: ui/Off}}}
)");
    const Image& face = The<Image>("Canvas/Pedal");
    // Remembered to show that the release brings back the very same sprite, not just an equal
    // picture.
    const Sprite* up = face.GetSprite().Get();
    Send(Kind::Down, CentreOf("Canvas/Pedal"));
    Step();
    EXPECT_NE(face.GetSprite().Get(), up);
    // The pressed sprite is described inline in the template, so it is recognised by its texture.
    EXPECT_EQ(face.GetSprite()->texture, Resources::Load<Texture>("ui/Down"));
    Send(Kind::Up, CentreOf("Canvas/Pedal"));
    EXPECT_EQ(face.GetSprite().Get(), up);
    The<Button>().SetInteractable(false);
    Step();
    EXPECT_EQ(face.GetSprite()->texture, Resources::Load<Texture>("ui/Off"));
}

}  // namespace
}  // namespace kerbside
