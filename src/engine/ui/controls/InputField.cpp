/*
 * Edits one line of UTF-8 text, with the caret held as a byte offset. While the field is focused,
 * OnFrame applies the frame's keys through Edit and then redraws the caret. Typing, deleting and
 * SetText all go through Change, which fits the text to the limit, places the caret, redraws and
 * raises onValueChanged if the text differs. Focus turns text input on, and EndEdit turns it off
 * and raises onEndEdit.
 */
#include "engine/ui/controls/InputField.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/PointerRouter.h"

namespace kerbside {
namespace {

/// Real seconds the caret shows, then hides.
constexpr float BlinkSeconds = 0.53f;

// UTF-8 bytes after a letter's first have the form 10xxxxxx. In "é" (C3 A9), A9 & C0 is 80, a
// continuation, while C3 & C0 is C0, a start.
bool IsContinuation(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

size_t Letters(std::string_view text) {
    return static_cast<size_t>(std::ranges::count_if(text, [](char c) { return !IsContinuation(c); }));
}

// Moves at least one byte, then past continuation bytes: in "aé", from 1 to 3. PreviousLetter goes
// back from 3 to 1.
size_t NextLetter(std::string_view text, size_t at) {
    if (at >= text.size()) return text.size();
    do ++at;
    while (at < text.size() && IsContinuation(text[at]));
    return at;
}

size_t PreviousLetter(std::string_view text, size_t at) {
    if (at == 0) return 0;
    do --at;
    while (at > 0 && IsContinuation(text[at]));
    return at;
}

/// At most `limit` letters of the text, with no line breaks or other control characters.
std::string Fit(std::string_view text, size_t limit) {
    std::string kept;
    for (size_t at = 0, letters = 0; at < text.size() && (limit == 0 || letters < limit); ++letters) {
        const size_t next = NextLetter(text, at);
        // The first byte decides for the whole letter, because the bytes of a multi-byte letter
        // are all 0x80 or above.
        if (static_cast<unsigned char>(text[at]) >= 0x20 && text[at] != 0x7F) kept.append(text.substr(at, next - at));
        at = next;
    }
    return kept;
}

/// Where the caret stands in the text's own space: at the far edge of the letter before it, which in right-to-left
/// text is its left edge, or at the start of the line.
float CaretX(const TextLayout& layout, size_t caret, const Rect& box) {
    if (layout.lines.empty()) return box.min.x;
    const TextLine& line = layout.lines.front();
    const bool backwards = line.rightToLeft;
    const PlacedGlyph* before = nullptr;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        // Takes the glyph with the greatest cluster before the caret instead of the last one in
        // the array, as bidirectional text may be laid out in another order. With clusters 0, 1
        // and 3 and the caret at 3, that is cluster 1.
        if (glyph.cluster < caret && (!before || glyph.cluster > before->cluster)) before = &glyph;
    }
    if (!before) return backwards ? line.left + line.width : line.left;
    return backwards ? before->origin.x : before->origin.x + before->advance;
}

}  // namespace

void InputField::Describe(Type<InputField>& type) {
    type.Extends<Selectable>()
        .Field("text", &InputField::text)
        .Field("characterLimit", &InputField::characterLimit)
        .Field("textComponent", &InputField::textComponent, Required)
        .Field("placeholder", &InputField::placeholder)
        .Field("caret", &InputField::caretBox)
        .Field("focusMark", &InputField::focusMark)
        .Field("onValueChanged", &InputField::onValueChanged)
        .Field("onEndEdit", &InputField::onEndEdit)
        .Method("SetText", &InputField::SetText)
        .Method("Focus", &InputField::Focus);
}

// npos is cut to the text's length in Change, which puts the caret at the end.
void InputField::SetText(std::string value) { Change(std::move(value), std::string::npos); }

void InputField::SetCharacterLimit(int letters) {
    characterLimit = std::max(letters, 0);
    SetText(text);
}

void InputField::Change(std::string value, size_t newCaret) {
    value = Fit(value, static_cast<size_t>(characterLimit));
    // Measured after Fit, which may have shortened the text.
    caret = std::min(newCaret, value.size());
    // Restarting the blink keeps the caret lit right after an edit.
    blinkStart = Time::RealNow();
    if (value == text) {
        ShowText();
        return;
    }
    text = std::move(value);
    ShowText();
    // Raised last, so that a listener finds the text, caret and display already up to date.
    onValueChanged(text);
}

void InputField::Focus() {
    if (focused || !IsInteractable()) return;
    focused = true;
    caret = text.size();
    blinkStart = Time::RealNow();
    Input::SetTextInput(true);
    ShowText();
}

void InputField::EndEdit() {
    if (!focused) return;
    // Cleared before the event, so a listener that calls EndEdit again returns at once.
    focused = false;
    Input::SetTextInput(false);
    ShowText();
    onEndEdit(text);
}

void InputField::OnPointerClick(PointerData&) { Focus(); }

void InputField::OnEnable() {
    Selectable::OnEnable();
    characterLimit = std::max(characterLimit, 0);
    // Fits the loaded text directly, not through Change, so enabling the field raises no event.
    // The limit is raised to 0 first, as a negative one would turn into a huge size_t.
    text = Fit(text, static_cast<size_t>(characterLimit));
    if (textComponent) textComponent->SetRichText(false);
    ShowText();
}

void InputField::OnDisable() {
    Selectable::OnDisable();
    EndEdit();
}

void InputField::OnFrame() {
    Selectable::OnFrame();
    if (!focused) return;
    Edit();
    ShowCaret();
}

void InputField::Edit() {
    // The hit test runs only in a frame with a press. A press on a child of the field counts as
    // inside.
    const bool pressedElsewhere = Input::PrimaryDown() && [&] {
        const Ref<Object> hit = PointerRouter::ObjectAt(Input::PointerPosition());
        return !hit || !hit->IsWithin(Owner());
    }();
    // Ending the edit comes first, so text typed in the same frame is dropped.
    if (pressedElsewhere || Input::KeyDown(Key::Enter) || Input::KeyDown(Key::Escape) || !IsInteractable()) {
        EndEdit();
        return;
    }
    // Each step below works on the text and caret left by the one before, so a letter typed in
    // this frame can be deleted in it.
    if (!Input::TypedText().empty()) Insert(Input::TypedText());
    if (Input::KeyTyped(Key::Backspace) && caret > 0) {
        const size_t from = PreviousLetter(text, caret);
        Change(text.substr(0, from) + text.substr(caret), from);
    }
    if (Input::KeyTyped(Key::Delete) && caret < text.size())
        Change(text.substr(0, caret) + text.substr(NextLetter(text, caret)), caret);
    const size_t moved = Input::KeyTyped(Key::Left)    ? PreviousLetter(text, caret)
                         : Input::KeyTyped(Key::Right) ? NextLetter(text, caret)
                         : Input::KeyTyped(Key::Home)  ? 0
                         : Input::KeyTyped(Key::End)   ? text.size()
                                                       : caret;
    if (moved != caret) {
        caret = moved;
        blinkStart = Time::RealNow();
    }
}

void InputField::Insert(std::string_view typed) {
    // With a limit of 10 and 8 letters there is room for 2. The min keeps the unsigned subtraction
    // from wrapping when the text is over the limit.
    const size_t room = characterLimit == 0 ? 0
                                            : static_cast<size_t>(characterLimit) -
                                                  std::min(Letters(text), static_cast<size_t>(characterLimit));
    // A full field has to stop here, since Fit takes a room of 0 as no limit.
    if (characterLimit != 0 && room == 0) return;
    const std::string fitted = Fit(typed, room);
    // Cutting just the typed part keeps the letters after the caret, which a cut in Change would
    // take from the end.
    Change(text.substr(0, caret) + fitted + text.substr(caret), caret + fitted.size());
}

void InputField::ShowText() {
    if (textComponent) textComponent->SetText(text);
    if (placeholder) placeholder->SetEnabled(text.empty() && !focused);
    if (focusMark) focusMark->SetActive(focused);
    ShowCaret();
}

void InputField::ShowCaret() {
    if (!caretBox) return;
    // One cycle is 1.06 s: lit at 0.2 s, hidden at 0.7 s, and lit again at 1.1 s.
    const bool lit = focused && std::fmod(Time::RealNow() - blinkStart, 2 * BlinkSeconds) < BlinkSeconds;
    caretBox->Owner().SetActive(lit);
    if (!lit || !textComponent) return;
    const Rect box = textComponent->Box().LocalRect();
    const float x = CaretX(textComponent->Layout(), caret, box);
    caretBox->SetAnchors({0, 0.5f}, {0, 0.5f});
    // The anchor is at the left edge, so the position is the distance from it: a box starting at
    // -100 with the caret at -40 gives 60.
    caretBox->SetAnchoredPosition({x - box.min.x, 0});
}

}  // namespace kerbside
