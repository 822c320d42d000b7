#pragma once

#include "engine/platform/PrefDatabase.h"
#include "engine/scene/System.h"

namespace kerbside {

/// What stands behind Prefs: the values in memory, and "prefs.db" in the data folder. Trouble with the file is logged
/// as an alert and never stops the game. It saves once more when it goes.
class PrefStore : public System {
public:
    explicit PrefStore(const std::filesystem::path& dataFolder);
    ~PrefStore() override { Save(); }

    const PrefValue* Find(std::string_view key) const;
    void Set(std::string_view key, PrefValue value);
    void Delete(std::string_view key);
    void DeleteAll();
    void Save();

private:
    void Open();
    bool SetAsideDamagedFile(const std::string& reason);

    std::filesystem::path file;
    PrefDatabase database;
    PrefValues values;
    PrefKeys changed;
    bool failing = false;  ///< so that a run of failed saves is reported once
};

}  // namespace kerbside
