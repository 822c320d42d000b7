// serve-folder DIR: serves the files of DIR over HTTP on 127.0.0.1, for scripts that feed the game from a server.
// It prints the port it listens on, then serves until its standard input closes.
#include <httplib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <optional>
#include <sstream>
#include <thread>

namespace {

namespace fs = std::filesystem;

std::string ContentType(const fs::path& file) {
    const std::string extension = file.extension().string();
    if (extension == ".json") return "application/json";
    if (extension == ".png") return "image/png";
    if (extension == ".mp4") return "video/mp4";
    return "application/octet-stream";
}

/// The file a request names, if it lies inside the folder.
std::optional<fs::path> FileFor(const fs::path& folder, const std::string& path) {
    const fs::path file = (folder / fs::path(path).relative_path()).lexically_normal();
    const auto [end, _] = std::mismatch(folder.begin(), folder.end(), file.begin());
    if (end != folder.end() || !fs::is_regular_file(file)) return std::nullopt;
    return file;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::cerr << "usage: serve-folder DIR\n";
        return 2;
    }
    const fs::path folder = fs::canonical(argv[1]);
    httplib::Server server;
    server.Get(".*", [&](const httplib::Request& request, httplib::Response& response) {
        const std::optional<fs::path> file = FileFor(folder, request.path);
        if (!file) {
            response.status = 404;
            return;
        }
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        response.set_content(bytes.str(), ContentType(*file));
    });
    server.set_keep_alive_max_count(1);
    const int port = server.bind_to_any_port("127.0.0.1");
    std::thread serving([&] { server.listen_after_bind(); });
    std::cout << port << std::endl;
    std::string line;
    while (std::getline(std::cin, line)) {
    }
    server.stop();
    serving.join();
}
