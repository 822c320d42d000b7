#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/System.h"

namespace kerbside {

class Engine;

/// A component that the animation step moves on once a frame, after tasks and delayed calls and before OnLateFrame.
class Animated : public Component {
public:
    /// Seconds of this frame, scaled and unscaled, from the clock.
    virtual void Advance(float scaledSeconds, float realSeconds) = 0;

private:
    void OnEnable() final;
    void OnDisable() final;
    /// After the component has joined the animation step.
    virtual void OnResume() {}
};

/// The animation device: every running Animation and Animator, in the order in which they were enabled.
class Animations : public System {
public:
    void Join(Animated& member);
    void Leave(const Animated& member);

private:
    void Animate() override;

    std::vector<Ref<Animated>> members;
};

/// Adds the animation device and registers its components.
void InstallAnimation(Engine& engine);

}  // namespace kerbside
