/*
 * Provides the timed tasks for moving, scaling and delayed calls. The movers read the starting
 * state once, wrap the change in a small function of the fraction and leave the timing to Tween.
 * The combined tasks await the simple ones in turn, and check their references again where an
 * object may have gone during a wait.
 */
#include "game/framework/display/CoRoutines.h"

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"

namespace kerbside::CoRoutines {
namespace {

/// Runs `apply(fraction)` each frame as the fraction goes from 0 to 1 over `duration`, then once with 1.
template <class Apply>
Task Tween(Ref<Object> transform, float duration, Apply apply) {
    float fraction = 0;
    while (fraction < 1) {
        // Time is added before the first step, so movement begins in the frame the task starts.
        // With a duration of 2 and frames of 0.5 the fractions are 0.25, 0.5, 0.75 and 1. A
        // duration of zero or less jumps straight to 1.
        fraction += duration > 0 ? kerbside::Time::Delta() / duration : 1;
        // Tested after each wait, as the object may have been destroyed between frames.
        if (!transform) co_return;
        apply(*transform, std::min(fraction, 1.f));
        // Leaves at once after the final step, so whatever awaits this task does not lose a frame.
        if (fraction >= 1) break;
        co_await NextFrame();
    }
}

}  // namespace

Task Wait(float duration) {
    // Ends on the first frame at or past the duration: 1 second with frames of 0.4 takes three
    // frames. Zero or less does not wait at all.
    for (float timer = 0; timer < duration; timer += kerbside::Time::Delta()) co_await NextFrame();
}

Task MoveToPosition(Ref<Object> transform, Vec3 target, float duration) {
    if (!transform) co_return;
    // Read once, so each step overwrites whatever else moves the object meanwhile.
    const Vec3 start = transform->Position();
    // Named first: g++ 12 destroys a temporary lambda inside a co_await twice.
    const auto apply = [start, target](Object& object, float fraction) {
        // The last step sets the target itself, leaving no rounding from the blend.
        object.SetPosition(fraction >= 1 ? target : glm::mix(start, target, fraction));
    };
    co_await Tween(transform, duration, apply);
}

Task Scale(Ref<Object> transform, Vec3 scaleTarget, float duration) {
    if (!transform) co_return;
    const Vec3 start = transform->LocalScale();
    const auto apply = [start, scaleTarget](Object& object, float fraction) {
        object.SetLocalScale(fraction >= 1 ? scaleTarget : glm::mix(start, scaleTarget, fraction));
    };
    co_await Tween(transform, duration, apply);
}

Task MoveToPositionAndScale(Ref<Object> transform, Vec3 targetPosition, Vec3 targetScale, float duration) {
    if (!transform) co_return;
    const Vec3 startPosition = transform->Position(), startScale = transform->LocalScale();
    // One tween drives both changes, which keeps position and scale in step.
    const auto apply = [=](Object& object, float fraction) {
        object.SetPosition(fraction >= 1 ? targetPosition : glm::mix(startPosition, targetPosition, fraction));
        object.SetLocalScale(fraction >= 1 ? targetScale : glm::mix(startScale, targetScale, fraction));
    };
    co_await Tween(transform, duration, apply);
}

Task DelayedMoveToPosition(Ref<Component> component, float wait, Ref<Object> transform, Vec3 target, float duration) {
    co_await Seconds(wait);
    // The move reads its starting position only now, after the wait.
    if (component) co_await MoveToPosition(transform, target, duration);
}

Task MoveToPositionAndBack(Ref<Component> component, Ref<Object> transform, Vec3 target, float duration) {
    if (!transform || !component) co_return;
    const Vec3 start = transform->Position();
    co_await MoveToPosition(transform, target, duration);
    // The whole trip takes twice the duration. If the object went during the first half, this
    // returns at once.
    co_await MoveToPosition(transform, start, duration);
}

Task ScaleThenDestroy(Ref<Component> component, Ref<Object> transform, Vec3 vector, float duration) {
    if (!component) co_return;
    co_await Scale(transform, vector, duration);
    if (transform) transform->Destroy();
}

Task DelayedCallback(float delay, std::function<void()> callback) {
    if (std::abs(delay) > 1e-6f) co_await Seconds(delay);
    // Calling an empty std::function would throw, hence the test.
    if (callback) callback();
}

}  // namespace kerbside::CoRoutines
