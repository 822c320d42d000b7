/*
 * Turns relative names into paths below the data folder and does the file work there, handing
 * failures back as values. Read, Write, Append, Delete, Exists and Size each go through PathOf
 * first, which checks the name as text and then where it leads on disk; List does the same for a
 * folder it is given. No state is kept here: the folder is asked of the running Engine on each
 * call.
 */
#include "engine/platform/DataFiles.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>

#include "engine/core/FileIo.h"
#include "engine/scene/Engine.h"

namespace kerbside::DataFiles {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view Unfinished = ".partial";
constexpr double BytesPerMegabyte = 1 << 20;

/// Whether `path`, with any links followed, still lies in the data folder.
bool StaysInside(const fs::path& path) {
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(Folder(), error);
    // weakly_canonical accepts a path whose last parts do not exist yet, so a file about to be
    // made can be checked too.
    const fs::path resolved = fs::weakly_canonical(path, error);
    if (error) return false;
    // Whole path parts are compared, not characters: with the folder /data, /database/x differs at
    // its second part and is refused, while /data/cars/taxi uses up both parts of the folder and
    // passes.
    const auto [end, unused] = std::mismatch(folder.begin(), folder.end(), resolved.begin(), resolved.end());
    return end == folder.end();
}

}  // namespace

fs::path Folder() { return Engine::Current().Options().data; }

Result<fs::path> PathOf(std::string_view name) {
    if (!IsContainedPath(name)) return Failure{"not a file name in the data folder: \"" + std::string(name) + "\""};
    fs::path path = Folder() / name;
    if (!StaysInside(path)) return Failure{"\"" + std::string(name) + "\" leads out of the data folder"};
    return path;
}

Result<std::string> Read(std::string_view name) {
    const Result<fs::path> path = PathOf(name);
    if (!path) return Failure{path.Error()};
    return ReadFile(*path);
}

Status Write(std::string_view name, std::string_view bytes) {
    const Result<fs::path> path = PathOf(name);
    if (!path) return Failure{path.Error()};
    return WriteFile(*path, bytes);
}

Status Append(std::string_view name, std::string_view bytes) {
    const Result<fs::path> path = PathOf(name);
    if (!path) return Failure{path.Error()};
    std::error_code ignored;
    // The error is not needed: without the folder, opening the file fails and is reported below.
    fs::create_directories(path->parent_path(), ignored);
    std::ofstream file(*path, std::ios::binary | std::ios::app);
    file.write(bytes.data(), std::ssize(bytes));
    // Closing writes out what is still buffered, so a full disk shows in the check below instead
    // of being lost in the destructor.
    file.close();
    if (!file) return Failure{"cannot write " + path->string() + ": " + std::strerror(errno)};
    return Success{};
}

Status Delete(std::string_view name) {
    const Result<fs::path> path = PathOf(name);
    if (!path) return Failure{path.Error()};
    std::error_code error;
    fs::remove(*path, error);
    if (error) return Failure{"cannot delete " + path->string() + ": " + error.message()};
    return Success{};
}

bool Exists(std::string_view name) {
    const Result<fs::path> path = PathOf(name);
    std::error_code error;
    return path && fs::is_regular_file(*path, error);
}

int64_t Size(std::string_view name) {
    const Result<fs::path> path = PathOf(name);
    if (!path) return -1;
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    return error ? -1 : static_cast<int64_t>(size);
}

std::vector<std::string> List(std::string_view folder) {
    const fs::path root = Folder();
    fs::path start = root;
    if (!folder.empty()) {
        const Result<fs::path> path = PathOf(folder);
        if (!path) return {};
        start = *path;
    }
    std::vector<std::string> names;
    std::error_code error;
    // A start folder that cannot be opened gives an empty list, and an error on the way ends the
    // walk with the names found so far.
    for (fs::recursive_directory_iterator it(start, error), end; !error && it != end; it.increment(error)) {
        if (!it->is_regular_file(error)) continue;
        // Relative to the data folder and not to `start`, so List("cars") gives "cars/taxi", a
        // name that Read takes as it is.
        std::string name = it->path().lexically_relative(root).generic_string();
        if (!name.ends_with(Unfinished)) names.push_back(std::move(name));
    }
    std::ranges::sort(names);
    return names;
}

int64_t FreeBytes() {
    std::error_code error;
    const fs::space_info space = fs::space(Folder(), error);
    return error ? -1 : static_cast<int64_t>(space.available);
}

double FreeMegabytes() {
    const int64_t bytes = FreeBytes();
    // The -1 is passed on undivided; divided, it would look like a disk with almost exactly zero
    // megabytes free.
    return bytes < 0 ? -1 : static_cast<double>(bytes) / BytesPerMegabyte;
}

}  // namespace kerbside::DataFiles
