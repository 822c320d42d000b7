#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class Image;
class Text;

/// The garage screen's account of the shown car: its title and place in the category, bonus, speed and health with
/// their bars, the prices on the unlock buttons, the videos still to watch, the test-drive texts, the wallet, and
/// which of the unlock, test-drive and select buttons show. It redraws on the garage's `_vehicleChanged` and mutes the
/// game's sound effects while the garage is open.
class BaseGarageUIManager : public Component {
public:
    static void Describe(Type<BaseGarageUIManager>& type);

    static inline Ref<BaseGarageUIManager> instance;

    void UpdateVehicleDetails(_DynamicCarProperties car);
    void UpdateCategoryDetails(VehicleCategory category);
    void HideGarageOptions();
    /// The test-drive button, and the drive label, read as driving the car now.
    void SetTestDriveDrivingText();
    void SetDrivingText();
    /// The player's name for a car: its title in the catalogue, else its catalogue name.
    static std::string TitleOf(const std::string& carName);

    Ref<Text> driveText, carName, CarNumber, carBonusText, CarSpeed, CarHealth, CoinButtonText, BluePrintsButtonText,
        KeysButtonText, WatchVideoButtonText, TestDriveVideoButtonText, TestDriveButtonText, TestDriveInfoText,
        SelectButtonText, UnlockByXPText, CoinBalanceText, BluePrintBalanceText, KeyBalanceText, CategoryText;
    Ref<Image> CarSpeedFill, CarHealthFill;
    Ref<Object> CoinsButton, BluePrintsButton, KeysButton, WatchVideoButton, SelectCurrentCar, TestDriveVideoButton,
        TestDriveButton, BottomButtonsPanel, UnlockByXPLabel, UnlockVehicleLabel, CustOptionsDummyPanel,
        DesignerCarBrandImage, FadePanel, CarCategoryScrollPanel;
    Ref<Object> notEnoughCoinsPopup, notEnoughBluePrintsPopup, notEnoughKeysPopup;
    int MAXSpeed = 300;  ///< speed units that fill the bar
    int MAXHealth = 10;  ///< health points that fill the bar
    std::string currentlyDisplayingVehicle;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ShowButtons(const _DynamicCarProperties& car);
};

}  // namespace kerbside
