#pragma once

#include <algorithm>
#include <cmath>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

/// Space is left-handed and in metres: +X right, +Y up, +Z forward.
namespace kerbside {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat4 = glm::mat4;

inline constexpr float Pi = 3.14159265358979f;
inline constexpr float DegToRad = Pi / 180;
inline constexpr float RadToDeg = 180 / Pi;

namespace Axis {
inline constexpr Vec3 Right{1, 0, 0};
inline constexpr Vec3 Up{0, 1, 0};
inline constexpr Vec3 Forward{0, 0, 1};
}  // namespace Axis

/// Unlike std::clamp, this allows `low` above `high`; the lower bound is tested first.
template <class T>
constexpr T Clamp(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
    return value < low ? low : value > high ? high : value;
}
constexpr float Clamp01(float value) { return Clamp(value, 0, 1); }

/// Zero counts as positive.
constexpr float Sign(float value) { return value >= 0 ? 1.f : -1.f; }

// Every blend clamps its factor to 0..1.
constexpr float Lerp(float from, float to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec2 Lerp(Vec2 from, Vec2 to, float t) { return from + (to - from) * Clamp01(t); }
inline Vec3 Lerp(Vec3 from, Vec3 to, float t) { return from + (to - from) * Clamp01(t); }
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0 : Clamp01((value - from) / (to - from));
}
float SmoothStep(float from, float to, float t);

float MoveTowards(float from, float to, float maxStep);
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep);

/// A critically damped spring. The caller keeps `velocity` between calls.
float SmoothDamp(float from, float to, float& velocity, float smoothSeconds, float deltaSeconds);
Vec3 SmoothDamp(Vec3 from, Vec3 to, Vec3& velocity, float smoothSeconds, float deltaSeconds);

/// Wraps into 0..length, also from below.
float Wrap(float value, float length);
float PingPong(float value, float length);

/// The shortest turn from one heading to another: -180..180 degrees.
float DeltaAngle(float from, float to);
float LerpAngle(float from, float to, float t);

/// Halves go to the even neighbour.
inline int RoundToInt(float value) { return static_cast<int>(std::nearbyint(value)); }
inline int FloorToInt(float value) { return static_cast<int>(std::floor(value)); }
inline int CeilToInt(float value) { return static_cast<int>(std::ceil(value)); }
bool Approximately(float a, float b);

inline float Length(Vec2 v) { return glm::length(v); }
inline float Length(Vec3 v) { return glm::length(v); }
inline float LengthSquared(Vec3 v) { return glm::dot(v, v); }
inline float Distance(Vec2 a, Vec2 b) { return glm::distance(a, b); }
inline float Distance(Vec3 a, Vec3 b) { return glm::distance(a, b); }
inline float Dot(Vec2 a, Vec2 b) { return glm::dot(a, b); }
inline float Dot(Vec3 a, Vec3 b) { return glm::dot(a, b); }
inline Vec3 Cross(Vec3 a, Vec3 b) { return glm::cross(a, b); }
/// The vector without its height.
inline Vec3 Flat(Vec3 v) { return {v.x, 0, v.z}; }

/// A vector too short to have a direction gives zero.
Vec2 Normalized(Vec2 v);
Vec3 Normalized(Vec3 v);

/// Degrees, 0..180.
float Angle(Vec2 a, Vec2 b);
float Angle(Vec3 a, Vec3 b);
/// Degrees; about Axis::Up a turn to the right is positive.
float SignedAngle(Vec3 from, Vec3 to, Vec3 axis);

/// Euler degrees apply Z, then X, then Y. Positive X is nose down, positive Y turns right.
Quat FromEuler(Vec3 degrees);
inline Quat FromEuler(float x, float y, float z) { return FromEuler(Vec3(x, y, z)); }
/// Each angle is in 0..360.
Vec3 ToEuler(Quat rotation);
Quat AngleAxis(float degrees, Vec3 axis);
/// Turns +Z to `forward`. Without a direction there is no turn.
Quat LookRotation(Vec3 forward, Vec3 up = Axis::Up);
Quat FromToRotation(Vec3 from, Vec3 to);
inline Quat Inverse(Quat rotation) { return glm::conjugate(rotation); }
Quat Slerp(Quat from, Quat to, float t);
Quat Lerp(Quat from, Quat to, float t);
Quat RotateTowards(Quat from, Quat to, float maxDegrees);
float Angle(Quat a, Quat b);

/// Scales, then rotates, then moves.
Mat4 Compose(Vec3 position, Quat rotation, Vec3 scale);

}  // namespace kerbside
