#pragma once

#include <filesystem>
#include <map>
#include <memory>

#include "engine/core/Errors.h"
#include "engine/scene/Resources.h"

struct zip;

namespace kerbside {

/// A zip file of content (templates, scenes, pictures, data; never code), opened in place and read entry by entry
/// into memory. Mounted with Resources::Mount, its templates and assets load as if baked. Opening refuses a bundle
/// that names a path outside itself, holds a link, or is larger than its limits, so that a hostile file can neither
/// reach other files nor make the game allocate without bound.
class Bundle : public AssetSource {
public:
    struct Limits;

    static Result<std::shared_ptr<Bundle>> Open(const std::filesystem::path& file);
    static Result<std::shared_ptr<Bundle>> Open(const std::filesystem::path& file, const Limits& limits);
    Bundle(const Bundle&) = delete;
    Bundle& operator=(const Bundle&) = delete;
    ~Bundle() override;

    const std::filesystem::path& File() const { return file; }
    bool Has(const std::string& entry) const { return entries.contains(entry); }
    /// A damaged entry is a failure.
    Result<std::string> ReadEntry(const std::string& entry) const;

    /// Null for a missing entry; throws ContentError for a damaged one.
    std::optional<std::string> Read(const std::string& entry) const override;
    /// The entries' names, sorted; folders are not listed.
    std::vector<std::string> Files() const override;

private:
    struct Entry {
        uint64_t index = 0;
        int64_t bytes = 0;
    };

    Bundle(std::filesystem::path file, zip* archive) : file(std::move(file)), archive(archive) {}
    Status Check(const Limits& limits);

    std::filesystem::path file;
    zip* archive;
    std::map<std::string, Entry> entries;
};

struct Bundle::Limits {
    int64_t entries = 10000;
    int64_t entryBytes = int64_t{64} << 20;   ///< unpacked
    int64_t totalBytes = int64_t{512} << 20;  ///< unpacked, all entries together
};

}  // namespace kerbside
