/*
 * Reads and writes the JSON list of bundles, and checks a bundle's bytes against its listing.
 * Parse turns each entry into a BundleListing and then checks the list as a whole, so a manifest
 * it returns has unique names and no dependency outside the list. Verify takes bytes in memory and
 * VerifyFile reads a file piece by piece; both leave the verdict on size and digest to Compare.
 */
#include "engine/platform/BundleManifest.h"

#include <fstream>

#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/core/Node.h"
#include "engine/platform/Sha256.h"

// g++ 12 mistakes the move of a 64-character string for an overread.
#pragma GCC diagnostic ignored "-Wstringop-overread"

namespace kerbside {
namespace {

constexpr size_t DigestDigits = 64;
constexpr size_t ReadPiece = 64 << 10;

// Capital letters are refused because Compare matches digests as text, where \"AB\" and \"ab\"
// differ.
bool IsDigest(std::string_view text) {
    return text.size() == DigestDigits &&
           std::ranges::all_of(text, [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); });
}

// Throws ContentError for a bad value, which Parse turns into a Failure, so one bad listing
// refuses the whole list.
BundleListing ReadListing(const Node& node) {
    BundleListing listing{
        .name = node["name"].AsString(),
        .version = node["version"].AsInt(),
        .bytes = node["bytes"].AsInt64(),
        .sha256 = node["sha256"].AsString(),
    };
    for (const Node& dependency : node["dependencies"].Items()) listing.dependencies.push_back(dependency.AsString());
    if (!IsContainedPath(listing.name)) throw ContentError("\"" + listing.name + "\" is not a plain file name");
    if (listing.version < 0 || listing.bytes < 0) throw ContentError(listing.name + ": a negative version or size");
    if (!IsDigest(listing.sha256)) throw ContentError(listing.name + ": sha256 is not 64 lower-case hex digits");
    return listing;
}

Status Compare(const BundleListing& listing, int64_t bytes, const std::string& digest) {
    // Size goes first: it gives the clearer message for a file cut short, and VerifyFile relies on
    // it when it stops early.
    if (bytes != listing.bytes) {
        return Failure{fmt::format("{} has {} bytes where {} are listed", listing.name, bytes, listing.bytes)};
    }
    if (digest != listing.sha256) return Failure{listing.name + " is not the listed file: its digest differs"};
    return Success{};
}

}  // namespace

Result<BundleManifest> BundleManifest::Parse(std::string_view json) {
    const Result<Node> root = Json::Parse(json);
    if (!root) return Failure{"the bundle list is not JSON: " + root.Error()};
    std::vector<BundleListing> bundles;
    try {
        for (const Node& entry : (*root)["bundles"].Items()) bundles.push_back(ReadListing(entry));
    } catch (const ContentError& error) {
        return Failure{std::string("the bundle list is malformed: ") + error.what()};
    }
    // The checks need the full list, so a bundle may name a dependency that is listed after it.
    BundleManifest manifest(std::move(bundles));
    for (const BundleListing& listing : manifest.bundles) {
        // Find gives the first listing of a name. For a second one of the same name it returns the
        // address of the first, which shows the repeat.
        if (manifest.Find(listing.name) != &listing) return Failure{listing.name + " is listed twice"};
        for (const std::string& dependency : listing.dependencies) {
            if (!manifest.Find(dependency)) return Failure{listing.name + " needs " + dependency + ", not listed"};
        }
    }
    return manifest;
}

// Uses the same keys as ReadListing, and the two must change together for Parse to read what this
// writes.
std::string BundleManifest::Write() const {
    Node::List list;
    for (const BundleListing& listing : bundles) {
        Node::List dependencies(listing.dependencies.begin(), listing.dependencies.end());
        list.emplace_back(Node::Map{{"name", listing.name},
                                    {"version", listing.version},
                                    {"bytes", listing.bytes},
                                    {"sha256", listing.sha256},
                                    {"dependencies", std::move(dependencies)}});
    }
    return Json::Write(Node::Map{{"bundles", std::move(list)}}, true);
}

// The pointer leads into the manifest's own list, so it must not outlive the manifest.
const BundleListing* BundleManifest::Find(std::string_view name) const {
    const auto found = std::ranges::find(bundles, name, &BundleListing::name);
    return found == bundles.end() ? nullptr : &*found;
}

// Direct dependencies only; an unknown name gives an empty list, the same as a bundle that needs
// nothing.
std::vector<std::string> BundleManifest::DependenciesOf(std::string_view name) const {
    const BundleListing* listing = Find(name);
    return listing ? listing->dependencies : std::vector<std::string>{};
}

Status BundleManifest::Verify(const BundleListing& listing, std::string_view bytes) {
    return Compare(listing, static_cast<int64_t>(bytes.size()), Sha256::Of(bytes));
}

Status BundleManifest::VerifyFile(const BundleListing& listing, const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return Failure{"cannot read " + file.string()};
    Sha256 digest;
    int64_t total = 0;
    std::string piece(ReadPiece, '\0');
    // The last read usually falls short and sets the stream to failed, yet its bytes count: 100000
    // bytes come as 65536 and then 34464. The next read gives 0 and ends the loop.
    while (in.read(piece.data(), std::ssize(piece)) || in.gcount() > 0) {
        digest.Add(std::string_view(piece.data(), static_cast<size_t>(in.gcount())));
        total += in.gcount();
        // A file far larger than listed is refused without reading it all.
        if (total > listing.bytes) break;
    }
    // After an early stop the digest covers just part of the file, but the total is already above
    // the listed size, so Compare fails before it looks at the digest.
    return Compare(listing, total, digest.Hex());
}

}  // namespace kerbside
