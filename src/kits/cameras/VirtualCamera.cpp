/*
 * Keeps the shared list of enabled cameras and moves a camera's own object towards its targets. An
 * update places the object first, then turns it from the place it has reached; the pose is read
 * back from the object, so it is current only after the update. Between frames the damping lives
 * in the object's position and rotation and in `velocity`.
 */
#include "kits/cameras/VirtualCamera.h"

#include "engine/scene/Type.h"
#include "kits/cameras/TargetGroup.h"

namespace kerbside {
namespace {

/// How much farther than the bare fit a framed group stands, so that it does not touch the edges.
constexpr float FramingMargin = 1.1f;
/// A look-at target closer than this gives no direction to turn to.
constexpr float NearestLook = 1e-4f;

std::vector<Ref<VirtualCamera>>& Registry() {
    static std::vector<Ref<VirtualCamera>> cameras;
    return cameras;
}

uint64_t& Activations() {
    static uint64_t count = 0;
    return count;
}

}  // namespace

void VirtualCamera::Describe(Type<VirtualCamera>& type) {
    type.Property("priority", &VirtualCamera::Priority, &VirtualCamera::SetPriority)
        .Field("follow", &VirtualCamera::follow)
        .Field("lookAt", &VirtualCamera::lookAt)
        .Field("followOffset", &VirtualCamera::followOffset)
        .Field("followSpace", &VirtualCamera::followSpace)
        .Field("followDamping", &VirtualCamera::followDamping)
        .Field("lookAtDamping", &VirtualCamera::lookAtDamping)
        .Field("fieldOfView", &VirtualCamera::fieldOfView);
}

std::vector<Ref<VirtualCamera>> VirtualCamera::Enabled() {
    // Empty references are dropped first, so callers need not test for them. The result is a copy,
    // which stays valid if cameras are enabled or disabled during a loop over it.
    std::erase_if(Registry(), [](const Ref<VirtualCamera>& camera) { return !camera; });
    return Registry();
}

void VirtualCamera::OnEnable() {
    // Counting up before use gives the first camera 1, so 0 marks one that was never enabled.
    activation = ++Activations();
    Registry().emplace_back(this);
}

void VirtualCamera::OnDisable() {
    std::erase_if(Registry(), [&](const Ref<VirtualCamera>& camera) { return !camera || camera.Get() == this; });
}

Vec3 VirtualCamera::TargetPoint(const Object& target) {
    const Ref<TargetGroup> group = target.Get<TargetGroup>();
    return group ? group->Centre() : target.Position();
}

Vec3 VirtualCamera::WantedPosition(float) {
    if (!follow) return Owner().Position();
    const Vec3 offset =
        followSpace == FollowSpace::World ? followOffset : AngleAxis(follow->Euler().y, Axis::Up) * followOffset;
    const Vec3 centre = TargetPoint(*follow);
    const Ref<TargetGroup> group = follow->Get<TargetGroup>();
    if (!group) return centre + offset;
    // Far enough along the offset that the group's sphere fits within the field of view.
    const float fit = group->Radius() * FramingMargin / std::sin(fieldOfView * 0.5f * DegToRad);
    // The offset's direction is kept and its length only grows. At 60 degrees, a group of radius 4
    // needs 4 * 1.1 / 0.5 = 8.8 metres, more than the default offset's 6.3; one of radius 2 needs
    // 4.4, so the offset stands.
    return centre + Normalized(offset) * std::max(Length(offset), fit);
}

Quat VirtualCamera::WantedRotation(Vec3 position) const {
    if (!lookAt) return Owner().Rotation();
    const Vec3 towards = TargetPoint(*lookAt) - position;
    if (Length(towards) < NearestLook) return Owner().Rotation();
    return LookRotation(towards);
}

void VirtualCamera::UpdatePose(float seconds, bool snap) {
    Object& self = Owner();
    const Vec3 wanted = WantedPosition(seconds);
    if (snap || followDamping <= 0) {
        // Speed left over from an earlier follow would otherwise carry the camera past its new
        // place.
        velocity = Vec3(0);
        self.SetPosition(wanted);
    } else {
        self.SetPosition(SmoothDamp(self.Position(), wanted, velocity, followDamping, seconds));
    }
    // Uses the place reached, not the one wanted, so a camera that lags behind still faces its
    // target.
    const Quat facing = WantedRotation(self.Position());
    const bool turnAtOnce = snap || lookAtDamping <= 0;
    // The exponential share makes two short frames turn as far as one long one. With a damping of
    // 0.5 s, a step of 0.5 s covers about 63 % of the remaining turn.
    self.SetRotation(turnAtOnce ? facing : Slerp(self.Rotation(), facing, 1 - std::exp(-seconds / lookAtDamping)));
}

CameraPose VirtualCamera::Pose() const { return {Owner().Position(), Owner().Rotation(), fieldOfView}; }

}  // namespace kerbside
