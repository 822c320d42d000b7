#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class MainParker;

/// Drops car templates one after another at its own place, as the level's player car, and judges each once it has
/// had time to settle: standing on its wheels, upright, above the ground. Developer runs only. With no names given
/// it takes every shipped car: the built-in templates and, with a catalogue, the cars that come as bundles, which
/// are fetched from the content host first.
class CarFallTest : public Component {
public:
    static void Describe(Type<CarFallTest>& type);

    void StartRun();
    void StartTest();
    void DestroyCar();
    /// Runs the next pass when started by hand.
    void keyPress();

    std::vector<std::string> carNames;
    int totalNumOfCars = 0;      ///< 0: all of `carNames`
    bool autoStart = true;       ///< starts a pass at the scene's start
    float settleSeconds = 4.5f;  ///< game time each car stands before it is judged
    float timeScale = 6;

    int counter = 0;
    int carsOkay = 0, carsFaulty = 0, carsMissing = 0;
    bool finished = false;

private:
    void OnStart() override;
    int Total() const;
    Task Run();
    void Drop(const Object& carTemplate);
    void BundleArrived(Ref<Object> carTemplate);
    void Missing();

    Ref<Object> temp;
    std::string tempName;
    float dropHeight = 0;  ///< m: the height the car was let go from
    bool waitingForBundle = false;
    TaskHandle running;
};

/// Checks a level's parking spots: that each detection box stands over the ground and reaches down to it, and that
/// placing the car in a spot counts as parked. Keys: 0 measures the car, 1 checks every spot and parks on the
/// current one, L checks the current one and moves on. Developer runs only.
class CarLevelTest : public Component {
public:
    static void Describe(Type<CarLevelTest>& type);

    /// Checks every spot; the number whose boxes are faulty.
    int CheckAll();
    void CheckNext();
    void MeasureCar();
    void ParkOnCurrent();

    float playerOffset = 0;  ///< m: the car's origin above the ground
    int counter = 0;
    int faultySpots = 0, goodSpots = 0;

private:
    void OnStart() override;
    void OnFrame() override;
    bool Check(size_t index);
    std::vector<Ref<MainParker>> Spots() const;
    void CheckPark();

    Ref<Object> playerCar;
};

}  // namespace kerbside
