#pragma once

#include <string>

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

class Text;
class UiRect;

/// One line of text that the player types. A tap gives it the keyboard; typed text goes in at the caret, Backspace and
/// Delete take out a letter, the arrows, Home and End move the caret, and Enter, Escape or a press elsewhere ends the
/// edit, which raises `onEndEdit`. `characterLimit` counts letters (code points); 0 sets none. The `caret` is a thin
/// box below the text's object.
class InputField : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<InputField>& type);

    const std::string& GetText() const { return text; }
    /// Raises `onValueChanged` when the text changes; a text over the limit is cut.
    void SetText(std::string value);
    int CharacterLimit() const { return characterLimit; }
    void SetCharacterLimit(int letters);
    bool IsFocused() const { return focused; }
    void Focus();
    void EndEdit();
    /// The caret's place, in bytes into the text.
    size_t Caret() const { return caret; }
    Event<std::string>& OnValueChanged() { return onValueChanged; }
    Event<std::string>& OnEndEdit() { return onEndEdit; }

    void OnPointerClick(PointerData& pointer) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void Edit();
    void Insert(std::string_view typed);
    void Change(std::string value, size_t newCaret);
    void ShowText();
    void ShowCaret();

    std::string text;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;
    Ref<UiRect> caretBox;
    Ref<Object> focusMark;  ///< shown while the field has the keyboard
    Event<std::string> onValueChanged;
    Event<std::string> onEndEdit;

    bool focused = false;
    size_t caret = 0;
    float blinkStart = 0;  ///< real seconds
};

}  // namespace kerbside
