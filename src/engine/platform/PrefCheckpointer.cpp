#include "engine/platform/PrefCheckpointer.h"

#include <sqlite3.h>

#include <utility>

namespace kerbside {

PrefCheckpointer::PrefCheckpointer(std::filesystem::path file)
    : file(std::move(file)), thread([this](const std::stop_token& stop) { Run(stop); }) {}

PrefCheckpointer::~PrefCheckpointer() {
    thread.request_stop();
    thread.join();
}

void PrefCheckpointer::Request() {
    {
        const std::scoped_lock lock(mutex);
        requested = true;
    }
    wake.notify_one();
}

void PrefCheckpointer::Run(const std::stop_token& stop) {
    sqlite3* database = nullptr;
    while (true) {
        {
            std::unique_lock lock(mutex);
            if (!wake.wait(lock, stop, [this] { return requested; })) break;
            requested = false;
        }
        if (!database && sqlite3_open_v2(file.c_str(), &database, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
            sqlite3_close_v2(std::exchange(database, nullptr));
            continue;
        }
        // A passive copy never holds up a save. What it cannot copy now waits for the next request, or for closing.
        sqlite3_wal_checkpoint_v2(database, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    }
    sqlite3_close_v2(database);
}

}  // namespace kerbside
