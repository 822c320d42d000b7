#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/BundleManifest.h"
#include "engine/platform/WebRequest.h"
#include "game/catalogue/CarBundleReceivers.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class Bundle;
struct _DynamicCarProperties;

/// The downloadable cars ("packs"): the catalogue's cars that are not built in, each a bundle on the content host
/// that needs shared dependency bundles, all listed in the host's bundle list (the manifest). It keeps each car's
/// download status in the preferences, fetches bundles into the data folder and loads a car's template from its file
/// for the garage or the level (see CarBundleReceivers.h). Every file it keeps was checked against the manifest and
/// opened as a bundle before it took the place of an earlier one, so a cut-off or refused download leaves the earlier
/// file and status as they were and can simply be tried again.
class LevelPackManager : public SingletonPersistant<LevelPackManager> {
public:
    static void Describe(Type<LevelPackManager>& type);

    using CarCallback = std::function<void(Ref<Object>)>;

    // Download status of a car, kept under car name + "_status".
    static constexpr int NOT_DOWNLOADED = 0;
    static constexpr int IS_DOWNLOADING = 1;
    static constexpr int IS_DOWNLOADED = 2;
    static constexpr int IS_LOADED_IN_MEMORY = 3;
    // Download results; downloads report through the status instead.
    static constexpr int SUCCESS = 0;
    static constexpr int FAIL_CDN = 1;
    static constexpr int FAIL_OTHER = 2;
    static constexpr int ALREADY_DONE = 3;

    /// The bundle list's name on the host, and its file in the data folder with ".bytes".
    static constexpr std::string_view PlatformName = "Linux";
    static constexpr std::string_view CarCommon = "car_common";
    /// Where "CarsPrefab/<name>" sits inside a car's bundle.
    static constexpr std::string_view TemplateFolder = "CarsPrefab/";

    /// The content host's base address of car bundles: the setting "carBundles", else the baked bundle folder.
    static inline std::string Level_Pack_URL;
    static inline std::optional<BundleManifest> m_AssetBundleManifest;
    /// Limits of every request.
    static inline WebOptions requestOptions;

    /// Rebuilds the pack list from the catalogue's garage order, with an empty slot per pack.
    void Initialize();
    int GetPackStatus(int packIndex) const;
    void SetPackStatus(int packIndex, int status);
    void DeletePackStatus(int packIndex);
    void DeletePackStatus(const std::string& carName);
    static std::string GetCarDataURL_Local(bool isLocal);
    void LoadManifestToData();
    void DownloadLoadBundleFromCacheInv(const std::string& carName, bool isLocal);
    /// -1 when the car has no request; else its progress, 0 to 1.
    float PackProgress(const std::string& carName) const;
    float DloadProgress(const std::string& carName) const;
    /// Stops every task of this manager; requests already sent run on unheard and no status changes.
    void CancelDownload();
    void CancelDownload(int packIndex);
    void SetStatusofCancelledCars(const std::string& carName);
    void ClearCache();

    /// Loads the car's template for the garage or the level; re-downloads a car whose file has gone.
    void LoadBundle(const std::string& carName, bool isLocal);
    /// The same, with the template or nothing given to `callback`.
    void LoadAsset(const std::string& carName, bool isLocal, CarCallback callback);
    Task DownloadAssetToPersistentDataPath(int packIndex, bool isLocal, CarCallback callback);
    /// Run by the garage and the level on themselves, after a re-download.
    static Task LoadDependencyForGarage(CarTemplateLoad request);
    static Task LoadDependencyForInGame(CarTemplateLoad request);
    void UnloadAB_bundle(const std::string& carName);
    void UnloadAllAB_bundle();

    /// The car's index in the pack list, or -1.
    int PackIndex(const std::string& carName) const;
    /// The file of a bundle in the data folder, or empty for a name that may not be one.
    static std::string BundlePath(const std::string& name);

    std::vector<std::string> packNames;
    std::vector<std::optional<WebRequest>> wwwPack;
    std::vector<std::optional<WebRequest>> dload;
    std::vector<std::shared_ptr<Bundle>> AB_bundle;
    std::vector<std::optional<CarTemplateLoad>> AB_levelPacks;
    bool isCarManifestLoaded = false;

protected:
    void GameSetup() override;

private:
    enum class Fetch { Stored, Failed, ListRebuilt };
    struct Outcome {
        Fetch fetch = Fetch::Failed;
    };
    /// How a task reports its dependency requests: downloads in lower case, loads with capitals.
    struct DependencyLines {
        std::string_view request, success, error;
    };
    static constexpr DependencyLines DownloadLines{
        "dependencies request: ", "dependencies success: ", "dependencies error: "};
    static constexpr DependencyLines LoadLines{
        "Dependencies Request: ", "Dependencies Success: ", "Dependencies Error: "};

    void OnStart() override;

    Task LoadManifestToPersistentDataPath(bool isLocal);
    Task DownloadBundleToPersistentDataPath(int packIndex, bool isLocal);
    Task LoadBundleFromPersistentDataPath(int packIndex, CarCallback callback);
    void LoadStoredCar(const std::string& car, const CarCallback& callback);
    Task RedownloadAndLoad(int packIndex, std::string car, CarCallback callback);
    /// A file that does not open as the car's bundle is deleted, so that the car can be fetched afresh.
    void DropUnreadableCar(const std::string& car, const CarCallback& callback);
    /// Fetches the dependencies whose files are missing or not the listed ones.
    Task FetchDependencies(std::string carName, DependencyLines lines, std::shared_ptr<Outcome> outcome);
    /// Sends the car's request through its slot and keeps the body once it proves to be the listed bundle.
    Task FetchCar(int packIndex, std::string carName, std::shared_ptr<Outcome> outcome);

    /// The car of that pack, or empty when the index is stale.
    std::string PackName(int packIndex) const;
    const _DynamicCarProperties* Record(const std::string& carName) const;
    /// By name: a task's pack index goes stale when the pack list is rebuilt while it waits.
    static void SetCarStatus(const std::string& car, int status);
    void DeleteCarFile(const std::string& carName);
    static void Deliver(Ref<Object> carTemplate);

    /// Counts rebuilds of the pack list, so that a task can tell that its slot is gone.
    int packListVersion = 0;
};

}  // namespace kerbside
