#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/messaging/RunOnMessage.h"

namespace kerbside {

class SegmentedControl;
class Text;
class Toggle;

/// A language page of toggles, one per language of the text tables, in their order. It remembers the language in
/// force when it opened and reports the pair when it closes.
class LanguageSelection : public Component {
public:
    static void Describe(Type<LanguageSelection>& type);

    static inline std::string languageChangedScreen = "settings";

    void SelectLanguage();
    void FinalizeLanguageChanges();
    // One handler for each toggle of a fixed language: when it is on, that language is tried.
    void SelectEnglish() { SelectFixed(English, "English"); }
    void SelectFrench() { SelectFixed(French, "French"); }
    void SelectPortuguese() { SelectFixed(Portuguese, "Portuguese"); }
    void SelectGerman() { SelectFixed(German, "German"); }
    void SelectSpanish() { SelectFixed(Spanish, "Spanish"); }
    void SelectRussian() { SelectFixed(Russian, "Russian"); }
    void SelectItalian() { SelectFixed(Italian, "Italian"); }
    void SelectIndonesian() { SelectFixed(Indonesian, "Indonesian"); }
    void SelectTurkish() { SelectFixed(Turkish, "Turkish"); }

    std::vector<Ref<Toggle>> AllLanguagesToggles;
    Ref<Toggle> English, French, Portuguese, German, Spanish, Russian, Italian, Indonesian, Turkish;
    Ref<Object> languagePanel;
    Ref<Text> title;
    Color onColour{247 / 255.f, 184 / 255.f, 21 / 255.f, 1};

private:
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnFrame() override;
    void ColourLabels();
    static void SelectFixed(const Ref<Toggle>& toggle, const std::string& name);

    std::vector<std::string> allLanguageCodes;
    std::string defaultLangauge, language;
    bool reported = false;
};

/// A row of buttons, one per supported language, each labelled in its own language, made from `Prefab` under the
/// segmented control on the same object.
class CreateLanguageButtons : public Component {
public:
    static void Describe(Type<CreateLanguageButtons>& type);

    void LanguageChanged(int index);

    Ref<Object> Prefab;
    /// The names shown, each in its own language, in the order of the supported languages.
    std::vector<std::string> languages{"ENGLISH", "FRANÇAIS", "DEUTSCH", "ESPAÑOL", "РУССКИЙ", "العربية"};
    int selectedLang = 0;
    std::string PreviousLanguage = "English";

private:
    void OnCreate() override;
};

/// Fits a text to scripts that need another size, and turns its line spacing for right-to-left languages.
class LocalisationFixerScript : public RunOnMessage<LocalisationChangedMessage> {
public:
    static void Describe(Type<LocalisationFixerScript>& type);

    void SetBestFitAccordingToLanguage();

    bool japaneseRemoveBestFit = false, thaiRemoveBestFit = false, chineseRemoveBestFit = false;
    bool arabicRemoveBestFit = false, arabicFix = true;
    int targetTextSize = 28, thaiTargetTextSize = 15, chinesetargetTextSize = 70, arabictargetTextSize = 30;
    std::string LanguageNameJapanese = "Japanese", LanguageNameThai = "Thai";

protected:
    void OnStart() override;
    bool RunMethod(LocalisationChangedMessage& message) override;

private:
    Ref<Text> textComponent;
    int minTextSizeBackup = 2, maxTextSizeBackup = 20, currentTextSizeBackup = 2;
};

}  // namespace kerbside
