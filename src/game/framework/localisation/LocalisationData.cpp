/*
 * Holds a table of texts as rows (entries) and columns (languages), with a dictionary from key to
 * row index. A row stores its texts by position, so each change to the languages must change every
 * row at the same index, and each change to the rows must keep the dictionary's indices right.
 * Reading a table ends in RebuildDictionary, which establishes both rules; the add and remove
 * methods then maintain them. Lookups go through the dictionary for keys and a linear search for
 * language names.
 */
#include "game/framework/localisation/LocalisationData.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Language::Describe(Type<Language>& type) { type.Field("Name", &Language::Name).Field("Code", &Language::Code); }

void LocalisationEntry::Describe(Type<LocalisationEntry>& type) {
    type.Field("Key", &LocalisationEntry::Key)
        .Field("Description", &LocalisationEntry::Description)
        .Field("Languages", &LocalisationEntry::Languages);
}

void LocalisationData::Describe(Type<LocalisationData>& type) {
    type.Field("languages", &LocalisationData::languages)
        .Field("entries", &LocalisationData::entries)
        .AfterRead(&LocalisationData::RebuildDictionary);
}

// Runs after a table is read and after RemoveEntry. A language name must match a definition
// exactly, otherwise it throws before any row is touched.
void LocalisationData::RebuildDictionary() {
    for (Language& language : languages) {
        const LanguageDefinition* known = FindLanguageDefinition(language.Name);
        if (!known) throw ContentError("the text table names an unknown language \"" + language.Name + "\"");
        if (language.Code.empty()) language.Code = known->Code;
    }
    entriesDictionary.clear();
    for (size_t i = 0; i < entries.size(); ++i) {
        // Pads short rows with empty texts and cuts long ones: with three languages, a row of two
        // texts gains an empty third. RemoveLanguage and Merge index rows without a check and rely
        // on this.
        entries[i].Languages.resize(languages.size());
        // emplace does not overwrite, so for a repeated key the first row is the one found.
        entriesDictionary.emplace(entries[i].Key, i);
    }
}

const Language* LocalisationData::GetLanguage(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Language::Name);
    return found == languages.end() ? nullptr : &*found;
}

int LocalisationData::GetLanguageIndex(std::string_view name) const {
    const auto found = std::ranges::find(languages, name, &Language::Name);
    return found == languages.end() ? -1 : static_cast<int>(found - languages.begin());
}

std::vector<std::string> LocalisationData::GetLanguageNames() const {
    std::vector<std::string> names;
    for (const Language& language : languages) names.push_back(language.Name);
    return names;
}

// A name already present keeps its old code, and the given one is dropped. The returned reference
// points into the vector and lasts only until the languages next change.
const Language& LocalisationData::AddLanguage(std::string_view name, std::string_view code) {
    if (const Language* existing = GetLanguage(name)) return *existing;
    languages.push_back({std::string(name), std::string(code)});
    for (LocalisationEntry& entry : entries) entry.Languages.emplace_back();
    return languages.back();
}

void LocalisationData::RemoveLanguage(std::string_view name) {
    const int index = GetLanguageIndex(name);
    if (index < 0) return;
    languages.erase(languages.begin() + index);
    // The same position goes from every row; otherwise the texts of later languages would shift to
    // the wrong name.
    for (LocalisationEntry& entry : entries) entry.Languages.erase(entry.Languages.begin() + index);
}

const LocalisationEntry* LocalisationData::GetEntry(std::string_view key) const {
    const auto found = entriesDictionary.find(key);
    return found == entriesDictionary.end() ? nullptr : &entries[found->second];
}

// The const_cast is sound because this method is not const, so the entries it reaches are
// modifiable.
LocalisationEntry* LocalisationData::FindEntry(std::string_view key) {
    return const_cast<LocalisationEntry*>(std::as_const(*this).GetEntry(key));
}

// Returns the existing row for a known key, texts included. The reference may dangle after another
// entry is added or removed.
LocalisationEntry& LocalisationData::AddEntry(std::string_view key) {
    if (LocalisationEntry* existing = FindEntry(key)) return *existing;
    // Must come before the row is built, since the row takes its width from the number of
    // languages.
    if (languages.empty()) AddLanguage("English", "en");
    entries.push_back({std::string(key), {}, std::vector<std::string>(languages.size())});
    entriesDictionary.emplace(std::string(key), entries.size() - 1);
    return entries.back();
}

void LocalisationData::RemoveEntry(std::string_view key) {
    const auto found = entriesDictionary.find(key);
    if (found == entriesDictionary.end()) return;
    entries.erase(entries.begin() + static_cast<ptrdiff_t>(found->second));
    // Erasing moves later rows down by one: after row 2 of 5 goes, rows 3 and 4 become 2 and 3, so
    // the stored indices have to be made again.
    RebuildDictionary();
}

void LocalisationData::ClearEntries() {
    entries.clear();
    entriesDictionary.clear();
}

std::optional<std::string> LocalisationData::GetText(std::string_view key, std::string_view language) const {
    // An unknown language becomes index -1, which the other overload turns into none.
    return GetText(key, GetLanguageIndex(language));
}

std::optional<std::string> LocalisationData::GetText(std::string_view key, int languageIndex) const {
    const LocalisationEntry* entry = GetEntry(key);
    if (!entry || languageIndex < 0 || static_cast<size_t>(languageIndex) >= entry->Languages.size()) {
        return std::nullopt;
    }
    // A text that is present but empty comes back as an empty string, not as none.
    return entry->Languages[static_cast<size_t>(languageIndex)];
}

void LocalisationData::Merge(const LocalisationData& other) {
    // Languages come first so that each name looked up below has an index. Merging [French,
    // German] into [English, French] gives [English, French, German], and their columns 0 and 1
    // land in 1 and 2.
    for (const Language& language : other.languages) AddLanguage(language.Name, language.Code);
    for (const LocalisationEntry& theirs : other.entries) {
        // Texts in languages the other table lacks stay as they were. Descriptions are not copied,
        // so a row created here has an empty one.
        LocalisationEntry& ours = AddEntry(theirs.Key);
        for (size_t i = 0; i < other.languages.size() && i < theirs.Languages.size(); ++i) {
            ours.Languages[static_cast<size_t>(GetLanguageIndex(other.languages[i].Name))] = theirs.Languages[i];
        }
    }
}

// Names are matched exactly, so "english" finds nothing. Hebrew is listed under its older code
// "iw", not "he".
const std::vector<LanguageDefinition>& LanguageDefinitions() {
    static const std::vector<LanguageDefinition> definitions{
        {"Afrikaans", "af"},
        {"Arabic", "ar"},
        {"Basque", "eu"},
        {"Belarusian", "be"},
        {"Bulgarian", "bg"},
        {"Catalan", "ca"},
        {"Chinese(Simplified)", "zh-CN"},
        {"Chinese(Traditional)", "zh-TW"},
        {"Czech", "cs"},
        {"Danish", "da"},
        {"Dutch", "nl"},
        {"English", "en"},
        {"Estonian", "et"},
        {"Finnish", "fi"},
        {"Filipino", "fil"},
        {"French", "fr"},
        {"German", "de"},
        {"Greek", "el"},
        {"Hebrew", "iw"},
        {"Hungarian", "hu"},
        {"Icelandic", "is"},
        {"Indonesian", "id"},
        {"Italian", "it"},
        {"Japanese", "ja"},
        {"Korean", "ko"},
        {"Latvian", "lv"},
        {"Lithuanian", "lt"},
        {"Malay", "ms"},
        {"Norwegian", "no"},
        {"Polish", "pl"},
        {"Portuguese", "pt"},
        {"Romanian", "ro"},
        {"Russian", "ru"},
        {"Serbian", "sr"},
        {"Slovak", "sk"},
        {"Slovenian", "sl"},
        {"Spanish", "es"},
        {"Swedish", "sv"},
        {"Thai", "th"},
        {"Turkish", "tr"},
        {"Ukrainian", "uk"},
        {"Vietnamese", "vi"},
    };
    return definitions;
}

// The pointer stays valid for the rest of the program, as the list is a static that does not
// change.
const LanguageDefinition* FindLanguageDefinition(std::string_view name) {
    const auto& definitions = LanguageDefinitions();
    const auto found = std::ranges::find(definitions, name, &LanguageDefinition::Name);
    return found == definitions.end() ? nullptr : &*found;
}

}  // namespace kerbside
