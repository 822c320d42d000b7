#pragma once

#include <cstdint>

#include "engine/core/Math.h"

namespace kerbside {

/// The spatial half of an Object: a pose relative to its parent, and the pose in the world that follows from it.
class Transform {
public:
    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalEuler() const { return ToEuler(localRotation); }
    Vec3 LocalScale() const { return localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(Quat rotation);
    void SetLocalEuler(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Vec3(World().matrix[3]); }
    Quat Rotation() const { return World().rotation; }
    Vec3 Euler() const { return ToEuler(Rotation()); }
    /// The product of the scales above; only approximate below a rotated, unevenly scaled parent.
    Vec3 Scale() const { return World().scale; }
    const Mat4& Matrix() const { return World().matrix; }
    void SetPosition(Vec3 position);
    void SetRotation(Quat rotation);
    void SetEuler(Vec3 degrees) { SetRotation(FromEuler(degrees)); }

    Vec3 Right() const { return Rotation() * Axis::Right; }
    Vec3 Up() const { return Rotation() * Axis::Up; }
    Vec3 Forward() const { return Rotation() * Axis::Forward; }

    Vec3 PointToWorld(Vec3 point) const { return Vec3(Matrix() * Vec4(point, 1)); }
    Vec3 PointToLocal(Vec3 point) const;
    Vec3 DirectionToWorld(Vec3 direction) const { return Rotation() * direction; }
    Vec3 DirectionToLocal(Vec3 direction) const { return Inverse(Rotation()) * direction; }

    // Both work along the object's own axes.
    void Translate(Vec3 metres) { SetPosition(Position() + DirectionToWorld(metres)); }
    void Rotate(Vec3 degrees) { SetLocalRotation(localRotation * FromEuler(degrees)); }
    void RotateAround(Vec3 point, Vec3 axis, float degrees);
    void LookAt(Vec3 point, Vec3 up = Axis::Up);

    /// Differs from its last reading whenever the world pose may have changed, so that devices can cache.
    uint32_t PoseVersion() const { return World().version; }

protected:
    virtual ~Transform() = default;

    void SetParentSpace(const Transform* space, bool keepWorldPose);
    void MarkMoved();
    virtual void MarkChildrenMoved() = 0;

private:
    struct WorldPose {
        Mat4 matrix;
        Quat rotation;
        Vec3 scale;
        uint32_t version = 0;
    };

    const WorldPose& World() const {
        if (stale) UpdateWorld();
        return world;
    }
    void UpdateWorld() const;

    const Transform* parentSpace = nullptr;
    Vec3 localPosition{0};
    Quat localRotation;
    Vec3 localScale{1};
    mutable WorldPose world;
    mutable bool stale = true;
};

}  // namespace kerbside
