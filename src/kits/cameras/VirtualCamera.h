#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "kits/cameras/CameraPose.h"

namespace kerbside {

/// How a follow offset turns with its target.
enum class FollowSpace {
    Heading,  ///< behind the target: the offset turns with its heading, not its pitch or roll
    World,    ///< around the target: the offset keeps the world's axes
};

/// A view that a CameraBrain can put the real camera in. The live one, chosen by priority, places its own object each
/// late frame: `followOffset` from `follow`, with damping, and turned towards `lookAt`. A target that holds a
/// TargetGroup stands for the group: its weighted centre, and far enough away to frame it whole.
///
///     - name: ChaseCam
///       VirtualCamera: {priority: 20, follow: /Car, lookAt: /Car, followOffset: [0, 2, -6], followDamping: 0.3}
class VirtualCamera : public Component {
public:
    static void Describe(Type<VirtualCamera>& type);

    /// The enabled cameras on active objects, in the order they became so.
    static std::vector<Ref<VirtualCamera>> Enabled();

    int Priority() const { return priority; }
    void SetPriority(int value) { priority = value; }
    Ref<Object> Follow() const { return follow; }
    void SetFollow(Ref<Object> target) { follow = target; }
    Ref<Object> LookAt() const { return lookAt; }
    void SetLookAt(Ref<Object> target) { lookAt = target; }
    Vec3 FollowOffset() const { return followOffset; }
    void SetFollowOffset(Vec3 offset) { followOffset = offset; }
    float FieldOfView() const { return fieldOfView; }
    void SetFieldOfView(float degrees) { fieldOfView = degrees; }
    /// Rises each time a camera is enabled; the latest wins a tie of priorities.
    uint64_t Activation() const { return activation; }

    /// Moves this camera's object towards where it should be. `snap` skips the damping, as when it goes live.
    void UpdatePose(float seconds, bool snap);
    CameraPose Pose() const;

protected:
    /// Where a target stands: a group's weighted centre, or the object itself.
    static Vec3 TargetPoint(const Object& target);
    /// Where the camera wants to be this frame.
    virtual Vec3 WantedPosition(float seconds);

private:
    void OnEnable() override;
    void OnDisable() override;

    Quat WantedRotation(Vec3 position) const;

    int priority = 10;
    Ref<Object> follow;
    Ref<Object> lookAt;
    Vec3 followOffset{0, 2, -6};  ///< metres
    FollowSpace followSpace = FollowSpace::Heading;
    float followDamping = 0.5f;  ///< seconds that a critically damped follow takes to settle most of the way; 0 sticks
    float lookAtDamping = 0;     ///< seconds; 0 turns at once
    float fieldOfView = 60;      ///< degrees, vertical

    Vec3 velocity{0};  ///< metres a second, of the damped follow
    uint64_t activation = 0;
};

}  // namespace kerbside
