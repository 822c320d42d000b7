#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class MainParker;

/// On a parking spot beside its detector: with parking assistance switched on, once the player's car is nearly in the
/// spot and points into it, the car is taken out of the driver's hands and glided onto the spot's centre line, until
/// the spot reports it parked, it points away, or it leaves.
class AutoParking : public Component {
public:
    static void Describe(Type<AutoParking>& type);

    /// Where the car's forward line crosses the spot's plane; the spot's x beside the car when they never cross.
    Vec3 TargetparkingPos() const;
    static bool LinePlaneIntersection(Vec3& intersection, Vec3 linePoint, Vec3 lineDirection, Vec3 planeNormal,
                                      Vec3 planePoint);
    static bool LineLineIntersection(Vec3& intersection, Vec3 firstPoint, Vec3 firstDirection, Vec3 secondPoint,
                                     Vec3 secondDirection);
    static Vec3 SetVectorLength(Vec3 vector, float length);

    Ref<MainParker> mp;
    bool isAllChecked = false;
    float distanceFromParkingSpot = 0.5f;  ///< metres; the glide stops closer than this
    float VehicleMovinDamping = 0.5f;      ///< share of the way a second

private:
    void OnEnable() override;
    void OnPhysicsStep() override;
};

}  // namespace kerbside
