#pragma once

#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <stop_token>
#include <thread>

namespace kerbside {

/// Copies the preference file's write-ahead log into the file itself on a thread of its own, through a connection of
/// its own. That copy waits for the disk, and a save that did it would stall a frame.
class PrefCheckpointer {
public:
    explicit PrefCheckpointer(std::filesystem::path file);
    PrefCheckpointer(const PrefCheckpointer&) = delete;
    PrefCheckpointer& operator=(const PrefCheckpointer&) = delete;
    ~PrefCheckpointer();

    /// Asks for a copy soon. Cheap, and safe to call after every save.
    void Request();

private:
    void Run(const std::stop_token& stop);

    std::filesystem::path file;
    std::mutex mutex;
    std::condition_variable_any wake;
    bool requested = false;
    std::jthread thread;  ///< last, so that it starts once the rest is ready
};

}  // namespace kerbside
