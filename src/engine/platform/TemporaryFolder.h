#pragma once

#include <cstdlib>
#include <filesystem>

#include "engine/core/Errors.h"

namespace kerbside {

/// A new, empty folder that is removed, with all in it, when this goes.
class TemporaryFolder {
public:
    TemporaryFolder() {
        std::string pattern = std::filesystem::temp_directory_path() / "kerbside-XXXXXX";
        if (!mkdtemp(pattern.data())) throw StartupError("cannot make a folder like " + pattern);
        path = pattern;
    }
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    ~TemporaryFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
};

}  // namespace kerbside
