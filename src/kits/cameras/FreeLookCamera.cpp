/*
 * Turns two input axes into a point on an orbit around the follow target. Each pose update reads
 * the axes, mixes one orbit from the three rigs and returns the wanted position to the base
 * camera, which does the damping and the turning. Reading moves the axes on, so the position must
 * be asked for just once an update.
 */
#include "kits/cameras/FreeLookCamera.h"

#include "engine/scene/Type.h"

namespace kerbside {
namespace {

/// exp(-4.6) is 1 %: what is left of the turn after the recentering time.
constexpr float SettledExponent = 4.6f;

// Built on first use, so a reader can be set without regard to the order in which static objects
// are set up. All rigs share it.
FreeLookCamera::AxisReader& Reader() {
    static FreeLookCamera::AxisReader reader;
    return reader;
}

}  // namespace

void CameraAxis::Describe(Type<CameraAxis>& type) {
    type.Field("value", &CameraAxis::value)
        .Field("maxSpeed", &CameraAxis::maxSpeed)
        .Field("input", &CameraAxis::input)
        .Field("invert", &CameraAxis::invert);
}

void OrbitRig::Describe(Type<OrbitRig>& type) {
    type.Field("height", &OrbitRig::height).Field("radius", &OrbitRig::radius);
}

void Recentering::Describe(Type<Recentering>& type) {
    type.Field("enabled", &Recentering::enabled)
        .Field("waitSeconds", &Recentering::waitSeconds)
        .Field("seconds", &Recentering::seconds);
}

void FreeLookCamera::Describe(Type<FreeLookCamera>& type) {
    type.Extends<VirtualCamera>()
        .Field("xAxis", &FreeLookCamera::xAxis)
        .Field("yAxis", &FreeLookCamera::yAxis)
        .Field("topRig", &FreeLookCamera::topRig)
        .Field("middleRig", &FreeLookCamera::middleRig)
        .Field("bottomRig", &FreeLookCamera::bottomRig)
        .Field("headingBias", &FreeLookCamera::headingBias)
        .Field("recentering", &FreeLookCamera::recentering);
}

void FreeLookCamera::SetAxisReader(AxisReader reader) { Reader() = std::move(reader); }

void FreeLookCamera::ReadAxes(float seconds) {
    const auto read = [&](const CameraAxis& axis) {
        // An unset reader must not be called, since an empty std::function throws. Otherwise input
        // 0.5 at a maximum speed of 300 over 0.02 s gives 3 degrees.
        const float input = Reader() && !axis.input.empty() ? Reader()(axis.input) : 0;
        return (axis.invert ? -input : input) * axis.maxSpeed * seconds;
    };
    const float turn = read(xAxis);
    const float rise = read(yAxis);
    idleSeconds = turn != 0 || rise != 0 ? 0 : idleSeconds + seconds;
    // Wrapping keeps the angle within half a turn either way, so 170 plus 20 becomes -170 and
    // recentering takes the short way back.
    xAxis.value = DeltaAngle(0, xAxis.value + turn);
    yAxis.value = Clamp01(yAxis.value + rise);
    if (recentering.enabled && idleSeconds >= recentering.waitSeconds) {
        // The decay multiplies up over frames to the same result at any frame rate: with `seconds`
        // at 2, a turn of 90 degrees is down to about 0.9 after 2 s. The lower bound avoids a
        // division by zero.
        xAxis.value *= std::exp(-SettledExponent * seconds / std::max(recentering.seconds, 1e-3f));
    }
}

OrbitRig FreeLookCamera::CurrentRig() const {
    const auto blend = [](const OrbitRig& from, const OrbitRig& to, float t) {
        return OrbitRig{Lerp(from.height, to.height, t), Lerp(from.radius, to.radius, t)};
    };
    // Each half of the axis spans one pair of rigs, and both give the middle rig at 0.5. With the
    // default rigs, 0.25 is half way from bottom to middle: height 1.45, radius 2.15.
    if (yAxis.value < 0.5f) return blend(bottomRig, middleRig, yAxis.value * 2);
    return blend(middleRig, topRig, yAxis.value * 2 - 1);
}

Vec3 FreeLookCamera::WantedPosition(float seconds) {
    ReadAxes(seconds);
    const Ref<Object> target = Follow();
    if (!target) return Owner().Position();
    const OrbitRig rig = CurrentRig();
    const float heading = target->Euler().y + headingBias + xAxis.value;
    // Minus the radius puts the camera behind the target when the angles added to its heading are
    // zero. The base camera's `followOffset` and `followSpace` play no part here.
    return TargetPoint(*target) + AngleAxis(heading, Axis::Up) * Vec3(0, rig.height, -rig.radius);
}

}  // namespace kerbside
