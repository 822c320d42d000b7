#pragma once

#include <array>

#include "engine/core/Math.h"

namespace kerbside {

enum class IkGoal { LeftFoot, RightFoot, LeftHand, RightHand };

/// Where a character's limbs, body and gaze are asked to go. Animators keep these for the components that set and
/// read them; no solver bends any bone towards them yet.
struct IkTargets {
    struct Goal {
        Vec3 position{0};
        Quat rotation;
        float positionWeight = 0;  ///< 0 keeps the animated pose, 1 reaches the target
        float rotationWeight = 0;
    };
    struct LookAt {
        Vec3 position{0};
        float weight = 0;
        float bodyWeight = 0;
        float headWeight = 1;
        float eyesWeight = 0;
        float clampWeight = 0.5f;
    };

    std::array<Goal, 4> goals;  ///< by IkGoal
    LookAt lookAt;
    Vec3 bodyPosition{0};
    Quat bodyRotation;

    Goal& operator[](IkGoal goal) { return goals[static_cast<size_t>(goal)]; }
    const Goal& operator[](IkGoal goal) const { return goals[static_cast<size_t>(goal)]; }
};

/// A component that sets an animator's IK targets implements this; the animator on its object calls it once a
/// frame, after the pose is written, with the layer's index.
class AnimatorIkHandler {
public:
    virtual ~AnimatorIkHandler() = default;
    virtual void OnAnimatorIk(int layer) = 0;
};

}  // namespace kerbside
