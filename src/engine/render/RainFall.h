#pragma once

#include <span>
#include <vector>

#include "engine/core/Random.h"
#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// Rain around the main camera: streaks of water that stream down through a box that goes with the camera and wrap
/// round it as it moves, so that the view never runs out of them however far or fast it goes. The drops live in the
/// world, so a car driving through them sees them stream past. All of them are one mesh, drawn see-through; the streaks
/// are a few pixels each, which a software renderer fills cheaply.
///
///     - name: Falling rain
///       RainFall: {drops: 900, fallSpeed: 9, wind: [1, 0, 0.4]}
class RainFall : public Drawable {
public:
    static void Describe(Type<RainFall>& type);

    /// The drops' heads, in metres in the world.
    std::span<const Vec3> Drops() const { return drops; }
    /// Where the box of rain is centred: a little ahead of the main camera along the ground, or on this object
    /// without one.
    Vec3 Centre() const { return centre; }
    float Radius() const { return radius; }
    float Height() const { return height; }

    Bounds WorldBounds() const override;
    void Collect(Vec3 eye, std::vector<Surface>& into) const override;

private:
    void OnCreate() override;
    void OnLateFrame() override;
    Vec3 FollowedPoint() const;
    Vec3 Velocity() const { return wind + Vec3(0, -fallSpeed, 0); }

    int count = 600;
    float radius = 9;          ///< metres from the centre to each side of the box
    float height = 8;          ///< metres, top to bottom of the box
    float fallSpeed = 9;       ///< metres per second
    Vec3 wind{0.6f, 0, 0.3f};  ///< metres per second, added to the fall
    float length = 0.5f;       ///< metres of a streak
    float width = 0.024f;      ///< metres across a streak's head
    Color color{0.78f, 0.82f, 0.9f, 0.42f};
    /// Metres round the eye left dry: no streak smears across the lens, and none falls inside a car seen from within.
    float clearance = 2;

    std::vector<Vec3> drops;
    Vec3 centre{0};
    /// Of its own, so that rain does not change the game's sequence.
    RandomSource random{0x7261696e};
    kerbside::Material material{.lit = false};
    mutable Asset<Mesh> streaks;
};

}  // namespace kerbside
