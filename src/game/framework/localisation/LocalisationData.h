#pragma once

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace kerbside {

template <class T>
class Type;

struct Language {
    static void Describe(Type<Language>& type);
    std::string Name;  ///< "English"
    std::string Code;  ///< "en"
};

/// One key's texts, one per language of its table, by the language's index there. Empty is missing.
struct LocalisationEntry {
    static void Describe(Type<LocalisationEntry>& type);
    std::string Key;
    std::string Description;
    std::vector<std::string> Languages;
};

/// A table of texts by dotted key ("NoInternetPopup.Title") and language; a data asset baked from a CSV file.
class LocalisationData {
public:
    static void Describe(Type<LocalisationData>& type);

    const std::vector<Language>& Languages() const { return languages; }
    const std::vector<LocalisationEntry>& Entries() const { return entries; }

    const Language* GetLanguage(std::string_view name) const;
    bool ContainsLanguage(std::string_view name) const { return GetLanguage(name) != nullptr; }
    /// -1 when absent.
    int GetLanguageIndex(std::string_view name) const;
    std::vector<std::string> GetLanguageNames() const;
    /// Gives every entry an empty text for it; nothing when the name is there already.
    const Language& AddLanguage(std::string_view name, std::string_view code);
    void RemoveLanguage(std::string_view name);

    const LocalisationEntry* GetEntry(std::string_view key) const;
    bool ContainsEntry(std::string_view key) const { return GetEntry(key) != nullptr; }
    /// A table without languages first gets English.
    LocalisationEntry& AddEntry(std::string_view key);
    void RemoveEntry(std::string_view key);
    void ClearEntries();

    /// None for an absent entry or language.
    std::optional<std::string> GetText(std::string_view key, std::string_view language) const;
    std::optional<std::string> GetText(std::string_view key, int languageIndex) const;

    /// Adds the other table's languages and entries, and takes its texts, empty ones too.
    void Merge(const LocalisationData& other);

private:
    void RebuildDictionary();
    LocalisationEntry* FindEntry(std::string_view key);

    std::vector<Language> languages;
    std::vector<LocalisationEntry> entries;
    std::map<std::string, size_t, std::less<>> entriesDictionary;  ///< key -> index in `entries`
};

/// The 42 languages that a table can name.
struct LanguageDefinition {
    std::string_view Name;
    std::string_view Code;
};
const std::vector<LanguageDefinition>& LanguageDefinitions();
const LanguageDefinition* FindLanguageDefinition(std::string_view name);

}  // namespace kerbside
