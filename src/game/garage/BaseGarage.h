#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarBundleReceivers.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class CarDynamicData;
class Cars;
struct CarTypeData;
class VirtualCamera;
class MouseOrbitImproved;
class Text;
class Image;

/// The garage's hub, one per "Garage" scene: the current category and its cars in garage order, the car on the stand
/// and the steps between cars and categories; what the player does with the shown car (unlock it with coins,
/// blueprints, keys or videos, test-drive it, select it); and the garage's side of downloaded cars. It announces every
/// newly shown car through `_vehicleChanged` and every category through `_categoryChanged`, which the scene wires to
/// the HUD, the customisation screen and the cameras. Every operation on the shown car does nothing while the stored
/// index is outside the category's list, as it is for a moment while the category strip moves on.
/// The garage's car-changed event: the record of the car put on the stand.
using VehicleEvent = Event<_DynamicCarProperties>;
/// The garage's category-changed event.
using VehicleCategoryEvent = Event<VehicleCategory>;

class BaseGarage : public Component, public GarageCarDownloads {
public:
    static void Describe(Type<BaseGarage>& type);

    static inline Ref<BaseGarage> _inst;
    static inline bool abaundendTriggered = false;  // this road from the pause has reported its abandon

    /// Makes the category current and shows its first car (or the current car in its own category).
    void SetCarCategory(std::string category, float delay);
    void SetCarCategoryNow(std::string category) { SetCarCategory(std::move(category), 0); }
    void GenerateCar();
    /// Opens the current car's category on the current car, even when that category is already open.
    void ShowCurrentCar();
    void _Next();
    void _Previous();
    void Init();
    void SetCameraAngleAndColor();
    void SendNextMessagesToFirebase() { SendBrowsingEvent("rightarrow_tap"); }
    void SendPrevMessagesToFirebase() { SendBrowsingEvent("leftarrow_tap"); }

    /// The shown car's record; null while the index is outside the list.
    const _DynamicCarProperties* ShownRecord() const;
    Ref<Object> CurrentVisibleCar() const { return currentVisibleCar; }
    void SetCurrentVisibleCar(Ref<Object> car);
    Ref<Cars> CurrentCarScript() const { return currentCarScript; }
    Vec3 camTargetPos() const { return cameraTarget; }
    void SetCamTargetPos(Vec3 position) { cameraTarget = position; }

    // The shown car's shape, for the framing: its body's world bounds, their length along z, and length over height.
    // Between cars they are those of the last car measured.
    Bounds GetCurrentCarBounds() const;
    float GetCurrentCarLength() const;
    float GetCurrentVehicleAspect() const;

    // What the player can do with the shown car.
    void CoinPurchaseButton();
    void BluePrintPurchaseButton();
    void KeyPurchaseButton();
    void WatchVideoToUnlockCar();
    void WatchVideoToTestDriveCar();
    void UnlockCarbyAds();
    void TestDriveCarbyAds();
    /// The garage's colour buttons: a locked colour asks for a video; an open one reports the choice.
    void ColorButton_MultipleColor_func(int MatNo);
    void WatchVideoToUnlockColor(int no);
    void UnlockCarColor();
    void UnlockColorNoAds();
    void UnlockColorNoInternet();
    /// Once, for players from before colours were unlocked one by one: the first three colours of their cars.
    void CarColorCheckUpdateScenario();
    void SelectCar();
    void TestDriveCar();
    /// The next level of the mode, or the academy's first level once a world is done; the menu when neither is open.
    void NextLevel();
    void OpenHome();
    void OpenStore();
    void CarPopUpStore() { OpenStore(); }
    /// Brings the catalogue's flags in line with ownership and has the HUD redraw.
    void ReInit();
    bool CheckForDriveEmAll() const;

    // Downloaded cars.
    void InstantiateAssetBundleCar(Ref<Object> carGO) override;
    void InstantiateAssetBundleCarDependency(CarTemplateLoad request) override;
    void ShowRedownloadCarPopup() override;
    void ShowDownloadProgress() override;
    void DownloadNextCar() override;
    void ShowDownloadingPanel() override;
    void CancelDownload();
    void CancelDownloadYes();
    void CancelDownloadNo();
    void LowMemoryPopupOk();
    void TakeBackToThePreviousCar();
    /// Fetches the bundle cars not yet on the device one after another while the player browses.
    void StartBackgroundDownload();
    /// Shows the bundle car stepped back onto: from its file when cached, else behind the download panel.
    void HandleAssetBundle();
    /// Asks the loader for the host's list of car bundles.
    void LoadManifest();
    /// The catalogue was read again: the background downloads go on, and the category's cars are taken afresh.
    void CatalogueLoaded() override;
    /// After a moment, the category lists are rebuilt and the shown category's cars taken from them.
    Task ReLoadLocalGarage();

    /// The garage's vehicle kind on the stand, whose camera preset the view takes when it does not frame by itself.
    static inline VehicleTypes curVehicleType = VehicleTypes::CAR;

    VehicleEvent _vehicleChanged;
    VehicleCategoryEvent _categoryChanged;
    std::vector<_DynamicCarProperties> LocalGarageOrder;
    float _GarageCamMargin = 3;  ///< the view takes in the car's length times this over its length-to-height ratio
    float HeightOffset = -0.2f;  ///< metres the view's pivot stands below the car's half-height
    Ref<Object> carSpawnPoint;
    /// The view the garage eases: towards `newFOV` always, and to the preset's place unless `AutoAdjustCam`.
    Ref<VirtualCamera> garageCamera;
    /// The automatic framing owns the view's place and `newFOV`.
    bool AutoAdjustCam = false;
    float newFOV = 50;  ///< degrees
    /// Until the first step with an arrow, the arrows also come back for a bundle car.
    bool ShowNextPrevButton = true;
    Ref<Object> NextButton, PreviousButton, CategoryUpBtn, CategoryDownBtn;
    Ref<Object> DownloadingPanel, DownloadingCancelConfirmPanel, LowMemoryPopup, CarRedownloadPopup;
    Ref<Text> DownloadingText, DownloadingPercentageText, downloadingCarNoText;
    Ref<Image> FillImage;
    std::vector<std::string> DownloadingCarText{"DownloadingVehicle1.Text", "DownloadingVehicle2.Text",
                                                "DownloadingVehicle3.Text", "DownloadingVehicle4.Text",
                                                "DownloadingVehicle5.Text"};
    int videounlockcolorno = 0;

private:
    void GrantUnlockedCarsTheirColours(const CarDynamicData* catalogue);
    void ReportAbandonFromPause();
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void ClearStand();
    void ShowResourceCar(const _DynamicCarProperties& record);
    /// Shows a bundle car: from its file when cached, else behind the download panel; a car `stepped` onto by the
    /// arrows brings the next few of its category along.
    void ShowBundleCar(const _DynamicCarProperties& record, bool stepped);
    /// With `batch`, the next few cars of the category come with the shown one.
    void StartDownload(const _DynamicCarProperties& record, bool batch);
    Task FetchShownCar(std::string car, bool batch);
    /// Loads the downloaded shown car and closes the panel a second later.
    Task DelayPopup(std::string car);
    /// The bundle cars among the shown one and the next few of the category.
    std::vector<std::string> CarsFromShown() const;
    void SetNavigation(bool shown);
    void KeepArrows();
    void EaseCamera();
    void Unlock(const _DynamicCarProperties& record);
    bool OpenNextAcademyWorld();
    void LeaveForLesson();
    void SendBrowsingEvent(const std::string& button);
    void RotateTip();
    int Index() const;

    Ref<Object> currentVisibleCar;
    Vec3 cameraTarget{0};
    void Measure() const;
    /// The shape of the last car measured; before any, a saloon's (metres).
    mutable Bounds measuredBounds = Bounds::Around({0, 0.95f, 0}, {1.8f, 1.45f, 4.6f});
    mutable float measuredAspect = 4.6f / 1.45f;
    std::shared_ptr<const CarTypeData> carTypeData;
    VehicleTypes presetType = VehicleTypes::CAR;  ///< the kind `carTypeData` is for
    Ref<Cars> currentCarScript;
    Ref<MouseOrbitImproved> _mouseRotator;
    std::string previousCategory;
    /// The car whose download the panel is showing.
    std::string downloadingCar;
    float downloadStarted = 0;  ///< s of real time when the panel opened
    int CurrentListSize = 0;
    int downloadingCarNo = 0;  ///< place in the bundle list of the car the background chain fetches
    int tempNoOfCar = 0;       ///< background downloads begun in this visit
};

}  // namespace kerbside
