#pragma once

#include <functional>

#include "engine/core/Math.h"
#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Timed tasks that move, scale, wait or call back. Start them on the component they belong to:
///     Start(CoRoutines::MoveToPosition(banner, {0, 2, 0}, 0.5f));
/// Times are scaled seconds. A mover whose object is destroyed meanwhile stops without touching it.
namespace CoRoutines {

Task Wait(float duration);
Task MoveToPosition(Ref<Object> transform, Vec3 target, float duration);
Task Scale(Ref<Object> transform, Vec3 scaleTarget, float duration);
Task MoveToPositionAndScale(Ref<Object> transform, Vec3 targetPosition, Vec3 targetScale, float duration);
Task DelayedMoveToPosition(Ref<Component> component, float wait, Ref<Object> transform, Vec3 target, float duration);
Task MoveToPositionAndBack(Ref<Component> component, Ref<Object> transform, Vec3 target, float duration);
Task ScaleThenDestroy(Ref<Component> component, Ref<Object> transform, Vec3 vector, float duration);
/// With no delay the callback runs as the task starts.
Task DelayedCallback(float delay, std::function<void()> callback);

}  // namespace CoRoutines
}  // namespace kerbside
