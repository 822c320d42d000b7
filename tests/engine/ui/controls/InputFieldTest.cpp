/*
 * Types into a single-line field through injected input events and checks its text, focus, caret
 * and the notification that ends an edit. A tap on the field must come first, since it gives the
 * field the focus. Each event gets a step of its own, so its effect can be read right after.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

class InputFieldTest : public PointingTest {
protected:
    void SetUp() override {
        Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Name
      UiRect: {sizeDelta: [400, 56]}
      Image: {}
      InputField: {characterLimit: 5, textComponent: ./Text, placeholder: ./Hint, caret: ./Text/Caret}
      children:
        - name: Text
          UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [-32, 0]}
          Text: {alignment: middleLeft}
          children: [{name: Caret, UiRect: {sizeDelta: [2, 32]}, Image: {}}]
        - {name: Hint, UiRect: {sizeDelta: [368, 56]}, Text: {text: Your name}}
)");
        The<InputField>().OnEndEdit().AddListener(nullptr, [this](std::string text) { ended.push_back(text); });
    }
    // Quitting ends the edit too, after this fixture's own fields are gone.
    void TearDown() override { The<InputField>().OnEndEdit().RemoveAllListeners(); }
    InputField& Field() { return The<InputField>(); }
    void Type(InputEvent event) {
        Input::Inject(std::move(event));
        Step();
    }
    // Sends the press and the release in separate steps, so the key is not left held for the next
    // one.
    void Press(Key key) {
        Type(KeyEvent{key, true});
        Type(KeyEvent{key, false});
    }

    std::vector<std::string> ended;
};

TEST_F(InputFieldTest, ATapTakesTypedTextAtTheCaretUpToTheLimitAndEnterEndsTheEdit) {
    Tap("Canvas/Name");
    ASSERT_TRUE(Field().IsFocused());
    EXPECT_FALSE(The<Graphic>("Canvas/Name/Hint").IsEnabled());
    Type(TextEvent{"Ли"});
    // Moves the caret between the two letters, so the next one lands in the middle.
    Press(Key::Left);
    Type(TextEvent{"a\n"});  // no line breaks in one line
    EXPECT_EQ(Field().GetText(), "Лaи");
    Press(Key::End);
    Press(Key::Backspace);
    // Backspace has left two letters, so the limit of 5 admits only the first three of these. It
    // counts characters, not bytes: the result takes six bytes in UTF-8.
    Type(TextEvent{"zaxyw"});
    EXPECT_EQ(Field().GetText(), "Лazax");
    EXPECT_EQ(The<Text>("Canvas/Name/Text").GetText(), "Лazax");
    Press(Key::Enter);
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_THAT(ended, testing::ElementsAre("Лazax"));
}

TEST_F(InputFieldTest, APressElsewhereEndsTheEditAndTheCaretFollowsTheText) {
    Tap("Canvas/Name");
    const float emptyCaret = CentreOf("Canvas/Name/Text/Caret").x;
    Type(TextEvent{"Hello"});
    EXPECT_GT(CentreOf("Canvas/Name/Text/Caret").x, emptyCaret + 40);
    // Far from the field, which is 400 x 56 in the middle of the canvas.
    Tap({100, 100});
    EXPECT_FALSE(Field().IsFocused());
    EXPECT_FALSE(Named("Canvas/Name/Text/Caret").IsActive());
    EXPECT_THAT(ended, testing::ElementsAre("Hello"));
}

TEST_F(InputFieldTest, InRightToLeftTextTheCaretEndsAtTheLeft) {
    Tap("Canvas/Name");
    Type(TextEvent{"سامي"});
    const Rect ink = The<Text>("Canvas/Name/Text").InkBounds();
    // The ink bounds are in the text's own space, so the caret's screen position is converted
    // before the two are compared.
    const float caret = The<UiRect>("Canvas/Name/Text").ScreenToLocal(CentreOf("Canvas/Name/Text/Caret")).x;
    EXPECT_NEAR(caret, ink.min.x, 3);
    Press(Key::Home);
    // The start of right-to-left text is its right edge, so Home moves the caret there.
    EXPECT_NEAR(The<UiRect>("Canvas/Name/Text").ScreenToLocal(CentreOf("Canvas/Name/Text/Caret")).x, ink.max.x, 3);
}

}  // namespace
}  // namespace kerbside
