#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

class VehicleCharacterSettings;
class VirtualCamera;

/// Frames the shown car on the garage's classic view. It sits on that view's camera, whose parent object is the pivot
/// it moves and turns: the view takes in a height of the car's length times `margin` over its length-to-height ratio,
/// stands as far back as the field of view needs for that, looks at the pivot set at the car's half-height less
/// `heightFactor`, and tips down by `rotationFactor` of the view's angle. With a garage open it glides there.
class AutoAdjustCamera : public Component {
public:
    static void Describe(Type<AutoAdjustCamera>& type);

    static inline Ref<AutoAdjustCamera> instance;

    /// A car placed under `CarSpawnPoint`, which then wins over the garage's shown car.
    Ref<VehicleCharacterSettings> OverrideVehicle() const;
    float _targetVehicleAspect() const;
    Bounds _targetVehicleBounds() const;
    float _targetVehicleLength() const;
    /// Degrees, vertical.
    float FOV() const;
    /// The margin in force, which is also kept in `margin`.
    float Margin();
    void SetMargin(float value) { margin = value; }
    /// The height factor in force, which is also kept in `heightFactor`.
    float HeightFactor();
    void SetHeightFactor(float value) { heightFactor = value; }

    float distance = 0;            ///< metres from the pivot, computed
    float distanceMultiplier = 1;  ///< stands further back on screens of 1.4:1 or narrower
    float height = 0;              ///< metres of car the view takes in, computed
    float rotationFactor = 0;      ///< share of the view's angle the pivot tips down by
    Vec3 InitialCamRot{0};         ///< Euler degrees of the pivot at start
    Ref<Object> CarSpawnPoint;
    float minAspect = 2;  ///< bounds of the length-to-height ratio that framing takes
    float maxAspect = 2.5f;
    float CamAspect = 0;  ///< screen width over height
    float margin = 1;
    float heightFactor = 0;  ///< metres the pivot stands below the car's half-height

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void Place(bool damped);
    /// The override vehicle's catalogue record; an empty one without it.
    _DynamicCarProperties OverrideRecord() const;

    Ref<VirtualCamera> cam;
};

}  // namespace kerbside
