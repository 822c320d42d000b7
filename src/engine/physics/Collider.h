#pragma once

#include <cstdint>
#include <memory>

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

class btCollisionShape;

namespace kerbside {

class Rigidbody;
struct ColliderCore;
struct ShapeVolume;

/// How a surface grips and bounces. Where two surfaces meet, the pair takes the mean of both sides' values.
struct PhysicsMaterial {
    static void Describe(Type<PhysicsMaterial>& type);

    float friction = 0.6f;  ///< coefficient, 0 slides freely
    float bounce = 0;       ///< share of the approach speed that comes back, 0..1
};

/// A shape for contacts and queries. Its body is the nearest Rigidbody at or above its object; without one it is
/// static. A trigger stops nothing: it reports what overlaps it (OnTriggerEnter, Stay, Exit) to its own object and its
/// body's.
class Collider : public Component {
public:
    static void Describe(Type<Collider>& type);

    Collider();
    ~Collider() override;

    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool isTrigger);
    const PhysicsMaterial& Material() const { return material; }
    void SetMaterial(PhysicsMaterial value);
    /// Metres, in the object's own axes.
    Vec3 Center() const { return center; }
    void SetCenter(Vec3 local);

    /// Null when static.
    Ref<Rigidbody> AttachedRigidbody() const;
    /// The box around the collider in the world.
    Bounds WorldBounds() const;

    /// For the device: the shape in the object's own axes at its world scale, about its own origin; the device places
    /// it at `Center()`. Null for a collider that Bullet does not hold.
    virtual std::unique_ptr<btCollisionShape> MakeShape(Vec3 scale) const = 0;
    /// The collider as a simple volume in the world, or false for a shape that has none (a mesh).
    virtual bool GetVolume(ShapeVolume& volume) const = 0;
    ColliderCore& Core() const { return *core; }

protected:
    /// A size or shape changed, so the body or static object has to be rebuilt.
    void Reshape();

private:
    void OnEnable() override;
    void OnDisable() override;

    bool trigger = false;
    PhysicsMaterial material;
    Vec3 center{0};  ///< metres, local
    std::unique_ptr<ColliderCore> core;
};

}  // namespace kerbside
