#pragma once

#include <httplib.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>

namespace kerbside {

/// A real HTTP server on 127.0.0.1, on a port of its own, serving on a thread of its own. Routes are added with
/// Server() before Start.
class LoopbackServer {
public:
    explicit LoopbackServer(std::unique_ptr<httplib::Server> server = std::make_unique<httplib::Server>())
        : server(std::move(server)) {}
    ~LoopbackServer() {
        stopping = true;
        server->stop();
        if (thread.joinable()) thread.join();
    }

    httplib::Server& Server() { return *server; }
    bool IsStopping() const { return stopping; }

    void Start(const std::string& scheme = "http") {
        // A kept-alive connection would hold up the server's stop for seconds.
        server->set_keep_alive_max_count(1);
        port = server->bind_to_any_port("127.0.0.1");
        thread = std::thread([this] { server->listen_after_bind(); });
        // Stopping a server that has not begun to listen would leave it listening for ever.
        while (!server->is_running()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        base = scheme + "://127.0.0.1:" + std::to_string(port);
    }
    std::string Url(const std::string& path) const { return base + path; }

    /// Sleeps in small steps, so that stopping the server is not held up.
    void Nap(std::chrono::milliseconds time) const {
        const auto end = std::chrono::steady_clock::now() + time;
        while (!stopping && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
    }

private:
    std::unique_ptr<httplib::Server> server;
    std::thread thread;
    std::atomic<bool> stopping = false;
    int port = 0;
    std::string base;
};

/// This folder of the sources. The compiler names it relative to the build folder, where the test program stands.
inline std::filesystem::path TestFiles() {
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe");
    return (program.parent_path() / __FILE__).lexically_normal().parent_path();
}

}  // namespace kerbside
