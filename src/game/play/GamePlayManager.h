#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/catalogue/CarBundleReceivers.h"
#include "game/catalogue/CarRecord.h"
#include "game/play/AllGameStates.h"

namespace kerbside {

class AcademyLevel;
class AllCarsContainer;
class Cars;
class MainParker;
class Rigidbody;
class TimeTrail;
class VehicleControl;

/// The hub of a running level: one per level scene, published in `gameManager` when the scene wakes. It lends the
/// level's car, spawns the player car at the level's first spawn slot, holds health and the ordered parking spots,
/// passes steering to the car while in play, and routes a win, a loss, a revive or a race end to the result scenes.
/// Rule zones, collisions, the HUD and the end screens reach the running level through it.
class GamePlayManager : public Component, public CarBundleReceiver {
public:
    static void Describe(Type<GamePlayManager>& type);

    static inline Ref<GamePlayManager> gameManager;
    /// Set once the won level is being processed (or a loss skips the revive); the car controller reads it.
    static inline bool gameOver = false;
    /// Set when the level is won, whichever way.
    static inline bool levelEnd = false;

    /// True in free drive.
    bool isFreeMode() const;
    /// The selected level's number within its world, from 1; per-level arrays are indexed by it minus 1.
    int CurrentLevelNumber() const;
    Ref<Object> Arrow() const { return _arrow; }

    /// A spot reports that it is done. `isCheckpoint` is true for a bay or checkpoint report from the physics step,
    /// false for a stopped-car report of the settle check.
    void Parked(int parkingNumber, bool isCheckpoint);
    void CheckParkingSpotType(int parkingNo);
    /// Shows the pointer arrows toward `target`.
    void _displayPointer(Ref<Object> target);

    void WinTheGame();
    void LoseTheGame();
    void TimeUp();
    bool isPlayerWinner();
    float CurrentPlayerMultiplier() const;
    float CurrentAIMultiplier() const;

    /// The bundle loader hands over a loaded car template; it is placed like a built-in car.
    void InstantiateAssetBundleCar(Ref<Object> carTemplate) override;
    void InstantiateAssetBundleCarDependency(CarTemplateLoad request) override;
    /// The time-trial relay hands over the next car.
    void chagecarfortimetrial(Ref<Object> nextCar);
    void SwitchCar(int num);
    bool GetLoadedSceneByName(const std::string& name) const;
    void settimer();
    void Next();

    /// Takes the player car's controller, root and body from a spawned car object.
    void TakeCar(Object& carObject);

    /// The catalogue record of the player's own car as it was when the level woke.
    _DynamicCarProperties car;
    // Health: `maxDamage` is the car's health, `currentDamage` what is left of it.
    int maxDamage = 3;
    int currentDamage = 5;

    int maxTimeInSeconds = 120;  // s, the level timer's limit
    int timeRemaining = 0;       // s
    float timer = 0;             // s of play
    int timeToStartGame = 0;     // s added to a timed level's limit
    bool hasTimer = false;
    bool isTimetrial = false;
    Ref<TimeTrail> tt;

    AllGameStates currentGameState = AllGameStates::WAITING;

    Ref<VehicleControl> myCar;
    Ref<Cars> curCar;
    Ref<Rigidbody> myCarRigidbody;

    std::vector<Ref<MainParker>> allParkings;
    Ref<Object> currentParkingspot;
    int currentParkingNumber = 0;

    Ref<Object> ArrowCam;        // template of the guide arrow
    Ref<Object> arrow;           // marker held 5 m above the spot to drive to
    Ref<Component> tempCompass;  // the compass arrow, re-aimed by switching it off and on
    bool multiParkingLevel = false;
    bool isRaining = false;
    float buttonSensitivity = 0;  // steering from the touch buttons, -1..1
    int notificationTime = 5;     // s
    bool ignoredRule = true;
    bool gotHitwithAi = false;
    int oldCoinsBalance = 0;
    int totalNoOfRules = 0;
    std::string LoanedVehicleName;
    std::string UnlockedCurrentCar = "DefaultCar";
    Ref<Object> temp;
    Ref<Object> temp_ref_obj;
    int successCount = 0;
    int starCollectedInFreeDrive = 0;   // stars taken in this free drive
    int totalFreeDriveCoinsEarned = 0;  // coins they paid
    bool revived = false;
    bool manualSelect = false;
    int carCounter = 0;
    Ref<Object> tempObject;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;

    void PlayFrame();
    void SteerCar();
    void CreepDrag();
    void ProcessWin();
    void ProcessLoss();
    void ReviveFrame();
    void ProcessRaceEnd();
    void WakeUp();
    void FinishPendingCarRestore();
    void PlayLevelMusic();
    static const AcademyLevel* SelectedAcademyLevel();
    void HideLowEndExtras();
    void ApplyMemoryTier();
    void PrepareSpots();
    /// Each spot learns its place in the order it is parked in.
    void InitialiseParkingSpots();
    void HangGuideArrow();
    void SpawnPlayerCar();
    bool SpawnTemplateCar(const _DynamicCarProperties& record);
    void SpawnDefaultCar();
    void PlaceCar(const Object& carTemplate, const _DynamicCarProperties& record);
    void FollowWithRain();
    void AdoptHandedOverCar();
    void AddWinCoins();
    void UnlockFreeDriveByLevel();
    void LogLevelEnd();
    void LendLevelCar();
    void RestoreLentCar();
    void ReleasePedals();
    void RetargetCompass();

    Ref<Object> _arrow;
    Ref<Object> rain;
    bool lentCar = false;
    Ref<VehicleControl> adoptedCar;  ///< the car the camera, gauge and controls were last given to
    Ref<AllCarsContainer> carsContainer;
};

}  // namespace kerbside
