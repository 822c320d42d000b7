#pragma once

#include <string>

#include "engine/core/Event.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/localisation/LocalisableObject.h"
#include "game/framework/messaging/RunOnMessage.h"
#include "game/framework/objects/RunOnState.h"
#include "game/framework/ui/OnButtonClick.h"

namespace kerbside {

class Text;
class Image;

/// Shows the text of `Key` in the current language on the text of its object, and again whenever the language
/// changes. A key without text leaves the scene's text in place; with no key set, the scene's text is the key.
class LocaliseText : public RunOnMessage<LocalisationChangedMessage> {
public:
    enum class ModifierType { None, LowerCase, UpperCase, Title, FirstCapital };
    static void Describe(Type<LocaliseText>& type);

    std::string Key;
    ModifierType Modifier = ModifierType::None;
    /// Raised with this component before the text is shown; listeners may change `PreLocaliseValue`.
    Event<LocaliseText&> OnPreLocalise;
    std::string PreLocaliseValue;

    /// Shows a non-empty value as it stands, in place of the key's text.
    void SetValue(const std::string& value);
    void Localise();

protected:
    void OnCreate() override;
    void OnStart() override;
    bool RunMethod(LocalisationChangedMessage&) override;

private:
    Ref<Text> textComponent;
};

/// The same text with a change of case: "LEFT TURN" with `FirstCapital` reads "Left turn".
std::string ApplyModifier(LocaliseText::ModifierType modifier, const std::string& text);

/// Shows the current language's picture on the image of its object.
class LocaliseImage : public RunOnMessage<LocalisationChangedMessage> {
public:
    static void Describe(Type<LocaliseImage>& type);
    LocalisableSprite Sprite;

protected:
    void OnCreate() override;
    bool RunMethod(LocalisationChangedMessage&) override;

private:
    void Localise();
    Ref<Image> imageComponent;
};

/// A button that chooses a language.
class OnButtonClickSetLanguage : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickSetLanguage>& type);
    std::string Language;
    void OnClick() override { GlobalLocalisation::SetLanguage(Language); }
};

/// Shows its object while the game speaks `Language`.
class EnableIfLanguage : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableIfLanguage>& type);
    std::string Language;
    bool IsConditionMet() override { return GlobalLocalisation::Language() == Language; }
};

/// Shows its object when the player has more than one language to choose from.
class EnableIfMultipleLanguages : public EnableDisableGameObject {
public:
    bool IsConditionMet() override { return GlobalLocalisation::SupportedLanguages().size() > 1; }
};

}  // namespace kerbside
