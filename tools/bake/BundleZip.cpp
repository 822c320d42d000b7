/*
 * Packs named byte strings into a zip with libzip, by way of a temporary file, and gives back the
 * finished bytes. Entries are sorted first, so the order in which the caller lists them does not
 * alter the result.
 */
#include <zip.h>

#include <unistd.h>

#include <atomic>
#include <filesystem>

#include "bake/CarCatalogue.h"
#include "engine/core/Errors.h"
#include "engine/core/FileIo.h"

namespace kerbside {
namespace {

/// Every entry carries this time, so that the same entries give the same bytes and the same digest.
constexpr time_t FixedTime = 315532800;  // 1980-01-01, the earliest a zip can say

}  // namespace

std::string ZipOf(std::vector<BundleEntry> entries) {
    std::ranges::sort(entries, {}, &BundleEntry::name);
    // Jobs run on several threads and bakes may overlap; the process id and the atomic count keep
    // their temporary files apart.
    static std::atomic<int> made = 0;
    const std::filesystem::path file = std::filesystem::temp_directory_path() /
                                       ("kerbside-bundle-" + std::to_string(getpid()) + "-" + std::to_string(++made));
    int error = 0;
    zip_t* archive = zip_open(file.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!archive) throw ContentError("cannot make a bundle in " + file.string());
    for (const BundleEntry& entry : entries) {
        // libzip reads these bytes only in zip_close, and the 0 leaves them ours to free, so
        // `entries` must stay untouched until then.
        zip_source_t* source = zip_source_buffer(archive, entry.bytes.data(), entry.bytes.size(), 0);
        const zip_int64_t index = source ? zip_file_add(archive, entry.name.c_str(), source, ZIP_FL_ENC_UTF_8) : -1;
        if (index < 0) {
            // The archive takes over a source only once adding it succeeds.
            if (source) zip_source_free(source);
            zip_discard(archive);
            throw ContentError("cannot add " + entry.name + " to a bundle");
        }
        zip_file_set_mtime(archive, index, FixedTime, 0);
    }
    if (zip_close(archive) != 0) {
        zip_discard(archive);
        throw ContentError("cannot write a bundle");
    }
    Result<std::string> bytes = ReadFile(file);
    std::error_code ignored;
    // Removed before the read is checked, so the file goes either way; the error code keeps a
    // failed removal from throwing.
    std::filesystem::remove(file, ignored);
    if (!bytes) throw ContentError(bytes.Error());
    return *bytes;
}

}  // namespace kerbside
