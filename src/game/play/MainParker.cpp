/*
 * Corner triggers count the car in and out of a spot, and the spot decides from that count, the
 * car's speed and, for some spots, its heading whether it is satisfied. ParkCheck keeps the shared
 * count in MainParker::checks: at four in a bay it starts sampling the speed and lets
 * SingleColliderPark run on each physics step, while at one on a checkpoint it starts the settle
 * loop. Accepted spots end in GamePlayManager::Parked. Separately, CheckpointCollision passes the
 * number in its object's name to Checkpointer, which swings an arrow toward the next entry.
 */
#include "game/play/MainParker.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void MainParker::Describe(Type<MainParker>& type) {
    type.Field("checkpoints", &MainParker::checkpoints)
        .Field("NotificationMessage", &MainParker::NotificationMessage)
        .Field("CheckDirection", &MainParker::CheckDirection)
        .Field("checkDirection2", &MainParker::checkDirection2)
        .Field("checkDirection3", &MainParker::checkDirection3)
        .Field("minAngle", &MainParker::minAngle)
        .Field("maxAngle", &MainParker::maxAngle)
        .Field("_checkpoint", &MainParker::_checkpoint)
        .Field("isEndSpot", &MainParker::isEndSpot)
        .Field("showReversePointer", &MainParker::showReversePointer)
        .Field("notificationTimer", &MainParker::notificationTimer)
        .Field("refrence_for_compass", &MainParker::refrence_for_compass)
        .Field("reverseDirection", &MainParker::reverseDirection)
        .Field("VehicleParked", &MainParker::VehicleParked)
        .Field("checks", &MainParker::checks)
        .Field("myParkingNumber", &MainParker::myParkingNumber);
}

void MainParker::OnCreate() { myCheckPoint = Owner().FindChild("CheckPoint"); }

void MainParker::OnFrame() {
    if (!_checkpoint || !myCheckPoint) return;
    const Ref<Object> eye = camera.Get();
    if (!eye) return;
    const Vec3 look = eye->Position() - Owner().Position();
    // Height is dropped from the heading below, so only horizontal distance counts. A camera
    // straight above the spot leaves no direction to turn to.
    if (std::abs(look.x) + std::abs(look.z) < 1e-4f) return;
    // The marker turns to the camera about the vertical axis, at once.
    const Quat facing = LookRotation(Vec3(look.x, 0, look.z));
    // The factor reaches 1 once a frame lasts 2 ms (500 * 0.002), so at ordinary frame rates the
    // blend lands fully on the camera heading.
    myCheckPoint->SetRotation(Slerp(Owner().Rotation(), facing, std::min(500 * Time::Delta(), 1.f)));
}

Ref<Rigidbody> MainParker::CarBody() const {
    auto& hub = GamePlayManager::gameManager;
    return hub ? hub->myCarRigidbody : nullptr;
}

// Returns 0 without a car body, which lies outside both fixed windows in SettlePass.
float MainParker::CarYaw() const {
    const Ref<Rigidbody> body = CarBody();
    return body ? body->Owner().Euler().y : 0.f;
}

void MainParker::SingleColliderPark() {
    const Ref<Rigidbody> body = CarBody();
    if (!body) return;
    if (reverseDirection) {
        const float a = body->Owner().Euler().y;
        const float b = Owner().Euler().y;
        Log::Info("a {} b {}", a, b);
        // Measured from the spot's own heading, so a spot yawed near 360 keeps its whole window.
        const float offset = std::fmod(a - b + 360.f, 360.f);
        // With the car at 80 and the spot at 350, the offset is 80 - 350 + 360 = 90 and passes. A
        // car at 350, in line with the spot, gives 0 and is refused, as are exactly 60 and 120.
        if (!(offset > 60 && offset < 120)) {
            if (UIManager::ui) UIManager::ui->ShowNotificationPanel("Hey! You need to park in reverse only.", true);
            return;
        }
    }
    if (Length(body->Velocity()) < StoppedSpeed) Report(true);
}

// Parked comes last because it switches this spot off; by then the hub has its notification time
// and the listeners of VehicleParked have been called.
void MainParker::Report(bool isCheckpoint) {
    auto& hub = GamePlayManager::gameManager;
    if (hub) hub->notificationTime = notificationTimer;
    VehicleParked();
    if (hub) hub->Parked(myParkingNumber, isCheckpoint);
}

// Needs noVelo, which ParkCheck::SampleSpeed sets, and clears it on the way out, so a later settle
// pass reports again only after a fresh sample below StoppedSpeed.
void MainParker::StoppedCarReport() {
    if (!noVelo) return;
    auto& hub = GamePlayManager::gameManager;
    if (hub) hub->notificationTime = notificationTimer;
    VehicleParked();
    VeskGameConstants::SelectedInstructorMood.Set("Happy");
    if (hub) hub->Parked(myParkingNumber, false);
    noVelo = false;
}

void MainParker::fullParked() { Start(Settle()); }

// The first pass runs at once; further ones follow 0.1 s apart until a pass returns Stop.
Task MainParker::Settle() {
    while (SettlePass() == Pass::Wait) co_await Seconds(0.1f);
}

MainParker::Pass MainParker::HeadingPass(bool inWindow) {
    if (inWindow) {
        if (checks != 4) return Pass::Stop;
        StoppedCarReport();
        return Pass::Wait;
    }
    // The notice waits for a car that has been seen stopped with all four corners held, so merely
    // rolling through the bay at the wrong heading does not bring it up.
    if (checks == 4 && noVelo) {
        if (GamePlayManager::gameManager) GamePlayManager::gameManager->notificationTime = notificationTimer;
        if (UIManager::ui) UIManager::ui->ShowNotificationPanel("HEY! YOU NEED TO PARK IN REVERSE ONLY.", true);
    }
    return Pass::Stop;
}

MainParker::Pass MainParker::SettlePass() {
    const float yaw = CarYaw();
    // This window wraps through 360: with minAngle 330 and maxAngle 30, yaws of 345 and 15 pass
    // and 180 does not. The flags are tried in order, so CheckDirection wins if several are set.
    if (CheckDirection)
        return HeadingPass((yaw > 0 && yaw < static_cast<float>(maxAngle)) ||
                           (yaw < 360 && yaw > static_cast<float>(minAngle)));
    if (checkDirection2) return HeadingPass(yaw > 150 && yaw < 210);
    if (checkDirection3) return HeadingPass(yaw > 100 && yaw < 280);
    if (checks == 4) {
        if (_checkpoint) return Pass::Stop;
        StoppedCarReport();
        return Pass::Wait;
    }
    // One held corner is enough from here on. A plain checkpoint reports on this pass at any
    // speed, while an end spot keeps polling as long as the car is too fast.
    if (checks != 1 || !_checkpoint) return Pass::Stop;
    if (!isEndSpot) {
        Report(true);
        return Pass::Stop;
    }
    const Ref<Rigidbody> body = CarBody();
    if (body && Length(body->Velocity()) < StoppedSpeed) {
        Log::Info("touch down");
        Report(true);
    }
    return Pass::Wait;
}

void ParkCheck::Describe(Type<ParkCheck>&) {}

void ParkCheck::OnStart() { mp = Owner().GetInParents<MainParker>(); }

void ParkCheck::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !mp) return;
    if (!r) r = other.AttachedRigidbody();
    ++mp->checks;
    if (mp->checks == 4 && !mp->_checkpoint) {
        // A loop left from an earlier entry is stopped first, so this corner runs one sampler at a
        // time.
        sampling.Stop();
        sampling = Start(SampleSpeed());
    } else if (mp->checks == 1 && mp->_checkpoint) {
        Log::Info("fullParked");
        mp->fullParked();
    }
}

void ParkCheck::OnTriggerStay(Collider& other) {
    if (!other.HasTag("Car") || !mp || mp->_checkpoint || mp->checks != 4) return;
    if (mp->IsRunning()) mp->SingleColliderPark();
}

void ParkCheck::OnTriggerExit(Collider& other) {
    // Falling below four also ends the SampleSpeed loop at its next step.
    if (other.HasTag("Car") && mp) --mp->checks;
}

Task ParkCheck::SampleSpeed() {
    while (mp && mp->checks == 4) {
        if (r && Length(r->Velocity()) < MainParker::StoppedSpeed) mp->noVelo = true;
        co_await Seconds(0.1f);
    }
}

void Checkpointer::Describe(Type<Checkpointer>& type) { type.Method("SetLast", &Checkpointer::SetLast); }

void Checkpointer::OnStart() {
    arrow = Object::Find("CheckpointArrow");
    if (!arrow) Log::Warning("No Checkpoint Arrow found.");
    cp.clear();
    // The place in this walk is the index SetLast uses, so the order of the objects in the scene
    // has to match their numbers. Inactive ones count too.
    Owner().Walk(Search::IncludeInactive, [this](Object& object) {
        cp.push_back(&object);
        return false;
    });
    Log::Info("{}", cp.size());
    Repeat("PointAt", 0.05f, 0.05f, [this] { PointAt(); });
}

// With three entries, SetLast(1) aims at entry 2, and SetLast(2) gives index 3, past the end,
// which hides the arrow. The target position is copied here, so the arrow does not follow an entry
// that moves afterwards.
void Checkpointer::SetLast(int last) {
    lookAtIndex = last + 1;
    const bool pastEnd = lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size());
    if (!pastEnd) cpPosition = cp[lookAtIndex]->Position();
    if (arrow) arrow->SetActive(!pastEnd);
}

void Checkpointer::PointAt() {
    if (!arrow || lookAtIndex < 0 || lookAtIndex >= static_cast<int>(cp.size())) return;
    const Vec3 look = cpPosition - arrow->Position();
    if (Length(look) < 1e-4f) return;
    arrow->SetRotation(Slerp(arrow->Rotation(), LookRotation(look), 5 * Time::Delta()));
}

void CheckpointCollision::Describe(Type<CheckpointCollision>&) {}

void CheckpointCollision::OnStart() { cpr = Owner().GetInParents<Checkpointer>(); }

void CheckpointCollision::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car") || !cpr) return;
    // No order is enforced: touching "4" straight after "1" moves the arrow on to entry 5.
    const std::optional<int> number = ParseInt(Name());
    if (!number) {
        Log::Warning("Checkpoint {} is not named by its place in the chain", Owner().Path());
        return;
    }
    cpr->SetLast(*number);
    Log::Info("boom");
}

}  // namespace kerbside
