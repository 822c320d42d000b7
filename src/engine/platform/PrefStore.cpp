/*
 * Keeps the saved values in memory and passes only changed keys on to the database. Construction
 * opens the file and fills `values`; Find then answers from memory, while the methods that change
 * values also note the keys in `changed`. Save hands both over, and a key in `changed` but absent
 * from `values` stands for a deletion.
 */
#include "engine/platform/PrefStore.h"

#include "engine/core/Log.h"

namespace kerbside {

namespace fs = std::filesystem;

PrefStore::PrefStore(const fs::path& dataFolder) : file(dataFolder / "prefs.db") { Open(); }

void PrefStore::Open() {
    Status opened = database.Open(file, PrefDatabase::Access::ReadWrite, values);
    if (!opened && database.IsDamaged() && SetAsideDamagedFile(opened.Error())) {
        values.clear();
        opened = database.Open(file, PrefDatabase::Access::ReadWrite, values);
    }
    if (opened) return;

    // Writing stays off for the run: progress made on values that could not be read would overwrite the real ones.
    failing = true;
    Log::Write(Severity::Alert, fmt::format("Progress cannot be saved to {}: {}", file.string(), opened.Error()));
    if (values.empty() && !database.Open(file, PrefDatabase::Access::ReadOnly, values)) values.clear();
}

bool PrefStore::SetAsideDamagedFile(const std::string& reason) {
    std::error_code error;
    std::string aside;
    // Takes the first free number: with damaged-1 already there, the second pass moves on to
    // damaged-2, so an earlier copy is kept.
    for (int number = 1; aside.empty() || fs::exists(aside, error); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::rename(file, aside, error);
    if (error) return false;
    // SQLite finds these companions by the database's name, so they must not stay beside the new
    // file. Either may be absent, so errors here are ignored.
    for (const char* side : {"-wal", "-shm"}) fs::rename(file.string() + side, aside + side, error);
    Log::Write(Severity::Alert, fmt::format("The saved progress is damaged ({}). It is kept as {}.", reason, aside));
    return true;
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    const auto found = values.find(key);
    return found == values.end() ? nullptr : &found->second;
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    // Variants compare by type as well as value, so int 1 over float 1 still counts as a change.
    if (const PrefValue* old = Find(key); old && *old == value) return;
    values.insert_or_assign(std::string(key), std::move(value));
    changed.emplace(key);
}

void PrefStore::Delete(std::string_view key) {
    if (values.erase(std::string(key)) > 0) changed.emplace(key);
}

void PrefStore::DeleteAll() {
    // The keys must be noted before the values go, or Save would not know which rows to delete.
    for (const auto& [key, value] : values) changed.insert(key);
    values.clear();
}

void PrefStore::Save() {
    if (changed.empty()) return;
    const Status written = database.Write(changed, values);
    if (written) changed.clear();
    if (!written && !failing) {
        Log::Write(Severity::Alert, fmt::format("Progress cannot be saved to {}: {}", file.string(), written.Error()));
    }
    // A success rearms the alert: from a working start, fail, fail, succeed, fail logs twice.
    failing = !written;
}

}  // namespace kerbside
