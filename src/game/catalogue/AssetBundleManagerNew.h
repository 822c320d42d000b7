#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/platform/WebRequest.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Bundle;

/// The older loader of downloadable bundles: weather and a single "all cars" bundle. The car downloads replaced it and
/// nothing calls it; placed in a scene, it fetches the cars bundle again at start once that was downloaded before.
/// Downloads are kept in the data folder's "bundle_cache" and cached by address and version, apart from the car
/// bundles' cache.
class AssetBundleManagerNew : public SingletonPersistant<AssetBundleManagerNew> {
public:
    static void Describe(Type<AssetBundleManagerNew>& type);
    static inline Ref<AssetBundleManagerNew> instance;

    enum class allAssetBundleType { none, snow, rain, city };

    static inline std::string snowUrl = "file:bundles/weather_snow";
    static inline std::string rainUrl = "file:bundles/weather_rain";
    static inline std::string carsUrl = "file:bundles/all_cars";

    static bool isCarPackDownloaded();
    static void SetIsCarPackDownloaded(bool downloaded);

    void DownloadCarAssets(const std::string& url, int ver);
    void DownloadAssets(const std::string& url, int ver);
    void StopDownload();
    /// Cached only; never opens or fetches anything. An unloaded bundle reads as none.
    static std::shared_ptr<Bundle> getAssetBundle(const std::string& url, int version);
    static void Unload(const std::string& url, int version, bool allObjects);
    /// Loads a template from a bundle opened here and makes one of it.
    Task InstantiateTemplateAsync(std::string assetBundleName, std::string assetName);

    std::shared_ptr<Bundle> bundle;
    std::optional<WebRequest> download;
    /// The current download's progress, 0 to 100.
    int downloadPercentage = 0;
    int version = 0;

protected:
    void GameSetup() override;

private:
    struct AssetBundleRef {
        std::shared_ptr<Bundle> assetBundle;
        int version = 0;
        std::string url;
    };

    void OnStart() override;
    void OnFrame() override;
    Task downloadAssetBundle(std::string url, int version);
    Task downloadCarsAssetBundle(std::string url, int version);
    /// Fetches the bundle and opens it into `bundle`; false after logging why not.
    Task Fetch(std::string url, int version, std::shared_ptr<bool> fetched);

    static inline std::map<std::string, AssetBundleRef> dictAssetBundleRefs;
};

}  // namespace kerbside
