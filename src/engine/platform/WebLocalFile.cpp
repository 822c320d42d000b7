/*
 * Answers a request for a file: address from the local disk. LocalPath turns the address into a
 * path, then ReadLocalFile reads the whole file at once and fills the state as a server's answer
 * would, or ends it through Fail.
 */
#include <filesystem>

#include "engine/core/FileIo.h"
#include "engine/platform/WebTransfers.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view FileScheme = "file:";

/// The file that a `file:` address names. Relative paths are taken from the baked assets.
Result<fs::path> LocalPath(std::string_view url) {
    std::string_view path = url.substr(FileScheme.size());
    if (path.starts_with("//")) {
        path.remove_prefix(2);
        if (!path.starts_with('/')) return Failure{"a file address names no other machine: " + std::string(url)};
    }
    const bool absolute = path.starts_with('/');
    if (!IsContainedPath(absolute ? path.substr(1) : path))
        return Failure{"not a plain file path: " + std::string(url)};
    if (absolute) return fs::path(path);
    return Engine::Current().Options().assets / path;
}

}  // namespace

void ReadLocalFile(WebRequest::State& state) {
    const Result<fs::path> path = LocalPath(state.url);
    if (!path) return state.Fail(path.Error());
    std::error_code error;
    const auto size = fs::file_size(*path, error);
    if (error) return state.Fail("cannot read " + path->string() + ": " + error.message());
    // Checked before reading, so that an oversized file is not loaded into memory first.
    if (static_cast<int64_t>(size) > state.options.maxBytes) return state.Fail(state.TooLarge());

    Result<std::string> bytes = ReadFile(*path);
    if (!bytes) return state.Fail(bytes.Error());
    state.code = 200;
    // Taken before the bytes may be moved away below.
    state.expected = state.received = static_cast<int64_t>(bytes->size());
    if (state.file.empty()) {
        state.body = std::move(*bytes);
    } else if (const Status written = WriteFile(state.file, *bytes); !written) {
        return state.Fail(written.Error());
    }
    state.Finish();
}

}  // namespace kerbside
