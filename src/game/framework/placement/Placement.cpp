/*
 * Places, moves, turns and removes scene objects through small components that each act from an
 * engine callback. The two camera components read the main camera and leave their object alone
 * when there is none. Steady movement and rotation scale by the frame's time and share one gate
 * that can hold them still until a level runs. The follower works in two stages: its start
 * callback records the offset from the target, and its physics steps ease towards target plus
 * offset. Both contact callbacks of the destroyer end in one tag check.
 */
#include "game/framework/placement/Placement.h"

#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Collision.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void AlignScreenBounds::Describe(Type<AlignScreenBounds>& type) {
    type.Field("Border", &AlignScreenBounds::Border).Field("Offset", &AlignScreenBounds::Offset);
}

void AlignScreenBounds::OnStart() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    // Pixel (0, 0) and the screen's size are opposite corners, so two conversions give all four
    // edges in world units.
    const Vec3 bottomLeft = camera->ScreenToWorldPoint({0, 0, 0});
    const Vec3 topRight = camera->ScreenToWorldPoint(Vec3(Screen::Size(), 0));
    // Starting from the present position means only the coordinate of the chosen border changes;
    // the other two are written back as they were.
    Vec3 position = Owner().Position();
    switch (Border) {
        case BorderType::Top: position.y = topRight.y + Offset; break;
        case BorderType::Bottom: position.y = bottomLeft.y + Offset; break;
        case BorderType::Left: position.x = bottomLeft.x + Offset; break;
        // Offset is added along the world axis: a right edge at x = 8 with Offset 0.5 puts the
        // object at 8.5.
        case BorderType::Right: position.x = topRight.x + Offset; break;
    }
    Owner().SetPosition(position);
}

void CenterInCamera::Describe(Type<CenterInCamera>& type) { type.Field("Offset", &CenterInCamera::Offset); }

void CenterInCamera::OnFrame() {
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    const Vec3 eye = camera->Owner().Position();
    Owner().SetPosition({eye.x + Offset.x, eye.y + Offset.y, Owner().Position().z + Offset.z});
}

namespace {

// Without the flag the level manager is not consulted. With it, a scene that has no level manager
// counts as not running, so the object stays still.
bool MayMove(bool onlyWhenLevelRunning) {
    return !onlyWhenLevelRunning || (LevelManager::Instance && LevelManager::Instance->IsLevelRunning());
}

}  // namespace

void FixedMovement::Describe(Type<FixedMovement>& type) {
    type.Field("Speed", &FixedMovement::Speed).Field("OnlyWhenLevelRunning", &FixedMovement::OnlyWhenLevelRunning);
}

void FixedMovement::OnFrame() {
    // Scaling by the frame's time keeps the pace independent of the frame rate: 1 metre a second
    // over a 0.02 s frame is a step of 0.02 m.
    if (MayMove(OnlyWhenLevelRunning)) Owner().Translate(Speed * kerbside::Time::Delta());
}

void FixedRotation::Describe(Type<FixedRotation>& type) {
    type.Field("Space", &FixedRotation::Space)
        .Field("XAngle", &FixedRotation::XAngle)
        .Field("YAngle", &FixedRotation::YAngle)
        .Field("ZAngle", &FixedRotation::ZAngle)
        .Field("OnlyWhenLevelRunning", &FixedRotation::OnlyWhenLevelRunning);
}

void FixedRotation::OnFrame() {
    if (!MayMove(OnlyWhenLevelRunning)) return;
    // This is the turn for one frame only: 90 degrees a second over 0.02 s gives 1.8 degrees.
    const Quat turn = FromEuler(Vec3(XAngle, YAngle, ZAngle) * kerbside::Time::Delta());
    const Quat now = Owner().Rotation();
    // Quaternion order picks the axes: the turn on the right acts in the object's own axes, on the
    // left in the world's. Swapping the operands would exchange the two modes.
    Owner().SetRotation(Space == SpaceType::Self ? now * turn : turn * now);
}

void LookAtTransform::Describe(Type<LookAtTransform>& type) {
    type.Field("LookAtTansform", &LookAtTransform::LookAtTansform);
}

void LookAtTransform::OnLateFrame() {
    if (!LookAtTansform) return;
    const Vec3 toward = LookAtTansform->Position() - Owner().Position();
    // Two objects at the same spot give no direction to normalise, so the present rotation is
    // kept.
    if (Length(toward) > 1e-6f) Owner().SetRotation(LookRotation(Normalized(toward)));
}

void MoveWithTransform::Describe(Type<MoveWithTransform>& type) {
    type.Field("Target", &MoveWithTransform::Target)
        .Field("Smoothing", &MoveWithTransform::Smoothing)
        .Field("FreezeX", &MoveWithTransform::FreezeX)
        .Field("FreezeY", &MoveWithTransform::FreezeY)
        .Field("FreezeZ", &MoveWithTransform::FreezeZ);
}

void MoveWithTransform::OnStart() {
    // With no target at start the offset stays zero, and a target assigned later is followed to
    // its very position.
    if (Target) offset = Owner().Position() - Target->Position();
}

void MoveWithTransform::OnPhysicsStep() {
    if (!Target) return;
    const Vec3 own = Owner().Position();
    Vec3 goal = Target->Position() + offset;
    // A frozen axis keeps its value: adding the offset there as well would drift it without end.
    const bool frozen[] = {FreezeX, FreezeY, FreezeZ};
    for (int axis = 0; axis < 3; ++axis) {
        if (frozen[axis]) goal[axis] = own[axis];
    }
    // Covers a share of the remaining gap: Smoothing 5 with a 0.02 s step gives 0.1, so a gap of
    // 10 m closes by 1 m. The clamp stops a long step or a large Smoothing from overshooting the
    // goal.
    Owner().SetPosition(glm::mix(own, goal, Clamp01(Smoothing * kerbside::Time::Delta())));
}

void ObjectDestroyer::Describe(Type<ObjectDestroyer>& type) {
    type.Field("DestroyMode", &ObjectDestroyer::DestroyMode).Field("DestroyTag", &ObjectDestroyer::DestroyTag);
}

void ObjectDestroyer::OnTriggerEnter(Collider& other) { DestroyIfTagged(other.Owner()); }

void ObjectDestroyer::OnCollisionEnter(const Collision& collision) {
    // The collision may carry no object, and the helper takes a reference, so null is filtered out
    // here.
    if (collision.object) DestroyIfTagged(*collision.object);
}

void ObjectDestroyer::DestroyIfTagged(Object& other) {
    if (!DestroyTag.empty() && !other.HasTag(DestroyTag)) return;
    if (DestroyMode == DestroyModeType::DestroyCollidingGameObject) {
        other.Destroy();
    } else if (const Ref<Object> parent = other.Parent()) {
        // In parent mode an object without a parent is left as it is.
        parent->Destroy();
    }
}

}  // namespace kerbside
