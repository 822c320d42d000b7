/*
 * Manages downloaded car bundles as files and keeps the cache of open bundles in step with them.
 * `Store` runs its checks from cheap to costly, writes to a staging file and only then renames it
 * over the real one. Storing and deleting both end by making `AssetBundleRefManager` forget the
 * path, so the next request opens what is on disk.
 */
#include "game/catalogue/CarBundleFiles.h"

#include "engine/core/Log.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/BundleManifest.h"
#include "engine/platform/DataFiles.h"
#include "engine/scene/Resources.h"
#include "game/catalogue/AssetBundleRefManager.h"
#include "game/catalogue/BundleNames.h"
#include "game/catalogue/LevelPackManager.h"

namespace kerbside {
namespace CarBundleFiles {
namespace {

/// Beside the bundle's own file until it has proved itself; a plain name never ends like this.
constexpr std::string_view Incoming = ".incoming";

}  // namespace

Status Store(const BundleManifest& manifest, const std::string& name, std::string_view bytes) {
    if (!IsPlainBundleName(name)) return Failure{"\"" + name + "\" is not a plain bundle name"};
    const BundleListing* listing = manifest.Find(name);
    if (!listing) return Failure{name + " is not in the bundle list"};
    // The bytes are checked in memory, so a wrong download never reaches the disk.
    if (Status verified = BundleManifest::Verify(*listing, bytes); !verified) return verified;

    const std::string staged = name + std::string(Incoming);
    if (Status written = DataFiles::Write(staged, bytes); !written) return written;
    const Result<std::filesystem::path> stagedPath = DataFiles::PathOf(staged);
    const Result<std::filesystem::path> finalPath = DataFiles::PathOf(name);
    // Opened only as a test. The result lives no longer than this `if`, so it is gone before the
    // file is renamed.
    if (Result<std::shared_ptr<Bundle>> opened = Bundle::Open(*stagedPath); !opened) {
        (void)DataFiles::Delete(staged);
        return Failure{opened.Error()};
    }
    std::error_code error;
    // The form with an error code reports failure without throwing, so the staged file can still
    // be removed below.
    std::filesystem::rename(*stagedPath, *finalPath, error);
    if (error) {
        (void)DataFiles::Delete(staged);
        return Failure{"cannot keep " + name + ": " + error.message()};
    }
    // Must follow the rename: a bundle cached from the earlier file, or a remembered failure,
    // would otherwise still be served for this path.
    AssetBundleRefManager::Forget(finalPath->string());
    return Success{};
}

bool IsCurrent(const BundleManifest& manifest, const std::string& name) {
    const BundleListing* listing = manifest.Find(name);
    const Result<std::filesystem::path> path = DataFiles::PathOf(name);
    // The order matters: `listing` and `path` are tested before they are dereferenced. A name
    // missing from the list is never current, even if its file exists.
    return listing && path && DataFiles::Exists(name) && BundleManifest::VerifyFile(*listing, *path);
}

bool Exists(const std::string& name) { return IsPlainBundleName(name) && DataFiles::Exists(name); }

void Delete(const std::string& name) {
    if (!IsPlainBundleName(name)) return;
    if (Status deleted = DataFiles::Delete(name); !deleted) Log::Warning("{}", deleted.Error());
    // Done even when the deletion failed, so the open bundle is released either way.
    AssetBundleRefManager::Forget(LevelPackManager::BundlePath(name));
}

Ref<Object> LoadTemplate(const Bundle& bundle, const std::string& carName) {
    const std::string path = std::string(LevelPackManager::TemplateFolder) + carName;
    if (!bundle.Has(path + ".json")) return {};
    try {
        // Loads by path through `Resources`, not from `bundle` directly, so the bundle has to be
        // mounted already. Only a `ContentError` is turned into an empty result.
        return Resources::LoadTemplate(path);
    } catch (const ContentError& error) {
        Log::Warning("{}: {}", bundle.File().string(), error.what());
        return {};
    }
}

}  // namespace CarBundleFiles
}  // namespace kerbside
