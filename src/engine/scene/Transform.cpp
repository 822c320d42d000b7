/*
 * Keeps a pose relative to a parent and works out the world pose only when it is read. A change to
 * the local pose marks this transform and those below it stale; the next read brings the parents
 * up to date first and clears the mark. World-space setters convert through the parent and end in
 * the local ones.
 */
#include "engine/scene/Transform.h"

#include <utility>

namespace kerbside {
namespace {

/// An axis scaled to nothing cannot be undone, so it gives `collapsed`.
Vec3 Unscale(Vec3 value, Vec3 scale, Vec3 collapsed) {
    for (int axis = 0; axis < 3; ++axis) value[axis] = scale[axis] != 0 ? value[axis] / scale[axis] : collapsed[axis];
    return value;
}

}  // namespace

void Transform::SetLocalPosition(Vec3 position) {
    if (std::exchange(localPosition, position) != position) MarkMoved();
}

void Transform::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation) return;
    localRotation = glm::normalize(rotation);
    MarkMoved();
}

void Transform::SetLocalScale(Vec3 scale) {
    if (std::exchange(localScale, scale) != scale) MarkMoved();
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(parentSpace ? parentSpace->PointToLocal(position) : position);
}

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(parentSpace ? Inverse(parentSpace->Rotation()) * rotation : rotation);
}

// Undoes the levels from the outermost parent inwards, and at each one position, then rotation,
// then scale. With position 1 and scale 2 on an axis and no rotation, 5 gives (5 - 1) / 2 = 2.
Vec3 Transform::PointToLocal(Vec3 point) const {
    const Vec3 inParent = parentSpace ? parentSpace->PointToLocal(point) : point;
    return Unscale(Inverse(localRotation) * (inParent - localPosition), localScale, Vec3(0));
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    SetPosition(point + turn * (Position() - point));
    SetRotation(turn * Rotation());
}

void Transform::LookAt(Vec3 point, Vec3 up) {
    if (point != Position()) SetRotation(LookRotation(point - Position(), up));
}

void Transform::SetParentSpace(const Transform* space, bool keepWorldPose) {
    // Copied before the parent changes, because a later read would already use the new parent.
    const WorldPose before = keepWorldPose ? World() : WorldPose();
    parentSpace = space;
    MarkMoved();
    if (!keepWorldPose) return;
    SetPosition(Vec3(before.matrix[3]));
    SetRotation(before.rotation);
    // World scale 2 below a parent scaled 4 gives a local 0.5; where the parent's axis is 0, the
    // old local scale stays.
    SetLocalScale(space ? Unscale(before.scale, space->Scale(), localScale) : before.scale);
}

void Transform::MarkMoved() {
    // Whatever lies below a stale pose is stale already.
    if (!std::exchange(stale, true)) MarkChildrenMoved();
}

void Transform::UpdateWorld() const {
    world = {Compose(localPosition, localRotation, localScale), localRotation, localScale, world.version + 1};
    if (parentSpace) {
        const WorldPose& above = parentSpace->World();
        world.matrix = above.matrix * world.matrix;
        world.rotation = above.rotation * localRotation;
        world.scale *= above.scale;
    }
    stale = false;
}

}  // namespace kerbside
