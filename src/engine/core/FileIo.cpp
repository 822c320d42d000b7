#include "engine/core/FileIo.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "engine/core/Strings.h"

namespace kerbside {

namespace fs = std::filesystem;

Result<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const auto size = fs::file_size(path, error);
    if (error) return Failure{fmt::format("cannot read {}: {}", path.string(), error.message())};

    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), std::ssize(bytes))) {
        return Failure{fmt::format("cannot read {}: {}", path.string(), std::strerror(errno))};
    }
    return bytes;
}

Status WriteFile(const fs::path& path, std::string_view bytes) {
    std::error_code error;
    fs::create_directories(path.parent_path(), error);

    const fs::path partial = fs::path(path) += ".partial";
    std::ofstream file(partial, std::ios::binary);
    file.write(bytes.data(), std::ssize(bytes));
    file.close();
    if (file) {
        fs::rename(partial, path, error);
        if (!error) return Success{};
    }
    const std::string reason = file ? error.message() : std::strerror(errno);
    fs::remove(partial, error);
    return Failure{fmt::format("cannot write {}: {}", path.string(), reason)};
}

bool IsContainedPath(std::string_view path) {
    if (path.find('\0') != path.npos || Contains(path, "\\")) return false;
    return std::ranges::none_of(Split(path, '/'), [](const std::string& step) { return step.empty() || step == ".."; });
}

}  // namespace kerbside
