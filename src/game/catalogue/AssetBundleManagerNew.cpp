/*
 * Downloads bundles into cache files, mounts them and remembers them by address and version.
 * Weather and car downloads each run as a task that awaits `Fetch`, which leaves the opened bundle
 * in `bundle` and reports success through a shared flag. A weather bundle stays mounted, while the
 * car bundle is unmounted once its cars are made. `bundle` and `download` hold only the latest
 * download, and the map of entries is static, so the lookups need no instance.
 */
#include "game/catalogue/AssetBundleManagerNew.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/platform/Bundle.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr std::string_view CarPackKey = "carPack";
constexpr std::string_view CacheFolder = "bundle_cache/";
constexpr std::string_view AllCars = "all cars";

// The map key is the address with the version appended: "file:bundles/all_cars" and 1 give
// "file:bundles/all_cars1".
std::string Key(const std::string& url, int version) { return url + std::to_string(version); }

/// A file name for an address, which may hold any character.
std::string CacheFile(const std::string& url, int version) {
    // The hash is written as decimal digits, so the slashes and colons of an address never reach
    // the file name.
    return std::string(CacheFolder) + std::to_string(std::hash<std::string>()(Key(url, version)));
}

}  // namespace

void AssetBundleManagerNew::Describe(Type<AssetBundleManagerNew>& type) {
    type.Method("StopDownload", &AssetBundleManagerNew::StopDownload);
}

void AssetBundleManagerNew::GameSetup() {
    SingletonPersistant<AssetBundleManagerNew>::GameSetup();
    instance = this;
}

bool AssetBundleManagerNew::isCarPackDownloaded() { return Prefs::GetInt(CarPackKey, 0) == 1; }

void AssetBundleManagerNew::SetIsCarPackDownloaded(bool downloaded) {
    Prefs::SetInt(CarPackKey, downloaded ? 1 : 0);
    Prefs::Save();
}

void AssetBundleManagerNew::OnStart() {
    // The stored flag outlives the run, so a pack downloaded earlier is fetched again here, as
    // version 1.
    if (IsRegistered() && isCarPackDownloaded()) Start(downloadCarsAssetBundle(carsUrl, 1));
}

void AssetBundleManagerNew::OnFrame() {
    // Rounds to the nearest whole percent: a progress of 0.456 becomes 46. Once `download` is
    // cleared the last figure stays.
    if (download) downloadPercentage = static_cast<int>(std::nearbyint(download->Progress() * 100));
}

void AssetBundleManagerNew::DownloadCarAssets(const std::string& url, int ver) {
    Start(downloadCarsAssetBundle(url, ver));
}

void AssetBundleManagerNew::DownloadAssets(const std::string& url, int ver) { Start(downloadAssetBundle(url, ver)); }

void AssetBundleManagerNew::StopDownload() {
    // `Fetch` awaits its own `request` variable, so clearing `download` here does not take away
    // the object it is waiting on.
    if (download) download->Abort();
    download.reset();
}

std::shared_ptr<Bundle> AssetBundleManagerNew::getAssetBundle(const std::string& url, int version) {
    const auto found = dictAssetBundleRefs.find(Key(url, version));
    // Null means either that the key is unknown or that its entry has no open bundle, as with the
    // car pack after its cars were made.
    return found == dictAssetBundleRefs.end() ? nullptr : found->second.assetBundle;
}

void AssetBundleManagerNew::Unload(const std::string& url, int version, bool allObjects) {
    const auto found = dictAssetBundleRefs.find(Key(url, version));
    if (found == dictAssetBundleRefs.end()) return;
    // The car pack's entry holds no bundle, because it was unmounted right after use; such an
    // entry is only erased.
    if (found->second.assetBundle) Resources::Unmount(*found->second.assetBundle);
    if (allObjects) Resources::UnloadUnused();
    dictAssetBundleRefs.erase(found);
}

// The parameters are taken by value because the task is suspended during the download and may
// outlive the caller's arguments. The task itself returns no value, so success is passed back
// through `fetched`, which stays false on every early exit.
Task AssetBundleManagerNew::Fetch(std::string url, int version, std::shared_ptr<bool> fetched) {
    // Cleared first, so that a failed download leaves `bundle` null and not pointing at the
    // previous one.
    bundle.reset();
    const std::string file = CacheFile(url, version);
    WebRequest request = Web::Download(url, file);
    download = request;
    co_await request;
    if (!request.Succeeded()) {
        Log::Error("WWW download:{}", request.Error());
        co_return;
    }
    const Result<std::filesystem::path> path = DataFiles::PathOf(file);
    Result<std::shared_ptr<Bundle>> opened = Bundle::Open(*path);
    if (!opened) {
        Log::Error("WWW download:{}", opened.Error());
        co_return;
    }
    bundle = *opened;
    // Mounted before success is reported, because the car download loads a template by name as its
    // next step.
    Resources::Mount(bundle);
    *fetched = true;
}

Task AssetBundleManagerNew::downloadAssetBundle(std::string url, int version) {
    auto fetched = std::make_shared<bool>(false);
    co_await Fetch(url, version, fetched);
    if (!*fetched) co_return;
    // Only the two weather addresses leave a stored mark; a bundle from another address is just
    // added to the map.
    if (url == snowUrl) {
        Prefs::SetInt("snowDownloaded", 1);
    } else if (url == rainUrl) {
        Prefs::SetInt("rainDownloaded", 1);
    }
    Prefs::Save();
    dictAssetBundleRefs.insert_or_assign(Key(url, version), AssetBundleRef{bundle, version, url});
}

Task AssetBundleManagerNew::downloadCarsAssetBundle(std::string url, int version) {
    auto fetched = std::make_shared<bool>(false);
    co_await Fetch(url, version, fetched);
    // A failure leaves the stored flag and the map untouched, so a pack that was marked before
    // remains marked.
    if (!*fetched) co_return;
    SetIsCarPackDownloaded(true);
    co_await NextFrame();
    if (const Ref<Object> cars = Resources::LoadTemplate(std::string(AllCars))) cars->Instantiate();
    // The bundle is closed once its cars exist; what was made from it stays.
    Resources::Unmount(*bundle);
    // With `download` empty, `OnFrame` stops updating the percentage.
    download.reset();
    // The entry records that the pack was handled but carries no bundle, so `getAssetBundle`
    // answers null for it.
    dictAssetBundleRefs.insert_or_assign(Key(url, version), AssetBundleRef{nullptr, version, url});
}

Task AssetBundleManagerNew::InstantiateTemplateAsync(std::string assetBundleName, std::string assetName) {
    const float started = Time::RealNow();
    const auto opened = std::ranges::find_if(dictAssetBundleRefs, [&](const auto& item) {
        // Compares the address alone, so any version of it will do. Entries whose bundle was
        // closed are passed over.
        return item.second.assetBundle && item.second.url == assetBundleName;
    });
    if (opened == dictAssetBundleRefs.end()) co_return;
    co_await NextFrame();
    // The template is looked up by name through `Resources`, not in the bundle found above; that
    // search only confirms that a bundle from this address is open.
    const Ref<Object> loaded = Resources::LoadTemplate(assetName);
    if (loaded) loaded->Instantiate();
    Log::Info("{}{} loaded successfully in {} seconds", assetName, loaded ? " was" : " was not",
              Time::RealNow() - started);
}

}  // namespace kerbside
