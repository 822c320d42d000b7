#pragma once

#include <functional>
#include <string>

#include "kits/cameras/VirtualCamera.h"

namespace kerbside {

/// One input of a free-look rig: the axis it reads and how fast it may turn the rig.
struct CameraAxis {
    static void Describe(Type<CameraAxis>& type);

    float value = 0;
    float maxSpeed = 0;  ///< units of `value` a second at full input
    std::string input;   ///< the name given to the axis reader
    bool invert = false;
};

/// The height and radius of one orbit around the target.
struct OrbitRig {
    static void Describe(Type<OrbitRig>& type);

    float height = 0;  ///< metres above the target
    float radius = 0;  ///< metres out from it
};

/// Turns the horizontal axis back to the target's heading after a spell without input.
struct Recentering {
    static void Describe(Type<Recentering>& type);

    bool enabled = false;
    float waitSeconds = 1;  ///< without input, before recentering starts
    float seconds = 2;      ///< to get most of the way back
};

/// A camera that orbits its follow target as the player drags. The horizontal axis turns it around the target (degrees
/// from behind, plus `headingBias`); the vertical axis, 0..1, slides it from the bottom orbit through the middle to
/// the top one.
///
///     FreeLookCamera: {follow: /Car, lookAt: /Car, xAxis: {maxSpeed: 120}, yAxis: {maxSpeed: 3}}
class FreeLookCamera : public VirtualCamera {
public:
    using AxisReader = std::function<float(std::string_view axis)>;

    static void Describe(Type<FreeLookCamera>& type);

    /// Where every free-look rig reads its axes. Without one, the axes do not move.
    static void SetAxisReader(AxisReader reader);

    CameraAxis& XAxis() { return xAxis; }
    CameraAxis& YAxis() { return yAxis; }
    float HeadingBias() const { return headingBias; }
    void SetHeadingBias(float degrees) { headingBias = degrees; }
    Recentering& RecenterToTargetHeading() { return recentering; }

private:
    Vec3 WantedPosition(float seconds) override;
    void ReadAxes(float seconds);
    OrbitRig CurrentRig() const;

    CameraAxis xAxis{.maxSpeed = 300, .input = "Mouse X"};               ///< degrees
    CameraAxis yAxis{.value = 0.5f, .maxSpeed = 2, .input = "Mouse Y"};  ///< 0 bottom, 1 top
    OrbitRig topRig{4.5f, 1.75f};
    OrbitRig middleRig{2.5f, 3};
    OrbitRig bottomRig{0.4f, 1.3f};
    float headingBias = 0;  ///< degrees added to the horizontal axis
    Recentering recentering;
    float idleSeconds = 0;  ///< since the last input
};

}  // namespace kerbside
