/*
 * Opens a zip archive, checks its whole directory against the limits, and then unpacks single
 * entries into memory on request. Open runs Check before it hands the bundle out, and Check fills
 * the map of entries that the reading methods look names up in. An entry is found later by its
 * index in the archive, which stays open for as long as the bundle lives.
 */
#include "engine/platform/Bundle.h"

#include <sys/stat.h>
#include <zip.h>

#include "engine/core/FileIo.h"

namespace kerbside {
namespace {

constexpr size_t ReadPiece = 64 << 10;
constexpr int64_t LargestDirectory = 16 << 20;  ///< bytes of names and headers beyond the entries themselves

// The mode bits mean something just for entries made on Unix, so the system that wrote the entry
// is tested too.
bool IsLink(zip* archive, uint64_t index) {
    zip_uint8_t system = 0;
    zip_uint32_t attributes = 0;
    if (zip_file_get_external_attributes(archive, index, 0, &system, &attributes) != 0) return false;
    // Unix keeps the file's mode in the upper half.
    return system == ZIP_OPSYS_UNIX && S_ISLNK(attributes >> 16);
}

}  // namespace

Result<std::shared_ptr<Bundle>> Bundle::Open(const std::filesystem::path& file) { return Open(file, Limits{}); }

Result<std::shared_ptr<Bundle>> Bundle::Open(const std::filesystem::path& file, const Limits& limits) {
    // Packed entries are no larger than unpacked ones, so a larger file holds something else; refusing it early
    // also bounds what the zip library reads of its directory.
    std::error_code unreadable;
    const auto size = std::filesystem::file_size(file, unreadable);
    if (unreadable) return Failure{"cannot read " + file.string() + ": " + unreadable.message()};
    // With the default limits this refuses files above 512 + 16 = 528 MiB before the zip library
    // sees them.
    if (static_cast<int64_t>(size) > limits.totalBytes + LargestDirectory) {
        return Failure{file.string() + " is refused: it is too large"};
    }
    int error = 0;
    zip* archive = zip_open(file.c_str(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!archive) {
        zip_error_t reason;
        zip_error_init_with_code(&reason, error);
        std::string text = file.string() + " is not a bundle: " + zip_error_strerror(&reason);
        zip_error_fini(&reason);
        return Failure{std::move(text)};
    }
    // The bundle owns the archive from here, so a refusal by Check closes it through the
    // destructor. The constructor is private, which rules out make_shared.
    std::shared_ptr<Bundle> bundle(new Bundle(file, archive));
    if (const Status checked = bundle->Check(limits); !checked) {
        return Failure{file.string() + " is refused: " + checked.Error()};
    }
    return bundle;
}

// Discarding closes the archive without writing anything back to the file.
Bundle::~Bundle() { zip_discard(archive); }

// Goes by the directory alone and unpacks nothing. It stops at the first entry that breaks a rule,
// and Open then drops the half-filled bundle.
Status Bundle::Check(const Limits& limits) {
    const zip_int64_t count = zip_get_num_entries(archive, 0);
    if (count < 0 || count > limits.entries) return Failure{fmt::format("more than {} entries", limits.entries)};
    int64_t total = 0;
    for (zip_int64_t index = 0; index < count; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive, index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_NAME) ||
            !(stat.valid & ZIP_STAT_SIZE)) {
            return Failure{"an entry cannot be read"};
        }
        std::string name = stat.name;
        const bool folder = name.ends_with('/');
        // Zip marks a folder by a slash at the end of its name. Folders go through the checks of
        // path, link and encryption too, but are not stored as entries.
        if (folder) name.pop_back();
        if (!IsContainedPath(name)) return Failure{"the entry \"" + name + "\" names a path outside the bundle"};
        if (IsLink(archive, index)) return Failure{"the entry \"" + name + "\" is a link"};
        if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE) {
            return Failure{"the entry \"" + name + "\" is encrypted"};
        }
        if (folder) continue;
        const auto bytes = static_cast<int64_t>(stat.size);
        if (bytes > limits.entryBytes) return Failure{"the entry \"" + name + "\" is too large"};
        total += bytes;
        if (total > limits.totalBytes) return Failure{"its entries are too large together"};
        // Two entries of one name would leave it open which of them a reader gets, so emplace
        // finding the name taken is a failure.
        if (!entries.emplace(name, Entry{static_cast<uint64_t>(index), bytes}).second) {
            return Failure{"the entry \"" + name + "\" is there twice"};
        }
    }
    return Success{};
}

Result<std::string> Bundle::ReadEntry(const std::string& entry) const {
    const auto found = entries.find(entry);
    if (found == entries.end()) return Failure{file.string() + " has no entry " + entry};
    // Closes the entry on every way out, including the early returns for damage.
    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> opened(zip_fopen_index(archive, found->second.index, 0),
                                                                    zip_fclose);
    const auto damaged = [&] { return Failure{file.string() + ": the entry " + entry + " is damaged"}; };
    if (!opened) return damaged();

    // Never trust the stated size beyond allocating it: read one piece more, which must come back empty, so that the
    // check of the entry's checksum at its end runs too.
    std::string bytes(static_cast<size_t>(found->second.bytes), '\0');
    size_t read = 0;
    while (read < bytes.size()) {
        // An entry of 150000 bytes comes in reads of at most 65536, 65536 and 18928 bytes; a read
        // may also give less, so the loop goes by what it got.
        const zip_int64_t got = zip_fread(opened.get(), bytes.data() + read, std::min(ReadPiece, bytes.size() - read));
        // An error, or an end before the stated size.
        if (got <= 0) return damaged();
        read += static_cast<size_t>(got);
    }
    char beyond = 0;
    if (zip_fread(opened.get(), &beyond, 1) != 0) return damaged();
    return bytes;
}

std::optional<std::string> Bundle::Read(const std::string& entry) const {
    // Tells a missing entry, which a caller may look for elsewhere, from one that is there but
    // cannot be read.
    if (!Has(entry)) return std::nullopt;
    Result<std::string> bytes = ReadEntry(entry);
    if (!bytes) throw ContentError(bytes.Error());
    return std::move(*bytes);
}

std::vector<std::string> Bundle::Files() const {
    std::vector<std::string> names;
    // The map keeps its keys in order, which is what sorts the names.
    for (const auto& [name, entry] : entries) names.push_back(name);
    return names;
}

}  // namespace kerbside
