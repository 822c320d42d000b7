/*
 * Implements blending, damped motion, angles and rotations on top of glm. Directions go through
 * one helper that turns vectors too short to normalise into zero, and the rotation builders test
 * for that zero to choose a fallback. Nothing is kept between calls; a spring's velocity lives
 * with the caller.
 */
#include "engine/core/Math.h"

#include <limits>

namespace kerbside {
namespace {

constexpr float ShortestVector = 1e-5f;

// Uses the exact solution for a critically damped spring, so two half steps end where one full
// step does, apart from rounding.
template <class T>
T DampedSpring(T from, T to, T& velocity, float smoothSeconds, float deltaSeconds) {
    // The floor keeps omega finite when smoothSeconds is zero. A time of 0.5 gives an omega of 4.
    const float omega = 2 / std::max(smoothSeconds, 1e-4f);
    const float decay = std::exp(-omega * deltaSeconds);
    const T offset = from - to;
    const T drift = (velocity + omega * offset) * deltaSeconds;
    velocity = (velocity - omega * drift) * decay;
    return to + (offset + drift) * decay;
}

template <class V>
V UnitOrZero(V v) {
    const float length = glm::length(v);
    return length > ShortestVector ? v / length : V(0);
}

template <class V>
float DegreesBetween(V a, V b) {
    const float lengths = glm::length(a) * glm::length(b);
    // Rounding can push the cosine just past 1, where acos would give NaN.
    return lengths > 0 ? std::acos(Clamp(glm::dot(a, b) / lengths, -1, 1)) * RadToDeg : 0;
}

// Expects a unit vector. Crossing with a nearly parallel axis would give almost zero, so Up takes
// over when v lies close to Z.
Vec3 AnyPerpendicular(Vec3 v) { return Normalized(Cross(std::abs(v.z) < 0.9f ? Axis::Forward : Axis::Up, v)); }

/// Rounding noise just below zero must read as 0, not as 360.
float ToPositiveDegrees(float radians) {
    const float degrees = radians * RadToDeg;
    // -0.0005 becomes 0, while -90 becomes 270.
    return degrees < -1e-3f ? degrees + 360 : std::max(0.f, degrees);
}

}  // namespace

float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    return Lerp(from, to, t * t * (3 - 2 * t));
}

float MoveTowards(float from, float to, float maxStep) {
    return std::abs(to - from) <= maxStep ? to : from + Sign(to - from) * maxStep;
}

Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    const float distance = Distance(from, to);
    // The test for zero matters when maxStep is negative, which moves away from the target:
    // without it equal points would divide by zero.
    return distance <= maxStep || distance == 0 ? to : from + (to - from) / distance * maxStep;
}

float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds) {
    return DampedSpring(from, to, velocity, smoothSeconds, deltaSeconds);
}

Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds) {
    return DampedSpring(from, to, velocity, smoothSeconds, deltaSeconds);
}

// Wrapping -30 into 360 gives -30 + 360 = 330. The clamp catches rounding at the ends, so the
// result can equal length itself.
float Wrap(float value, float length) { return Clamp(value - std::floor(value / length) * length, 0, length); }

// With length 3, a value of 4 wraps to 4 within 6 and gives 3 - |4 - 3| = 2, on the way back down.
float PingPong(float value, float length) { return length - std::abs(Wrap(value, 2 * length) - length); }

float DeltaAngle(float from, float to) {
    // From 350 to 10 the difference of -340 wraps to 20; from 10 to 350 it wraps to 340 and
    // becomes -20. A half turn stays +180.
    const float turn = Wrap(to - from, 360);
    return turn > 180 ? turn - 360 : turn;
}

float LerpAngle(float from, float to, float t) { return from + DeltaAngle(from, to) * Clamp01(t); }

bool Approximately(float a, float b) {
    const float tolerance = 1e-6f * std::max(std::abs(a), std::abs(b));
    // The comparison is strict, so the tiny floor is what lets two zeros count as equal.
    return std::abs(a - b) < std::max(tolerance, 8 * std::numeric_limits<float>::denorm_min());
}

Vec2 Normalized(Vec2 v) { return UnitOrZero(v); }
Vec3 Normalized(Vec3 v) { return UnitOrZero(v); }

float Angle(Vec2 a, Vec2 b) { return DegreesBetween(a, b); }
float Angle(Vec3 a, Vec3 b) { return DegreesBetween(a, b); }

float SignedAngle(Vec3 from, Vec3 to, Vec3 axis) { return Angle(from, to) * Sign(Dot(axis, Cross(from, to))); }

Quat FromEuler(Vec3 degrees) {
    // In a quaternion product the rightmost factor turns first.
    return AngleAxis(degrees.y, Axis::Up) * AngleAxis(degrees.x, Axis::Right) * AngleAxis(degrees.z, Axis::Forward);
}

Vec3 ToEuler(Quat rotation) {
    const glm::mat3 m = glm::mat3_cast(rotation);
    const float level = std::hypot(m[2].x, m[2].z);
    const float pitch = std::atan2(-m[2].y, level);
    // When forward points straight up or down, yaw and roll turn about the same line. Roll is then
    // set to 0 and yaw is read from the X column, as forward has no heading left.
    const bool vertical = level < 1e-4f;
    const float yaw = vertical ? std::atan2(-m[0].z, m[0].x) : std::atan2(m[2].x, m[2].z);
    const float roll = vertical ? 0 : std::atan2(m[0].y, m[1].y);
    return {ToPositiveDegrees(pitch), ToPositiveDegrees(yaw), ToPositiveDegrees(roll)};
}

Quat AngleAxis(float degrees, Vec3 axis) {
    const Vec3 unit = Normalized(axis);
    return unit == Vec3(0) ? Quat() : glm::angleAxis(degrees * DegToRad, unit);
}

Quat LookRotation(Vec3 forward, Vec3 up) {
    const Vec3 z = Normalized(forward);
    if (z == Vec3(0)) return {};
    const Vec3 x = Normalized(Cross(up, z));
    // Forward lies along `up`, so no sideways axis exists; the direct turn from +Z serves instead.
    if (x == Vec3(0)) return FromToRotation(Axis::Forward, z);
    return glm::normalize(glm::quat_cast(glm::mat3(x, Cross(z, x), z)));
}

Quat FromToRotation(Vec3 from, Vec3 to) {
    const Vec3 axis = Normalized(Cross(Normalized(from), Normalized(to)));
    // Parallel and opposite vectors both have a zero cross product. For opposite ones the angle is
    // 180, and a half turn about any perpendicular axis will do.
    return AngleAxis(Angle(from, to), axis == Vec3(0) ? AnyPerpendicular(Normalized(from)) : axis);
}

Quat Slerp(Quat from, Quat to, float t) { return glm::normalize(glm::slerp(from, to, Clamp01(t))); }

Quat Lerp(Quat from, Quat to, float t) {
    t = Clamp01(t);
    // A quaternion and its negative are the same rotation; the sign picks the one nearer to
    // `from`, so the blend takes the short way.
    return glm::normalize(from * (1 - t) + to * (Sign(glm::dot(from, to)) * t));
}

Quat RotateTowards(Quat from, Quat to, float maxDegrees) {
    const float angle = Angle(from, to);
    // A limit of 30 on a turn of 90 gives a factor of 1/3. Slerp clamps factors above 1, so a
    // large limit stops at `to`.
    return angle == 0 ? to : Slerp(from, to, maxDegrees / angle);
}

float Angle(Quat a, Quat b) {
    const Quat turn = Inverse(a) * b;
    // Taking |w| measures the shorter way round, so the result is in 0..180. Inverse is a
    // conjugate, so both rotations must be of unit length.
    return 2 * std::atan2(Length(Vec3(turn.x, turn.y, turn.z)), std::abs(turn.w)) * RadToDeg;
}

Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale) {
    const glm::mat3 axes = glm::mat3_cast(rotation);
    return {Vec4(axes[0] * scale.x, 0), Vec4(axes[1] * scale.y, 0), Vec4(axes[2] * scale.z, 0), Vec4(position, 1)};
}

}  // namespace kerbside
