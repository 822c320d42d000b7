#pragma once

#include <string>

#include "engine/core/Ref.h"

namespace kerbside {

class Object;

/// A car template read from a freshly downloaded bundle, handed on so that the receiver opens its dependencies.
struct CarTemplateLoad {
    std::string name;
    Ref<Object> asset;
};

/// The side of a screen that receives downloaded cars. The LevelPackManager hands a loaded car to the garage while
/// `VeskGameConstants::isCacheingFromGarage` is set and to the level otherwise, judged when the car arrives.
class CarBundleReceiver {
public:
    virtual ~CarBundleReceiver() = default;
    /// With an empty Ref when a car could not be had.
    virtual void InstantiateAssetBundleCar(Ref<Object> carTemplate) = 0;
    /// A re-downloaded car: the receiver runs LevelPackManager's LoadDependencyFor... on itself.
    virtual void InstantiateAssetBundleCarDependency(CarTemplateLoad request) = 0;
};

/// What the downloads ask of the garage screen besides receiving cars.
class GarageCarDownloads : public CarBundleReceiver {
public:
    virtual void ShowRedownloadCarPopup() = 0;
    virtual void ShowDownloadProgress() = 0;
    virtual void DownloadNextCar() = 0;
    /// Shows the panel that counts a re-download.
    virtual void ShowDownloadingPanel() = 0;
    /// The catalogue was read afresh from the remote configuration.
    virtual void CatalogueLoaded() {}

    /// Car downloads in flight, counted down by the garage's progress panel.
    float tempCarCounter = 0;
    bool startDownloadAnim = false;
};

/// Who is listening: the open garage and the running level register here when they are created and leave when they are
/// destroyed; either may be absent.
struct CarBundleReceivers {
    static inline GarageCarDownloads* garage = nullptr;
    static inline CarBundleReceiver* level = nullptr;
};

}  // namespace kerbside
