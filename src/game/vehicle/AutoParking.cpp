/*
 * Takes the player's car over at the end of a parking move and eases it to a point worked out from
 * the spot's plane. isAllChecked is the state between steps: OnPhysicsStep sets it as it stops the
 * vehicle, and either the same method or the VehicleParked listener clears it and starts the
 * vehicle again. Both depend on the MainParker that OnEnable finds. The car is looked up afresh on
 * each use, so a missing one is simply skipped.
 */
#include "game/vehicle/AutoParking.h"

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Characters.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

VehicleControl* PlayerCar() {
    return GamePlayManager::gameManager ? GamePlayManager::gameManager->myCar.Get() : nullptr;
}

}  // namespace

void AutoParking::Describe(Type<AutoParking>& type) {
    type.Field("distanceFromParkingSpot", &AutoParking::distanceFromParkingSpot)
        .Field("VehicleMovinDamping", &AutoParking::VehicleMovinDamping);
}

// lineDirection must have unit length, since SetVectorLength turns along / facing into a distance.
// From the origin along (0.6, 0, 0.8) to the plane x = 3, along is 3 and facing 0.6, so the hit
// lies 5 away at (3, 0, 4). A negative quotient gives a hit behind the point.
bool AutoParking::LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineDirection, Vec3 planeNormal,
                                        Vec3 planePoint) {
    intersection = Vec3(0);
    const float along = Dot(planePoint - linePoint, planeNormal);
    const float facing = Dot(lineDirection, planeNormal);
    if (facing == 0) return false;
    intersection = linePoint + SetVectorLength(lineDirection, along / facing);
    return true;
}

bool AutoParking::LineLineIntersection(Vec3& intersection, Vec3 firstPoint, Vec3 firstDirection, Vec3 secondPoint,
                                       Vec3 secondDirection) {
    const Vec3 between = secondPoint - firstPoint;
    const Vec3 across = Cross(firstDirection, secondDirection);
    const float planar = Dot(between, across);
    // The lines must share a plane (planar near 0) and not be parallel (across not near 0, which
    // also guards the division). For (0, 0, 0) along x and (2, -1, 0) along y, s is 2 and the
    // crossing (2, 0, 0).
    if (std::abs(planar) < 0.0001f && LengthSquared(across) > 0.0001f) {
        const float s = Dot(Cross(between, secondDirection), across) / LengthSquared(across);
        intersection = firstPoint + firstDirection * s;
        return true;
    }
    intersection = Vec3(0);
    return false;
}

Vec3 AutoParking::SetVectorLength(Vec3 vector, float length) { return Normalized(vector) * length; }

Vec3 AutoParking::TargetparkingPos() const {
    VehicleControl* car = PlayerCar();
    if (!car) return Owner().Position();
    const Object& body = car->Owner();
    Vec3 crossing;
    if (LinePlaneIntersection(crossing, body.Position(), body.Forward(), Owner().Right(), Owner().Position()))
        return crossing;
    return {Owner().Position().x, body.Position().y, body.Position().z};
}

void AutoParking::OnEnable() {
    mp = Get<MainParker>();
    if (!mp) return;
    mp->VehicleParked.AddListener(this, [this] {
        isAllChecked = false;
        if (VehicleControl* car = PlayerCar()) car->StartVehicle();
    });
}

void AutoParking::OnPhysicsStep() {
    if (!VeskGameConstants::AutoParkingOn() || !mp) return;
    VehicleControl* car = PlayerCar();
    VehicleCharacterSettings* settings = VehicleCharacterSettings::instance.Get();
    if (!car || !settings) return;
    // The sign tells which way the car faces along the spot's right axis; at exactly 0 it is
    // neither taken nor released.
    const float pointing = Dot(Owner().Right(), settings->Owner().Forward());
    if (pointing > 0 && mp->checks > 3 && !isAllChecked) {
        car->StopVehicle();
        isAllChecked = true;
    }
    if (isAllChecked) {
        const Vec3 target = TargetparkingPos();
        const Vec3 at = car->Owner().Position();
        // Each step covers a share of what remains, 1% at 0.5 and a 0.02 s step, so the glide
        // slows and needs this distance to end.
        if (Distance(at, target) > distanceFromParkingSpot)
            car->MoveVehicleToPosition(Lerp(at, target, VehicleMovinDamping * Time::Delta()));
    }
    // Runs every step while it holds: the car is handed back whenever it points away or leaves the spot.
    if (pointing < 0 || mp->checks == 0) {
        isAllChecked = false;
        car->StartVehicle();
    }
}

}  // namespace kerbside
