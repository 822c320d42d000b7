/*
 * Fills the start-up loading bar, picks the language and opens SceneToLoad once the bar is nearly
 * full. Two values drive the bar: loadedTo is the goal, raised in steps as stages of the start are
 * reached, and t is the position that eases after it in OnFrame. The object listens for loaded
 * scenes, so the services scene can raise the goal, and it destroys itself when the title scene is
 * in.
 */
#include "game/shell/LoadingCircle.h"

#include <array>
#include <utility>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/platform/Device.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/shell/ShellSeams.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr float FinishFill = 0.98f;
constexpr float EaseRate = 0.5f;  // of the remaining distance, per second
constexpr std::string_view TitleScene = "Intro";
constexpr std::string_view ServicesScene = "MainScene";
constexpr std::string_view StoredLanguageKey = "Language";

// The English names of the languages that a device can report; the game speaks some of them.
constexpr std::array<std::pair<std::string_view, std::string_view>, 24> LanguageNames{{
    {"ar", "Arabic"},     {"de", "German"},     {"en", "English"}, {"es", "Spanish"},    {"fr", "French"},
    {"it", "Italian"},    {"ja", "Japanese"},   {"ko", "Korean"},  {"nl", "Dutch"},      {"pl", "Polish"},
    {"pt", "Portuguese"}, {"ru", "Russian"},    {"tr", "Turkish"}, {"uk", "Ukrainian"},  {"zh", "Chinese"},
    {"hi", "Hindi"},      {"id", "Indonesian"}, {"th", "Thai"},    {"vi", "Vietnamese"}, {"sv", "Swedish"},
    {"cs", "Czech"},      {"el", "Greek"},      {"he", "Hebrew"},  {"hu", "Hungarian"},
}};

// A language outside the table is reported as "Unknown", which then goes through LanguageForLocale
// like any other name.
std::string SystemLanguageName() {
    const std::string language = Device::CurrentLocale().language;
    for (const auto& [code, name] : LanguageNames) {
        if (code == language) return std::string(name);
    }
    return "Unknown";
}

}  // namespace

void LoadingCircle::Describe(Type<LoadingCircle>& type) {
    type.Field("LoadingBarFill", &LoadingCircle::LoadingBarFill)
        .Field("loadingPercentage", &LoadingCircle::loadingPercentage)
        .Field("loadIncrementValue", &LoadingCircle::loadIncrementValue)
        .Field("SceneToLoad", &LoadingCircle::SceneToLoad)
        .Method("UpdateLoadedTo", static_cast<void (LoadingCircle::*)()>(&LoadingCircle::UpdateLoadedTo));
}

void LoadingCircle::SetLoadedTo(float value) { loadedTo = Clamp01(value); }

void LoadingCircle::UpdateLoadedTo() { SetLoadedTo(loadedTo + loadIncrementValue); }

std::string LoadingCircle::GetLocaleCode() { return VeskGameConstants::GetLocaleCode(); }

// A few locales are decided by their code and the rest keep the device's language: "ms_MY" gives
// Malay, while "en_US" on an English device stays English.
std::string LoadingCircle::LanguageForLocale(const std::string& localeCode, const std::string& systemLanguage) {
    const auto contains = [&](std::string_view part) { return localeCode.find(part) != std::string::npos; };
    if (localeCode == "fi_FI" || contains("fi_")) {
        // "fil_" holds "il_", not "fi_", so Filipino is never taken for Finnish.
        return "Finnish";
    }
    if (contains("fil_")) return "Filipino";
    if (contains("ms_MY")) return "Malay";
    if (contains("kk")) return "Kazakh";
    return systemLanguage;
}

void LoadingCircle::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void LoadingCircle::OnEnable() {
    UpdateLoadedTo();
    sceneListener = Scenes::Loaded().AddListener(this, &LoadingCircle::SceneLoaded);
}

// The stored id is reset as it is handed over, so the same listener is not removed twice.
void LoadingCircle::OnDisable() { Scenes::Loaded().RemoveListener(std::exchange(sceneListener, ListenerId::None)); }

void LoadingCircle::OnStart() {
    Time::SetScale(1);
    startLoadingAnim = true;
    Log::SetEnabled(false);
    PickLanguage();
}

void LoadingCircle::PickLanguage() {
    // Stored before the tables are loaded, and used again at the end when no stored choice is
    // usable.
    VeskGameConstants::systemLanguage = LanguageForLocale(GetLocaleCode(), SystemLanguageName());
    GlobalLocalisation::Load();
    // The player's own choice, when the tables can still use it, stands over the device's language.
    if (GlobalLocalisation::CanUseLanguage(Prefs::GetString(StoredLanguageKey, ""))) {
        GlobalLocalisation::SetLanguageToDefault(false);
        return;
    }
    GlobalLocalisation::SetLanguage(VeskGameConstants::systemLanguage);
}

void LoadingCircle::SceneLoaded(const std::string& name, LoadMode) {
    // The exchange runs only for the services scene and raises the goal once, however often that
    // scene is loaded.
    if (name == ServicesScene && !std::exchange(reportedMainScene, true)) UpdateLoadedTo();
    if (name == TitleScene) Owner().Destroy();
}

void LoadingCircle::OnFrame() {
    ShellSeams::HideBanner();
    if (!startLoadingAnim) return;
    const float fill = Clamp01(t);
    ShowFill(fill);
    t = Lerp(t, loadedTo, Time::Delta() * EaseRate);
    // A goal below FinishFill holds the bar short of the end until UpdateLoadedTo raises it. With
    // the goal at 1 from the start, 0.98 takes about 7.8 seconds; waiting for a full 1 would take
    // far longer, as the easing slows near its goal.
    if (fill < FinishFill) return;
    ShowFill(1);
    // Cleared so that the scene is requested once; the banner is still hidden on each later frame.
    startLoadingAnim = false;
    Scenes::Load(SceneToLoad);
}

void LoadingCircle::ShowFill(float fill) {
    if (LoadingBarFill) LoadingBarFill->SetFillAmount(fill);
    // The percentage is cut, not rounded: 0.999 shows 99%. Only a fill of 1 shows 100%, which is
    // why OnFrame ends with ShowFill(1).
    if (loadingPercentage) loadingPercentage->SetText(std::to_string(static_cast<int>(fill * 100)) + "%");
}

}  // namespace kerbside
