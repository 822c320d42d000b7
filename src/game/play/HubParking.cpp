// The level hub's side of the parking spots: switching spots off in order, advancing, and the pointer arrows.
#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "game/play/AllCarsContainer.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/play/TimeTrail.h"
#include "game/vehicle/CarSwap.h"

namespace kerbside {

namespace {
constexpr float StoppedReportSpeed = 0.2f;  // m/s below which a stopped-car report counts
constexpr float MarkerHeight = 5;           // m above the spot to drive to
}  // namespace

void GamePlayManager::Parked(int parkingNumber, bool isCheckpoint) {
    currentParkingNumber = parkingNumber;
    if (currentGameState != AllGameStates::INGAME) return;
    const int count = static_cast<int>(allParkings.size());
    if (parkingNumber < 0 || parkingNumber >= count || !allParkings[parkingNumber]) return;
    MainParker& spot = *allParkings[parkingNumber];
    const bool stopped = myCarRigidbody && Length(myCarRigidbody->Velocity()) < StoppedReportSpeed;
    if (!isCheckpoint && !stopped) return;

    const auto switchOff = [&] {
        if (parkingNumber == 0 || !allParkings[parkingNumber - 1] || !allParkings[parkingNumber - 1]->IsEnabled())
            spot.SetEnabled(false);
    };
    const auto canAdvance = [&] {
        return parkingNumber < count - 1 && !spot.IsEnabled() && allParkings[parkingNumber + 1] &&
               allParkings[parkingNumber + 1]->IsEnabled();
    };
    const auto advance = [&] {
        MainParker& next = *allParkings[parkingNumber + 1];
        if (arrow) arrow->SetPosition(next.Owner().Position() + Vec3(0, MarkerHeight, 0));
        next.Owner().SetActive(true);
        currentParkingspot = &next.Owner();
        RetargetCompass();
        // A relay changes car whichever way the spot was done.
        if (isTimetrial && tt) tt->carchanging(++successCount);
    };

    switchOff();
    // In a lesson of several cars, each spot done hands the wheel to the next car.
    if (isCheckpoint && multiParkingLevel)
        if (const Ref<kerbside::SwitchCar> switcher = Object::FindOfType<kerbside::SwitchCar>()) switcher->Switch();
    if (canAdvance()) {
        advance();
        if (!isCheckpoint) {
            MainParker& next = *allParkings[parkingNumber + 1];
            temp_ref_obj = next.refrence_for_compass;
            if (next.showReversePointer) _displayPointer(temp_ref_obj ? temp_ref_obj : Ref<Object>(&next.Owner()));
        }
        spot.Owner().SetActive(false);
    } else if (isCheckpoint) {
        RetargetCompass();
    }

    for (const Ref<MainParker>& each : allParkings)
        if (each && each->IsEnabled()) return;
    WinTheGame();
}

void GamePlayManager::RetargetCompass() {
    if (!tempCompass) return;
    tempCompass->SetEnabled(false);
    tempCompass->SetEnabled(true);
}

void GamePlayManager::CheckParkingSpotType(int) {
    // The driver character's walks belong to the level's people; a lesson without them has nothing to prepare.
}

void GamePlayManager::_displayPointer(Ref<Object> target) {
    Log::Info("it came to display");
    Ref<Object> receiver = tempObject;
    if (manualSelect && carsContainer && carCounter >= 0 &&
        carCounter < static_cast<int>(carsContainer->allCars.size()))
        receiver = carsContainer->allCars[carCounter];
    if (!receiver) return;
    receiver->SendMessage("EnablePointer", target);
}

}  // namespace kerbside
