/*
 * Keeps on-screen texts and pictures in step with the current language. LocaliseText and
 * LocaliseImage find their Text or Image once in OnCreate, show the localised value, and show it
 * again each time a LocalisationChangedMessage reaches RunMethod. Text passes through
 * PreLocaliseValue, then the OnPreLocalise listeners, then ApplyModifier before it is set; a
 * picture is set directly.
 */
#include "game/framework/localisation/LocalisationComponents.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace kerbside {
namespace {

constexpr std::string_view Arabic = "Arabic";

// Digits, punctuation and letters of scripts without capitals give the same result both ways, so
// TitleCase treats them as separators and copies them unchanged.
bool IsLetterCased(char32_t character) { return std::towupper(character) != std::towlower(character); }

// Works on decoded characters so that a first letter of several bytes is not split. It raises the
// first character, not the first letter: "(left)" stays as it is.
std::string UpperFirst(const std::string& text) {
    std::u32string characters = DecodeUtf8(text);
    if (characters.empty()) return text;
    const std::string first = ToUpper(EncodeUtf8(characters.substr(0, 1)));
    return first + EncodeUtf8(characters.substr(1));
}

/// Each word starts with a capital and goes on in small letters; a word in capitals throughout is kept, as it is
/// taken for an abbreviation.
std::string TitleCase(const std::string& text) {
    std::string result;
    std::string word;
    const auto flush = [&] {
        // An empty word, as between two separators in a row, equals its own upper case and adds
        // nothing.
        result += word == ToUpper(word) ? word : UpperFirst(ToLower(word));
        word.clear();
    };
    for (const char32_t character : DecodeUtf8(text)) {
        // The apostrophe counts as part of the word, so "don't" becomes "Don't" and not "Don'T".
        if (IsLetterCased(character) || character == U'\'') {
            word += EncodeUtf8(std::u32string(1, character));
        } else {
            flush();
            result += EncodeUtf8(std::u32string(1, character));
        }
    }
    // A text that ends in a letter has no separator after it, so its last word is still waiting
    // here.
    flush();
    return result;
}

}  // namespace

std::string ApplyModifier(LocaliseText::ModifierType modifier, const std::string& text) {
    switch (modifier) {
        case LocaliseText::ModifierType::LowerCase: return ToLower(text);
        case LocaliseText::ModifierType::UpperCase: return ToUpper(text);
        case LocaliseText::ModifierType::Title: return TitleCase(text);
        case LocaliseText::ModifierType::FirstCapital: return UpperFirst(ToLower(text));
        case LocaliseText::ModifierType::None: break;
    }
    return text;
}

void LocaliseText::Describe(Type<LocaliseText>& type) {
    type.Extends<RunOnMessage<LocalisationChangedMessage>>()
        .Field("Key", &LocaliseText::Key)
        .Field("Modifier", &LocaliseText::Modifier)
        .Field("OnPreLocalise", &LocaliseText::OnPreLocalise)
        .Method("Localise", &LocaliseText::Localise)
        .Method("SetValue", &LocaliseText::SetValue);
}

void LocaliseText::OnCreate() {
    textComponent = Get<Text>();
    // The key must be taken before the first Localise, which replaces the scene's text with the
    // translation.
    if (Key.empty() && textComponent) Key = textComponent->GetText();
    RunOnMessage::OnCreate();
}

void LocaliseText::OnStart() {
    RunOnMessage::OnStart();
    Localise();
}

bool LocaliseText::RunMethod(LocalisationChangedMessage&) {
    Localise();
    return true;
}

void LocaliseText::SetValue(const std::string& value) {
    if (!value.empty() && textComponent) textComponent->SetText(value);
}

void LocaliseText::Localise() {
    if (Key.empty() || !textComponent) return;
    // The absolute value makes repeated calls harmless: with -1.2 left from Arabic, another Arabic
    // pass gives -1.2 again and English gives 1.2.
    const float spacing = std::abs(textComponent->LineSpacing());
    // Right-to-left lines stack upwards.
    textComponent->SetLineSpacing(GlobalLocalisation::Language() == Arabic ? -spacing : spacing);
    PreLocaliseValue = GlobalLocalisation::GetText(Key).value_or("");
    // Raised even when the key has no text, so a listener can supply one; if the value is still
    // empty afterwards, the shown text stays.
    OnPreLocalise(*this);
    if (PreLocaliseValue.empty()) return;
    const std::string shown = ApplyModifier(Modifier, PreLocaliseValue);
    if (!shown.empty()) textComponent->SetText(shown);
}

void LocaliseImage::Describe(Type<LocaliseImage>& type) {
    type.Extends<RunOnMessage<LocalisationChangedMessage>>().Field("Sprite", &LocaliseImage::Sprite);
}

void LocaliseImage::OnCreate() {
    imageComponent = Get<Image>();
    RunOnMessage::OnCreate();
    Localise();
}

bool LocaliseImage::RunMethod(LocalisationChangedMessage&) {
    Localise();
    return true;
}

void LocaliseImage::Localise() {
    // With no version for the language the default is set, whatever it holds; unlike the text, the
    // scene's own picture is not kept.
    if (imageComponent) imageComponent->SetSprite(Sprite.GetSprite(true));
}

void OnButtonClickSetLanguage::Describe(Type<OnButtonClickSetLanguage>& type) {
    type.Extends<OnButtonClick>().Field("Language", &OnButtonClickSetLanguage::Language);
}

void EnableIfLanguage::Describe(Type<EnableIfLanguage>& type) {
    type.Extends<EnableDisableGameObject>().Field("Language", &EnableIfLanguage::Language);
}

}  // namespace kerbside
