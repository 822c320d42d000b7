#pragma once

namespace kerbside {

/// A device's part in the frame. The Engine owns the systems and calls them in the order of adding; the steps below
/// stand in the order of a frame, with the components' hooks noted between them.
class System {
public:
    virtual ~System() = default;

    /// Input, and answers from outside.
    virtual void BeginFrame() {}
    /// Once a frame, even when no step is due.
    virtual void BeforePhysics() {}
    /// After each OnPhysicsStep: solve, then report contacts.
    virtual void StepPhysics(float /*seconds*/) {}
    /// Once a frame. `blend` is how far, 0..1, the frame has got into the next step.
    virtual void AfterPhysics(float /*blend*/) {}
    // OnFrame, then tasks and delayed calls.
    virtual void Animate() {}
    // OnLateFrame.
    /// Runs whether or not the frame is drawn.
    virtual void AfterLateFrame() {}
    virtual void Draw() {}
    // End-of-frame tasks, destruction, loads.
};

}  // namespace kerbside
