#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Format.h"
#include "game/framework/localisation/LocalisationData.h"
#include "game/framework/messaging/BaseMessage.h"

namespace kerbside {

/// How the tables are chosen: the game's own tables merged over the defaults, or the tables listed here.
struct LocalisationConfiguration {
    enum class SetupModeType { Auto, Specified };
    static void Describe(Type<LocalisationConfiguration>& type);

    SetupModeType SetupMode = SetupModeType::Auto;
    std::vector<std::string> SpecifiedLocalisationData;  ///< resource paths of tables
    /// Empty: the languages of the last table loaded.
    std::vector<std::string> SupportedLanguages;
};

/// The language changed.
class LocalisationChangedMessage : public BaseMessage {
public:
    LocalisationChangedMessage(std::string oldLocalisation, std::string newLocalisation)
        : OldLocalisation(std::move(oldLocalisation)), NewLocalisation(std::move(newLocalisation)) {}
    std::string ToString() const override;
    std::string OldLocalisation, NewLocalisation;
};

/// Every text the player reads, by dotted key in the current language. The tables load at the first query, and the
/// language is then chosen: the stored choice, else the device's, else the first supported. The choice is kept in the
/// preference "Language", and a change is announced with LocalisationChangedMessage.
class GlobalLocalisation {
public:
    /// The working table, or null before the first query.
    static const LocalisationData* Data();
    static const std::vector<std::string>& SupportedLanguages();
    /// Empty before the tables are loaded.
    static const std::string& Language();
    /// Ignored for a language that cannot be used, and before the tables load.
    static void SetLanguage(const std::string& language);

    static void Load(const LocalisationConfiguration* configuration = nullptr);
    static void Reload(const LocalisationConfiguration* configuration);
    static void Clear();

    static bool CanUseLanguage(std::string_view name);
    static bool TrySetAllowedLanguage(const std::string& name);
    static void SetLanguageToDefault(bool keepIfAlreadySet);

    static bool Exists(std::string_view key);
    /// None for a missing key, or the key itself with `missingReturnsKey`. There is no fallback language.
    static std::optional<std::string> GetText(std::string_view key, std::optional<std::string_view> language = {},
                                              bool missingReturnsKey = false);
    /// The text used as a positional format: "{0}", "{1:D2}".
    static std::optional<std::string> FormatText(std::string_view key, std::span<const FormatArg> parameters);
};

/// A text of a data object: a localisation key, or a literal text or format.
class LocalisableText {
public:
    static void Describe(Type<LocalisableText>& type);
    static LocalisableText CreateLocalised(std::string key) { return {true, std::move(key)}; }
    static LocalisableText CreateNonLocalised(std::string text) { return {false, std::move(text)}; }

    LocalisableText() = default;
    LocalisableText(bool isLocalised, std::string data) : isLocalised(isLocalised), data(std::move(data)) {}

    bool IsLocalised() const { return isLocalised; }
    void SetIsLocalised(bool localised) { isLocalised = localised; }
    const std::string& Data() const { return data; }
    void SetData(std::string value) { data = std::move(value); }

    /// The key's text, or the key itself when it has none; or the literal.
    std::string GetValue(std::optional<std::string_view> language = {}) const;
    std::string FormatValue(std::span<const FormatArg> parameters) const;
    bool IsLocalisedWithNoKey() const { return isLocalised && data.empty(); }

private:
    bool isLocalised = false;
    std::string data;
};

}  // namespace kerbside
