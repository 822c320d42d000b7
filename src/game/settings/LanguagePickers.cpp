#include "game/settings/LanguagePickers.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/input/Input.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Toggle.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/settings/SettingsPieces.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

std::vector<std::string> DataLanguages() {
    const LocalisationData* data = GlobalLocalisation::Data();
    return data ? data->GetLanguageNames() : std::vector<std::string>{};
}

/// A language the row's list does not name yet is shown by its name in its own text table.
std::string NativeName(const std::string& language) {
    return ToUpper(GlobalLocalisation::GetText("Language.LocalisedName", language).value_or(language));
}

void TrySet(const std::string& name) {
    if (!GlobalLocalisation::TrySetAllowedLanguage(name)) Log::Warning("Unable to set language {0}", name);
}

}  // namespace

void LanguageSelection::Describe(Type<LanguageSelection>& type) {
    type.Field("AllLanguagesToggles", &LanguageSelection::AllLanguagesToggles)
        .Field("languagePanel", &LanguageSelection::languagePanel)
        .Field("title", &LanguageSelection::title)
        .Field("onColour", &LanguageSelection::onColour)
        .Field("English", &LanguageSelection::English)
        .Field("French", &LanguageSelection::French)
        .Field("Portuguese", &LanguageSelection::Portuguese)
        .Field("German", &LanguageSelection::German)
        .Field("Spanish", &LanguageSelection::Spanish)
        .Field("Russian", &LanguageSelection::Russian)
        .Field("Italian", &LanguageSelection::Italian)
        .Field("Indonesian", &LanguageSelection::Indonesian)
        .Field("Turkish", &LanguageSelection::Turkish)
        .Method("SelectLanguage", &LanguageSelection::SelectLanguage)
        .Method("SelectEnglish", &LanguageSelection::SelectEnglish)
        .Method("SelectFrench", &LanguageSelection::SelectFrench)
        .Method("SelectPortuguese", &LanguageSelection::SelectPortuguese)
        .Method("SelectGerman", &LanguageSelection::SelectGerman)
        .Method("SelectSpanish", &LanguageSelection::SelectSpanish)
        .Method("SelectRussian", &LanguageSelection::SelectRussian)
        .Method("SelectItalian", &LanguageSelection::SelectItalian)
        .Method("SelectIndonesian", &LanguageSelection::SelectIndonesian)
        .Method("SelectTurkish", &LanguageSelection::SelectTurkish)
        .Method("FinalizeLanguageChanges", &LanguageSelection::FinalizeLanguageChanges);
}

void LanguageSelection::OnEnable() {
    // Hidden toggles leave the list, so that the rest line up with the languages.
    std::erase_if(AllLanguagesToggles,
                  [](const Ref<Toggle>& toggle) { return !toggle || !toggle->Owner().IsActive(); });
    defaultLangauge = ToLower(GlobalLocalisation::Language());
    allLanguageCodes = DataLanguages();
    reported = false;
}

void LanguageSelection::OnStart() {
    const auto at = std::ranges::find(allLanguageCodes, GlobalLocalisation::Language());
    const size_t index = static_cast<size_t>(at - allLanguageCodes.begin());
    if (index < AllLanguagesToggles.size()) AllLanguagesToggles[index]->SetIsOnWithoutNotify(true);
    ColourLabels();
}

void LanguageSelection::ColourLabels() {
    for (const Ref<Toggle>& toggle : AllLanguagesToggles) {
        if (Ref<Text> label = toggle->Owner().GetInChildren<Text>())
            label->SetColor(toggle->IsOn() ? onColour : Colors::White);
    }
}

void LanguageSelection::SelectLanguage() {
    const auto on = std::ranges::find_if(AllLanguagesToggles, [](const Ref<Toggle>& toggle) { return toggle->IsOn(); });
    const size_t index = static_cast<size_t>(on - AllLanguagesToggles.begin());
    if (on == AllLanguagesToggles.end() || index >= allLanguageCodes.size()) return;
    language = allLanguageCodes[index];
    TrySet(language);
    if (title) title->SetText(GlobalLocalisation::GetText("Settings.SelectLanguage.Text").value_or(""));
    ColourLabels();
}

void LanguageSelection::SelectFixed(const Ref<Toggle>& toggle, const std::string& name) {
    if (toggle && toggle->IsOn()) TrySet(name);
}

void LanguageSelection::OnFrame() {
    if (Input::BackPressed()) FinalizeLanguageChanges();
}

void LanguageSelection::OnDisable() { FinalizeLanguageChanges(); }

void LanguageSelection::FinalizeLanguageChanges() {
    if (!reported) {
        reported = true;
        VeskFirebaseHelper::LogFireBaseEvent("select_language", "default_language", defaultLangauge, false);
        VeskFirebaseHelper::LogFireBaseEvent("select_language", "changed_language",
                                             ToLower(GlobalLocalisation::Language()), false);
        VeskFirebaseHelper::LogFireBaseEvent("select_language", "source", languageChangedScreen, true);
    }
    if (languagePanel) languagePanel->SetActive(false);
}

void CreateLanguageButtons::Describe(Type<CreateLanguageButtons>& type) {
    type.Field("Prefab", &CreateLanguageButtons::Prefab)
        .Field("languages", &CreateLanguageButtons::languages)
        .Field("selectedLang", &CreateLanguageButtons::selectedLang)
        .Method("LanguageChanged", &CreateLanguageButtons::LanguageChanged);
}

void CreateLanguageButtons::OnCreate() {
    const std::vector<std::string>& supported = GlobalLocalisation::SupportedLanguages();
    if (!Prefab) return;
    for (size_t i = 0; i < supported.size(); ++i) {
        Object& button = Prefab->Instantiate(&Owner());
        button.SetParent(&Owner(), false);
        button.SetName(supported[i]);
        button.SetActive(true);
        // Each language is named in its own words; the shaping for Arabic happens as it is drawn.
        if (Ref<Text> label = button.GetInChildren<Text>(Search::IncludeInactive))
            label->SetText(i < languages.size() ? languages[i] : NativeName(supported[i]));
    }
    const auto at = std::ranges::find(supported, GlobalLocalisation::Language());
    selectedLang = static_cast<int>(at - supported.begin());
    if (Ref<SegmentedControl> row = Get<SegmentedControl>()) row->SetSelectedIndexWithoutNotify(selectedLang);
}

void CreateLanguageButtons::LanguageChanged(int index) {
    const std::vector<std::string>& languages = GlobalLocalisation::SupportedLanguages();
    if (index < 0 || static_cast<size_t>(index) >= languages.size()) return;
    PreviousLanguage = GlobalLocalisation::Language();
    GlobalLocalisation::SetLanguage(languages[static_cast<size_t>(index)]);
    selectedLang = index;
    VeskFirebaseHelper::LogFireBaseEvent("select_language", "default_language", ToLower(PreviousLanguage), false);
    VeskFirebaseHelper::LogFireBaseEvent("select_language", "change_language", ToLower(GlobalLocalisation::Language()),
                                         true);
    if (SettingsIcloud::instance && SettingsIcloud::instance->icloudText)
        SettingsIcloud::instance->icloudText->SetText(
            ToUpper(GlobalLocalisation::GetText("Settings.iCloud.Text").value_or("")));
}

void LocalisationFixerScript::Describe(Type<LocalisationFixerScript>& type) {
    type.Extends<RunOnMessage<LocalisationChangedMessage>>()
        .Field("japaneseRemoveBestFit", &LocalisationFixerScript::japaneseRemoveBestFit)
        .Field("thaiRemoveBestFit", &LocalisationFixerScript::thaiRemoveBestFit)
        .Field("chineseRemoveBestFit", &LocalisationFixerScript::chineseRemoveBestFit)
        .Field("arabicRemoveBestFit", &LocalisationFixerScript::arabicRemoveBestFit)
        .Field("arabicFix", &LocalisationFixerScript::arabicFix)
        .Field("targetTextSize", &LocalisationFixerScript::targetTextSize)
        .Field("thaiTargetTextSize", &LocalisationFixerScript::thaiTargetTextSize)
        .Field("chinesetargetTextSize", &LocalisationFixerScript::chinesetargetTextSize)
        .Field("arabictargetTextSize", &LocalisationFixerScript::arabictargetTextSize)
        .Field("LanguageNameJapanese", &LocalisationFixerScript::LanguageNameJapanese)
        .Field("LanguageNameThai", &LocalisationFixerScript::LanguageNameThai)
        .Method("SetBestFitAccordingToLanguage", &LocalisationFixerScript::SetBestFitAccordingToLanguage);
}

void LocalisationFixerScript::OnStart() {
    RunOnMessage::OnStart();
    textComponent = Get<Text>();
    if (textComponent && (japaneseRemoveBestFit || thaiRemoveBestFit || arabicRemoveBestFit))
        SetBestFitAccordingToLanguage();
}

void LocalisationFixerScript::SetBestFitAccordingToLanguage() {
    if (!textComponent) return;
    const std::string& language = GlobalLocalisation::Language();
    int target = 0;
    if (language == LanguageNameJapanese && japaneseRemoveBestFit)
        target = targetTextSize;
    else if (language == LanguageNameThai && thaiRemoveBestFit)
        target = thaiTargetTextSize;
    else if ((language == "ChineseSimplified" || language == "ChineseTraditional") && chineseRemoveBestFit)
        target = chinesetargetTextSize;
    else if (language == "Arabic" && arabicRemoveBestFit)
        target = arabictargetTextSize;
    if (target > 0) {
        // Backed up only while best fit is on, so that a second change does not overwrite the first backup.
        if (!textComponent->BestFit()) return;
        minTextSizeBackup = textComponent->MinSize();
        maxTextSizeBackup = textComponent->MaxSize();
        currentTextSizeBackup = textComponent->FontSize();
        textComponent->SetFontSize(target);
        textComponent->SetBestFit(false);
        return;
    }
    if (textComponent->BestFit()) return;
    textComponent->SetBestFit(true);
    textComponent->SetSizeRange(minTextSizeBackup, maxTextSizeBackup);
}

bool LocalisationFixerScript::RunMethod(LocalisationChangedMessage& message) {
    if (japaneseRemoveBestFit || thaiRemoveBestFit || chineseRemoveBestFit || arabicRemoveBestFit)
        SetBestFitAccordingToLanguage();
    if (arabicFix && textComponent) {
        const float spacing = std::abs(textComponent->LineSpacing());
        textComponent->SetLineSpacing(message.NewLocalisation == "Arabic" ? -spacing : spacing);
    }
    return true;
}

}  // namespace kerbside
