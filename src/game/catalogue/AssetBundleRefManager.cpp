/*
 * Keeps one entry for each file path and version, so repeated requests share one open bundle.
 * `getAssetBundle` answers from the map and calls `downloadAssetBundle` on a miss, which opens and
 * mounts the file and stores the outcome, good or bad. All removal goes through `Close`, which
 * unmounts before the entry is dropped.
 */
#include "game/catalogue/AssetBundleRefManager.h"

#include "engine/core/Log.h"
#include "engine/platform/Bundle.h"
#include "engine/scene/Resources.h"

namespace kerbside {

bool AssetBundleRefManager::hasAssetBundle(const std::string& url, int version) {
    // Also true for a file that failed to open, since its entry is kept without a bundle.
    return dictAssetBundleRefs.contains(Key(url, version));
}

std::shared_ptr<Bundle> AssetBundleRefManager::getAssetBundle(const std::string& url, int version) {
    const auto found = dictAssetBundleRefs.find(Key(url, version));
    // A remembered failure returns null here, without trying the file again.
    if (found != dictAssetBundleRefs.end()) return found->second.assetBundle;
    return downloadAssetBundle(url, version);
}

std::shared_ptr<Bundle> AssetBundleRefManager::downloadAssetBundle(const std::string& url, int version) {
    AssetBundleRef entry(url, version);
    Result<std::shared_ptr<Bundle>> opened = Bundle::Open(url);
    if (opened) {
        entry.assetBundle = *opened;
        Resources::Mount(entry.assetBundle);
    } else {
        Log::Warning("{}", opened.Error());
    }
    // Copied out first, because the entry is moved into the map on the next line.
    std::shared_ptr<Bundle> bundle = entry.assetBundle;
    dictAssetBundleRefs.insert_or_assign(Key(url, version), std::move(entry));
    return bundle;
}

void AssetBundleRefManager::Close(AssetBundleRef& entry, bool allObjects) {
    if (!entry.assetBundle) return;
    Resources::Unmount(*entry.assetBundle);
    // Released before unused objects are freed, so that this entry no longer holds the bundle at
    // that point.
    entry.assetBundle.reset();
    if (allObjects) Resources::UnloadUnused();
}

void AssetBundleRefManager::Unload(const std::string& url, int version, bool allObjects) {
    const auto found = dictAssetBundleRefs.find(Key(url, version));
    if (found == dictAssetBundleRefs.end()) return;
    Close(found->second, allObjects);
    dictAssetBundleRefs.erase(found);
}

void AssetBundleRefManager::Forget(const std::string& url) {
    for (auto entry = dictAssetBundleRefs.begin(); entry != dictAssetBundleRefs.end();) {
        // Compares the stored path and not the key, which has the version appended; that is how
        // every version is found. `erase` returns the next entry, so the iterator is advanced by
        // hand only when an entry is kept.
        if (entry->second.url != url) {
            ++entry;
            continue;
        }
        Close(entry->second, true);
        entry = dictAssetBundleRefs.erase(entry);
    }
}

void AssetBundleRefManager::UnloadAll() {
    // `Close` changes the entries but not the map, so the loop stays valid; the map is emptied
    // afterwards.
    for (auto& [key, entry] : dictAssetBundleRefs) Close(entry, true);
    dictAssetBundleRefs.clear();
}

}  // namespace kerbside
