#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class InstantiateVehicle;
class Text;

/// The end screen's car offer: one car of a fixed order per visit, which the player may test-drive for videos,
/// unlock for videos or coins, or drive once owned. A small stored state machine decides the offer; leaving the
/// screen without interest moves on to the next car. Sits beside `GameOverPanel` on the end screen, after it, and
/// the scene wires its buttons.
class CarUpsell : public Component {
public:
    static void Describe(Type<CarUpsell>& type);

    enum class CarUpsellStatus { TEST_DRIVE, VIDEO, RESET, NONE };

    static inline Ref<CarUpsell> instance;

    static int CarUpsellOrderCounter();
    /// Stores 0 in place of an index outside the order, so stepping past the last car starts again.
    static void SetCarUpsellOrderCounter(int index);
    static CarUpsellStatus CarUpsellState();
    static void SetCarUpsellState(CarUpsellStatus state);
    static bool isInterestShownInCarUpsell();
    static void SetInterestShown(bool shown);
    /// The game went to the background from the end screen; kept without saving the store.
    static bool isExitOnInterim();
    static void SetExitOnInterim(bool exited);

    void SetupRightPanel();
    void GoToGarage();
    void WatchAdForTestDrive();
    void TestDrive();
    void WatchVideoToUnlockCar();
    void CoinPurchaseButton();
    void DriveNow();
    void SetupRightPanelSimulateNext();
    void SetupRightPanelSimulatePrevious();
    void SetupRightPanelUIForAllCarunlocked();
    void SetupTestDrivePanel();
    /// The video handlers, public for the tests that stand in for a watched video.
    void TestDriveVideoWatched();
    void UnlockVideoWatched();

    std::string CarToShow;
    _DynamicCarProperties car;
    bool isAllCarUpsellUnlocked = false;
    bool issimulateNext = false, issimulatePrevious = false;

    /// The stand that shows the offered car, and the model on it, silent.
    Ref<InstantiateVehicle> CarSpawner;
    Ref<Object> Car;
    Ref<Text> carName, carCategory;
    Ref<Object> notEnoughCoinsPopup, TestDrivePanel, LockedCarPanel, UnlockedCarPanel, CarWatchAdButton,
        TestDriveWatchAdButton, TestDriveButton, CoinsButton;
    /// For a car had by blueprints, keys or experience: the garage, which tells how.
    Ref<Object> GarageButton;
    Ref<Text> NoOfVideos, Coins_val, TestDriveInfo, TestDriveButtonText, TestDriveWatchAdText;
    LocalisableText DrivingText;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnDisable() override;
    void OnApplicationPause(bool paused) override;

    void ChooseCar();
    void ShowCar();
    void AdvanceState();
    void ShowOffer();
    void LogPanelEvent(const std::string& action);
    /// The taps that drive the offered car away: a test drive or the owned car.
    void LogDriveEvent(const std::string& key, const std::string& value);
    void MakeCurrent();
    void LeaveForTheLevel();
    std::string Key(std::string_view suffix) const { return CarToShow + std::string(suffix); }
    int VideosLeftToUnlock() const;
    int VideosLeftToTestDrive() const;
    int CountVideo();

    bool left = false;
};

}  // namespace kerbside
