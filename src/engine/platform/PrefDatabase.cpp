/*
 * Loads preferences from an SQLite file into a map and writes changed keys back in transactions.
 * Open checks the file, reads its rows and, for writing, prepares the table, two statements and
 * the checkpointer; the connection is kept only if all of that succeeds. Write depends on those
 * statements. Its commits reach OnCommit, which asks the checkpointer's thread to copy the log
 * once it is long enough.
 */
#include "engine/platform/PrefDatabase.h"

#include <sqlite3.h>

#include <limits>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

/// The log's length, in pages, at which it is copied into the file.
constexpr int CheckpointPages = 500;

// SQLite calls this after a commit to the log, on the saving thread, so it only passes on a
// request. A log of 499 pages is left alone, one of 500 is not. Any result but SQLITE_OK would
// make the commit report an error.
int OnCommit(void* checkpointer, sqlite3*, const char*, int pages) {
    if (pages >= CheckpointPages) static_cast<PrefCheckpointer*>(checkpointer)->Request();
    return SQLITE_OK;
}

std::string TextAt(sqlite3_stmt* row, int column) {
    // The text is fetched before its size, because fetching may convert the value and change the
    // byte count. Passing the size keeps zero bytes inside the text.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string(text, sqlite3_column_bytes(row, column)) : "";
}

void Bind(sqlite3_stmt* statement, int place, int value) { sqlite3_bind_int(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, float value) { sqlite3_bind_double(statement, place, value); }
void Bind(sqlite3_stmt* statement, int place, const std::string& value) {
    // SQLITE_STATIC means that SQLite keeps the pointer and makes no copy, so the string must stay
    // alive and unchanged until the statement has run.
    sqlite3_bind_text(statement, place, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// An "immutable" database is read without the side files that a read-only folder cannot hold.
std::string ImmutableUri(const std::filesystem::path& file) {
    // The percent sign goes first, or the ones added for "?" and "#" would be escaped again.
    // "a?b#1%" becomes "a%3Fb%231%25".
    return "file:" + Replace(Replace(Replace(file.string(), "%", "%25"), "?", "%3F"), "#", "%23") + "?immutable=1";
}

}  // namespace

void PrefDatabase::Closer::operator()(sqlite3* database) const { sqlite3_close_v2(database); }
void PrefDatabase::Closer::operator()(sqlite3_stmt* statement) const { sqlite3_finalize(statement); }

bool PrefDatabase::Execute(const char* sql) {
    return sqlite3_exec(database.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

PrefDatabase::Statement PrefDatabase::Prepare(const char* sql) {
    sqlite3_stmt* statement = nullptr;
    sqlite3_prepare_v2(database.get(), sql, -1, &statement, nullptr);
    return Statement(statement);
}

Status PrefDatabase::Open(const std::filesystem::path& file, Access access, PrefValues& values) {
    const bool writing = access == Access::ReadWrite;
    // The checkpointer's thread and the statements belong to the earlier file. sqlite3_close_v2
    // puts off closing while statements remain, so they go before the connection does.
    checkpointer.reset();
    replace.reset();
    erase.reset();
    sqlite3* opened = nullptr;
    const int result = sqlite3_open_v2(
        (writing ? file.string() : ImmutableUri(file)).c_str(), &opened,
        writing ? SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE : SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
    // A failed open usually still yields a handle. Owning it at once lets the failure path below
    // ask it for the error and then close it.
    database.reset(opened);
    damaged = false;

    if (result == SQLITE_OK) {
        // Until the file is known to be sound, not even closing may write to it.
        sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        if (IsSound() && ReadAll(values) && (!writing || PrepareForWriting(file))) {
            sqlite3_db_config(opened, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, nullptr);
            return Success{};
        }
    }
    // The code and message belong to the connection, so both are taken before it is closed.
    const int code = sqlite3_errcode(opened);
    const Failure failure{damaged ? "its pages do not add up" : sqlite3_errmsg(opened)};
    // SQLITE_ERROR counts as damage because a query gets it when the prefs table or its columns
    // are missing. A busy file, for one, does not count.
    damaged = damaged || code == SQLITE_CORRUPT || code == SQLITE_NOTADB || code == SQLITE_ERROR;
    database.reset();
    return failure;
}

bool PrefDatabase::IsSound() {
    const Statement check = Prepare("PRAGMA integrity_check(1)");
    // A check that cannot run fails without setting `damaged`; Open then judges by the error code.
    if (!check || sqlite3_step(check.get()) != SQLITE_ROW) return false;
    damaged = TextAt(check.get(), 0) != "ok";
    return !damaged;
}

bool PrefDatabase::ReadAll(PrefValues& values) {
    const Statement tables = Prepare("SELECT 1 FROM sqlite_master");
    // No row at all means an empty schema, as in a new file, and there is nothing to read.
    if (tables && sqlite3_step(tables.get()) == SQLITE_DONE) return true;

    const Statement rows = Prepare("SELECT key, value FROM prefs");
    // Starts as an error, so that a statement that could not be prepared makes the read fail. Rows
    // read before a later error stay in `values`.
    int step = SQLITE_ERROR;
    while (rows && (step = sqlite3_step(rows.get())) == SQLITE_ROW) {
        const std::string key = TextAt(rows.get(), 0);
        // A null or a blob matches no case and adds nothing.
        switch (sqlite3_column_type(rows.get(), 1)) {
            case SQLITE_INTEGER: {
                // The store writes 32-bit integers only; a wider one is damage, and reads as absent.
                const sqlite3_int64 stored = sqlite3_column_int64(rows.get(), 1);
                if (stored < std::numeric_limits<int>::min() || stored > std::numeric_limits<int>::max()) {
                    Log::Warning("The stored value of {} is out of range and is ignored", key);
                    break;
                }
                values[key] = static_cast<int>(stored);
                break;
            }
            case SQLITE_FLOAT: values[key] = static_cast<float>(sqlite3_column_double(rows.get(), 1)); break;
            case SQLITE_TEXT: values[key] = TextAt(rows.get(), 1); break;
        }
    }
    return step == SQLITE_DONE;
}

bool PrefDatabase::PrepareForWriting(const std::filesystem::path& file) {
    // A write-ahead log keeps every commit whole without waiting for the disk; the copy into the file, which does
    // wait, happens on another thread.
    if (!Execute("PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL; PRAGMA wal_autocheckpoint = 0;"
                 "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value) WITHOUT ROWID") ||
        !(replace = Prepare("REPLACE INTO prefs VALUES (?, ?)")) ||
        !(erase = Prepare("DELETE FROM prefs WHERE key = ?"))) {
        return false;
    }
    checkpointer = std::make_unique<PrefCheckpointer>(file);
    sqlite3_wal_hook(database.get(), OnCommit, checkpointer.get());
    return true;
}

bool PrefDatabase::WriteKey(const std::string& key, const PrefValues& values) {
    const auto found = values.find(key);
    // A changed key that is missing from `values` was removed, so its row is deleted.
    sqlite3_stmt* statement = (found == values.end() ? erase : replace).get();
    Bind(statement, 1, key);
    if (found != values.end()) std::visit([&](const auto& value) { Bind(statement, 2, value); }, found->second);
    sqlite3_step(statement);
    // Reset repeats the error of the step before it, so this one test covers both, and it readies
    // the statement for the next key.
    return sqlite3_reset(statement) == SQLITE_OK;
}

Status PrefDatabase::Write(const PrefKeys& changed, const PrefValues& values) {
    if (!replace || !erase) return Failure{"the file is not open for writing"};
    bool written = Execute("BEGIN");
    // After the first failure the remaining keys are skipped, and the rollback below undoes those
    // already written.
    for (const std::string& key : changed) written = written && WriteKey(key, values);
    if (written && Execute("COMMIT")) return Success{};

    // Taken before the rollback, which would replace the message with its own outcome.
    const Failure failure{sqlite3_errmsg(database.get())};
    Execute("ROLLBACK");
    return failure;
}

}  // namespace kerbside
