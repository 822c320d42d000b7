#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/TagLookup.h"

namespace kerbside {

class Rigidbody;

/// One parking bay, checkpoint or end spot of a lesson, in the hub's ordered list. A bay holds the car when all four
/// of its corner triggers (`ParkCheck`) do; a checkpoint only has to be touched, an end spot touched at a stop. Some
/// spots also ask for a heading. A satisfied spot reports to `GamePlayManager::Parked`, which switches it off and the
/// next one on. Only the current spot's object is active.
class MainParker : public Component {
public:
    static void Describe(Type<MainParker>& type);

    /// Below this body speed (m/s) the car counts as stopped.
    static constexpr float StoppedSpeed = 0.4f;

    /// The physics-step check of a bay, run by its corners while all four hold the car.
    void SingleColliderPark();
    /// Starts a settle check of this spot.
    void fullParked();

    int checkpoints = 0;
    int checks = 0;       // car enters minus exits over the corners; 4 = inside the bay
    bool noVelo = false;  // the car has been seen stopped while inside the bay
    int myParkingNumber = 0;
    std::string NotificationMessage;
    bool CheckDirection = false;
    bool checkDirection2 = false;
    bool checkDirection3 = false;
    int minAngle = 0;  // degrees
    int maxAngle = 0;  // degrees
    bool _checkpoint = false;
    bool isEndSpot = false;
    bool showReversePointer = false;
    int notificationTimer = 5;  // s
    Ref<Object> refrence_for_compass;
    Ref<Object> myCheckPoint;
    bool reverseDirection = false;
    Event<> VehicleParked;

private:
    void OnCreate() override;
    void OnFrame() override;

    enum class Pass { Wait, Stop };
    Task Settle();
    Pass SettlePass();
    Pass HeadingPass(bool inWindow);
    void StoppedCarReport();
    void Report(bool isCheckpoint);
    Ref<Rigidbody> CarBody() const;
    float CarYaw() const;

    TagLookup camera{"MainCamera"};
};

/// One corner trigger of a spot: counts the car in and out of its `MainParker` and samples the car's speed.
class ParkCheck : public Component {
public:
    static void Describe(Type<ParkCheck>& type);

    Ref<MainParker> mp;
    Ref<Rigidbody> r;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    void OnTriggerStay(Collider& other) override;
    void OnTriggerExit(Collider& other) override;
    Task SampleSpeed();

    TaskHandle sampling;
};

/// Turns the scene's "CheckpointArrow" toward the next of a chain of numbered checkpoints below this object.
class Checkpointer : public Component {
public:
    static void Describe(Type<Checkpointer>& type);

    /// The checkpoint numbered `last` has been touched.
    void SetLast(int last);

    std::vector<Ref<Object>> cp;
    Vec3 cpPosition{0};
    int lookAtIndex = 0;
    Ref<Object> arrow;

private:
    void OnStart() override;
    void PointAt();
};

/// One checkpoint of a `Checkpointer` chain; its object's name is its place in the chain.
class CheckpointCollision : public Component {
public:
    static void Describe(Type<CheckpointCollision>& type);

    Ref<Checkpointer> cpr;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
};

}  // namespace kerbside
