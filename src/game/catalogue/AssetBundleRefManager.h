#pragma once

#include <map>
#include <memory>
#include <string>

namespace kerbside {

class Bundle;

/// The bundles opened in this run, by file path and version, so that a file is opened once and can be released by its
/// path. An open bundle is mounted, so the templates and data in it load like baked ones. A file that would not open
/// is remembered as an entry without a bundle until its file is deleted or replaced (`Forget`).
class AssetBundleRefManager {
public:
    struct AssetBundleRef {
        AssetBundleRef(std::string url, int version) : version(version), url(std::move(url)) {}
        std::shared_ptr<Bundle> assetBundle;
        int version = 0;
        std::string url;
    };

    static bool hasAssetBundle(const std::string& url, int version);
    /// The cached bundle, or null for a file that would not open; opens the file when it is not cached.
    static std::shared_ptr<Bundle> getAssetBundle(const std::string& url, int version);
    /// Opens the local file at `url` and caches the outcome. Nothing is fetched.
    static std::shared_ptr<Bundle> downloadAssetBundle(const std::string& url, int version);
    /// Unmounts and drops the entry. With `allObjects`, what was loaded from it and is no longer used is freed too.
    static void Unload(const std::string& url, int version, bool allObjects);
    /// Drops every version of that file, for a file that was just deleted or rewritten.
    static void Forget(const std::string& url);
    static void UnloadAll();

private:
    static std::string Key(const std::string& url, int version) { return url + std::to_string(version); }
    static void Close(AssetBundleRef& entry, bool allObjects);

    static inline std::map<std::string, AssetBundleRef> dictAssetBundleRefs;
};

}  // namespace kerbside
