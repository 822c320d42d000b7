#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Errors.h"

namespace kerbside {

/// One bundle as the content host lists it.
struct BundleListing {
    std::string name;  ///< also its file name, on the host and in the data folder
    int version = 0;
    int64_t bytes = 0;                      ///< the file's size
    std::string sha256;                     ///< the file's digest, lower-case hexadecimal
    std::vector<std::string> dependencies;  ///< bundles that must be open before this one, in order

    bool operator==(const BundleListing&) const = default;
};

/// The content host's list of bundles, kept as JSON:
///
///     {"bundles": [{"name": "car_common", "version": 1, "bytes": 5300, "sha256": "9f86…", "dependencies": []},
///                  {"name": "taxi", "version": 2, "bytes": 91234, "sha256": "60303…", "dependencies":
///                  ["car_common"]}]}
///
/// A bundle is trusted only once its downloaded file matches its listing.
class BundleManifest {
public:
    /// Refuses a list with a malformed or repeated entry, or a dependency that it does not list.
    static Result<BundleManifest> Parse(std::string_view json);
    std::string Write() const;

    explicit BundleManifest(std::vector<BundleListing> bundles = {}) : bundles(std::move(bundles)) {}

    const std::vector<BundleListing>& Bundles() const { return bundles; }
    /// Null for a name that is not listed.
    const BundleListing* Find(std::string_view name) const;
    /// The bundles that `name` needs directly, in order; none for a name that is not listed.
    std::vector<std::string> DependenciesOf(std::string_view name) const;

    /// Whether the bytes are the listed bundle: its size, then its digest.
    static Status Verify(const BundleListing& listing, std::string_view bytes);
    /// The same for a file, read in pieces.
    static Status VerifyFile(const BundleListing& listing, const std::filesystem::path& file);

private:
    std::vector<BundleListing> bundles;
};

}  // namespace kerbside
