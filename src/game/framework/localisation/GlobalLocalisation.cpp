/*
 * Holds the working table of texts, the languages on offer and the current language in one state
 * shared by the whole process. Text lookups load it on first need. Reload clears, reads the
 * tables, settles the supported languages and then picks one, in that order, because each step
 * reads what the one before left. A switch of language goes through SetLanguage, which stores the
 * choice and tells the listeners.
 */
#include "game/framework/localisation/GlobalLocalisation.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/ui/UiLayout.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view LanguageKey = "Language";
constexpr std::string_view Arabic = "Arabic";

struct State {
    std::vector<std::string> supportedLanguages;
    // Null means that nothing is loaded yet; Load tests just this.
    std::unique_ptr<LocalisationData> data;
    std::string language;
    // The table's index for `language`, kept so that ordinary lookups need no search by name. The
    // two must change together.
    int languageIndex = -1;
};

State& Current() {
    // Built on the first call, so it is ready however early another part of the program asks.
    static State state;
    return state;
}

/// Makes the table the working one, or merges it in; the candidates become its languages.
void Take(const LocalisationData& table, std::vector<std::string>& candidates) {
    State& state = Current();
    if (state.data) {
        state.data->Merge(table);
    } else {
        // Copies the table, so that later merges go into this copy and not into the loaded
        // resource.
        state.data = std::make_unique<LocalisationData>(table);
    }
    // Replaces the list rather than adding to it: after a table with English and French, then one
    // with English alone, the candidates are English alone.
    candidates = table.GetLanguageNames();
}

// A missing resource leaves both the table and the candidates as they were.
bool TakeResource(const std::string& path, std::vector<std::string>& candidates) {
    const Asset<LocalisationData> table = Resources::Load<LocalisationData>(path);
    if (table) Take(*table, candidates);
    return static_cast<bool>(table);
}

// Reads the default table first and then at most one more. With an identifier base of "Foo" that
// is "Foo/Localisation", and the plain "Localisation" only when Foo has none or there is no base.
void LoadAutomatically(std::vector<std::string>& candidates) {
    TakeResource("Default/Localisation", candidates);
    const std::string identifierBase = GameManager::GetIdentifierBase();
    const bool own = !identifierBase.empty() && TakeResource(identifierBase + "/Localisation", candidates);
    if (!own) TakeResource("Localisation", candidates);
    // Only warns; the empty table itself is made in Reload.
    if (!Current().data) {
        Log::Warning(
            "GlobalLocalisation: No localisation data was found so creating an empty one. Please check that a "
            "localisation files exist at /Resources/Localisation or /Resources/Default/Localisation!");
    }
}

void LoadSpecified(const LocalisationConfiguration& configuration, std::vector<std::string>& candidates) {
    for (const std::string& path : configuration.SpecifiedLocalisationData) TakeResource(path, candidates);
    if (!Current().data) {
        Log::Warning(
            "GlobalLocalisation: No localisation data was found so creating an empty one. Please check that "
            "localisation files exist and are in the correct location!");
    }
}

// Without a configured list every candidate is offered. Configured names are checked against the
// whole merged table, not the candidates, so a language found only in an earlier table can still
// be offered. The table must exist by now.
std::vector<std::string> ChooseSupported(const LocalisationConfiguration* configuration,
                                         std::vector<std::string> candidates) {
    if (!configuration || configuration->SupportedLanguages.empty()) return candidates;
    std::vector<std::string> supported;
    for (const std::string& name : configuration->SupportedLanguages) {
        if (Current().data->ContainsLanguage(name)) {
            supported.push_back(name);
        } else {
            Log::Warning(
                "GlobalLocalisation: Localisation files do not contain definitions for the specified supported "
                "language '{}'",
                name);
        }
    }
    return supported;
}

/// Right-to-left text is shaped when it is drawn, so Arabic passes through here unchanged.
std::string ShapeForDisplay(std::string text) { return text; }

}  // namespace

void LocalisationConfiguration::Describe(Type<LocalisationConfiguration>& type) {
    type.Field("SetupMode", &LocalisationConfiguration::SetupMode)
        .Field("SpecifiedLocalisationData", &LocalisationConfiguration::SpecifiedLocalisationData)
        .Field("SupportedLanguages", &LocalisationConfiguration::SupportedLanguages);
}

std::string LocalisationChangedMessage::ToString() const {
    return Format("Old Localisation {0}, New Localisation {1}", OldLocalisation, NewLocalisation);
}

const LocalisationData* GlobalLocalisation::Data() { return Current().data.get(); }

// Returns a reference to the live list, which Reload replaces, so take a copy to keep it longer.
const std::vector<std::string>& GlobalLocalisation::SupportedLanguages() {
    Load();
    return Current().supportedLanguages;
}

const std::string& GlobalLocalisation::Language() { return Current().language; }

void GlobalLocalisation::SetLanguage(const std::string& language) {
    State& state = Current();
    // The current language or an unusable one ends here, with nothing stored and no message.
    // CanUseLanguage also proves that the table exists, which the index lookup below relies on.
    if (language == state.language || !CanUseLanguage(language)) return;
    std::string old = std::exchange(state.language, language);
    state.languageIndex = state.data->GetLanguageIndex(language);
    UiLayout::SetRightToLeft(language == Arabic);
    PreferencesFactory::SetString(LanguageKey, language);
    // Sent last, so that a listener that asks for texts already gets the new language.
    GameManager::SafeQueueMessage(std::make_shared<LocalisationChangedMessage>(std::move(old), language));
}

// A configuration passed here counts only while no table is loaded; Reload applies one later.
void GlobalLocalisation::Load(const LocalisationConfiguration* configuration) {
    if (!Current().data) Reload(configuration);
}

void GlobalLocalisation::Reload(const LocalisationConfiguration* configuration) {
    Clear();
    // Declared outside the block to hold the asset while `configuration` points into it.
    Asset<LocalisationConfiguration> found;
    if (!configuration) {
        found = GameManager::LoadResource<LocalisationConfiguration>("LocalisationConfiguration", true);
        configuration = found.Get();
    }

    std::vector<std::string> candidates;
    if (!configuration || configuration->SetupMode == LocalisationConfiguration::SetupModeType::Auto) {
        LoadAutomatically(candidates);
    } else {
        LoadSpecified(*configuration, candidates);
    }
    // Guarantees a table with at least one language, so the code from here on can use the data
    // without a null test.
    if (!Current().data) {
        LocalisationData empty;
        empty.AddLanguage("English", "en");
        Take(empty, candidates);
    }
    Current().supportedLanguages = ChooseSupported(configuration, std::move(candidates));
    // Needs the supported list set above, because CanUseLanguage searches it.
    SetLanguageToDefault(true);
}

// Forgets the language as well as the table and sends no message. The next lookup loads everything
// again.
void GlobalLocalisation::Clear() {
    Current() = State();
    UiLayout::SetRightToLeft(false);
}

// The name must be both in the table and in the supported list. It does not load, so the answer is
// false before the first load.
bool GlobalLocalisation::CanUseLanguage(std::string_view name) {
    const State& state = Current();
    return state.data && state.data->ContainsLanguage(name) &&
           std::ranges::find(state.supportedLanguages, name) != state.supportedLanguages.end();
}

bool GlobalLocalisation::TrySetAllowedLanguage(const std::string& name) {
    if (!CanUseLanguage(name)) return false;
    SetLanguage(name);
    // SetLanguage refuses silently, so success is read from the result. It is also true when the
    // language was already current.
    return Current().language == name;
}

// Tries the stored choice, `systemLanguage`, the first supported language and the table's first,
// and stops at the first that is allowed. If "Spanish" is stored but no longer supported and
// `systemLanguage` is "French", which is, French is set and stored in its place.
void GlobalLocalisation::SetLanguageToDefault(bool keepIfAlreadySet) {
    State& state = Current();
    if (keepIfAlreadySet && CanUseLanguage(state.language)) return;
    if (TrySetAllowedLanguage(PreferencesFactory::GetString(LanguageKey, ""))) return;
    if (TrySetAllowedLanguage(VeskGameConstants::systemLanguage)) return;
    if (!state.supportedLanguages.empty() && TrySetAllowedLanguage(state.supportedLanguages.front())) return;
    if (state.data && !state.data->Languages().empty()) TrySetAllowedLanguage(state.data->Languages().front().Name);
}

bool GlobalLocalisation::Exists(std::string_view key) {
    Load();
    return Current().data->ContainsEntry(key);
}

std::optional<std::string> GlobalLocalisation::GetText(std::string_view key, std::optional<std::string_view> language,
                                                       bool missingReturnsKey) {
    Load();
    const State& state = Current();
    // A named language is looked up by name, the current one by its kept index.
    std::optional<std::string> text =
        language ? state.data->GetText(key, *language) : state.data->GetText(key, state.languageIndex);
    if (text && state.language == Arabic) text = ShapeForDisplay(std::move(*text));
    // The shipped table has every key the game asks for; one that is missing shows the player a raw key.
    if (!text && !key.empty() && !state.data->Languages().empty()) Log::Error("No text for the key \"{}\"", key);
    if (!text && missingReturnsKey) return std::string(key);
    return text;
}

// Leaves the fallback to the caller: the prize countdown keeps its old text, while LocalisableText
// shows the key.
std::optional<std::string> GlobalLocalisation::FormatText(std::string_view key, std::span<const FormatArg> parameters) {
    const std::optional<std::string> text = GetText(key);
    if (!text) return std::nullopt;
    return FormatList(*text, parameters);
}

void LocalisableText::Describe(Type<LocalisableText>& type) {
    type.Field("isLocalised", &LocalisableText::isLocalised).Field("data", &LocalisableText::data);
}

std::string LocalisableText::GetValue(std::optional<std::string_view> language) const {
    if (!isLocalised) return data;
    // The dereference holds because the last argument turns a missing text into the key, so there
    // is always a value.
    return *GlobalLocalisation::GetText(data, language, true);
}

std::string LocalisableText::FormatValue(std::span<const FormatArg> parameters) const {
    if (!isLocalised) return FormatList(data, parameters);
    // When the text is missing, the bare key comes back and the parameters are dropped.
    return GlobalLocalisation::FormatText(data, parameters).value_or(data);
}

}  // namespace kerbside
