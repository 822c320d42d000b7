#pragma once

#include <filesystem>
#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "engine/core/Errors.h"
#include "engine/core/Strings.h"
#include "engine/platform/PrefCheckpointer.h"

struct sqlite3;
struct sqlite3_stmt;

namespace kerbside {

using PrefValue = std::variant<int, float, std::string>;
using PrefValues = std::unordered_map<std::string, PrefValue, StringHash, std::equal_to<>>;
using PrefKeys = std::unordered_set<std::string, StringHash, std::equal_to<>>;

/// The SQLite file under the PrefStore: one table, `prefs(key, value)`.
class PrefDatabase {
public:
    enum class Access { ReadWrite, ReadOnly };

    /// Fills `values`, or says why not; IsDamaged then tells a bad file from one that is out of reach.
    Status Open(const std::filesystem::path& file, Access access, PrefValues& values);
    bool IsDamaged() const { return damaged; }

    /// Stores the changed keys in one transaction; a key without a value is deleted.
    Status Write(const PrefKeys& changed, const PrefValues& values);

private:
    struct Closer {
        void operator()(sqlite3* database) const;
        void operator()(sqlite3_stmt* statement) const;
    };
    using Statement = std::unique_ptr<sqlite3_stmt, Closer>;

    bool Execute(const char* sql);
    Statement Prepare(const char* sql);
    bool IsSound();
    bool ReadAll(PrefValues& values);
    bool PrepareForWriting(const std::filesystem::path& file);
    bool WriteKey(const std::string& key, const PrefValues& values);

    std::unique_ptr<sqlite3, Closer> database;
    Statement replace;
    Statement erase;
    std::unique_ptr<PrefCheckpointer> checkpointer;  ///< goes before the connection, whose closing copies the rest
    bool damaged = false;
};

}  // namespace kerbside
