/*
 * Turns pointer drags into rotation, once for a camera circling a target and once for an object
 * turned in place. Orbit keeps its own yaw and pitch, rebuilds the camera's pose from them in the
 * late frame, then casts a ray from the target to pull the camera in. DragMouseOrbit stores no
 * angles: while turning, it reads the owner's rotation each frame, adds the movement since
 * _mouseReference and eases towards the sum, so a press has to set that reference first.
 */
#include "game/garage/GarageOrbits.h"

#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "game/framework/legacy/GameConstants.h"

namespace kerbside {
namespace {

constexpr float DragFactor = 0.02f;  // of the speeds, per frame of drag
constexpr float MaxPitch = 30;       // degrees the older car screen may look down
constexpr float BackDelay = 1.1f;    // s between a reset and leaving

}  // namespace

void Orbit::Describe(Type<Orbit>& type) {
    type.Field("player", &Orbit::player)
        .Field("distance", &Orbit::distance)
        .Field("xSpeed", &Orbit::xSpeed)
        .Field("ySpeed", &Orbit::ySpeed);
}

void Orbit::OnLateFrame() {
    if (!player) {
        player = Object::FindWithTag("Car");
        return;
    }
    if (Input::PrimaryHeld() && Screen::Width() > 0 && Screen::Height() > 0) {
        // The pointer's movement this frame stands for the axes a mouse gives.
        Vec2 moved{0};
        for (const Pointer& pointer : Input::Pointers()) moved += pointer.delta;
        // With the default fields, a drag across the full width yaws by 120 * 5 * 0.02 = 12
        // degrees.
        x += moved.x / static_cast<float>(Screen::Width()) * xSpeed * distance * DragFactor;
        y -= moved.y / static_cast<float>(Screen::Height()) * ySpeed * DragFactor;
        const Quat rotation = FromEuler(y, x, 0);
        Owner().SetRotation(rotation);
        Owner().SetPosition(rotation * Vec3(0, 0, -distance) + player->Position());
    }
    const Vec3 toCamera = Owner().Position() - player->Position();
    // Cast from the target outwards, whether or not a drag is on; a camera pulled in stays there
    // until a drag places it again.
    if (const auto hit = Physics::Raycast({player->Position(), toCamera}, std::abs(distance)))
        Owner().SetPosition(hit->point);
}

void DragMouseOrbit::Describe(Type<DragMouseOrbit>& type) {
    type.Field("_sensitivity", &DragMouseOrbit::_sensitivity)
        .Field("smoothing", &DragMouseOrbit::smoothing)
        .Field("backScene", &DragMouseOrbit::backScene)
        .Method("OnMouseDown", &DragMouseOrbit::OnMouseDown)
        .Method("OnMouseUp", &DragMouseOrbit::OnMouseUp)
        .Method("ResetCam", &DragMouseOrbit::ResetCam)
        .Method("Back", &DragMouseOrbit::Back);
}

void DragMouseOrbit::OnMouseDown() {
    _isRotating = true;
    _mouseReference = Input::PointerPosition();
}

void DragMouseOrbit::OnMouseUp() { _isRotating = false; }

void DragMouseOrbit::ResetCam() {
    reset = true;
    Delay("Back", BackDelay, [this] { Back(); });
}

void DragMouseOrbit::Back() { Scenes::Load(backScene); }

void DragMouseOrbit::OnFrame() {
    if (Input::PrimaryDown()) {
        if (GameConstants::constants && GameConstants::constants->currentScene == GameConstants::Scenes::CAR_SELECT)
            _isRotating = true;
        _mouseReference = Input::PointerPosition();
    }
    if (Input::PrimaryUp()) _isRotating = false;
    if (!_isRotating) return;
    const Vec2 offset = Input::PointerPosition() - _mouseReference;
    const Vec3 angles = ToEuler(Owner().Rotation());
    Vec3 target = angles + Vec3(-_sensitivity * offset.y, _sensitivity * offset.x, 0);
    // Angles above 180 are negative pitches: 350 becomes -10 and clamps to 0, while 35 clamps to
    // 30.
    target.x = std::clamp(target.x > 180 ? target.x - 360 : target.x, 0.f, MaxPitch);
    // Put in the same signed range as the target, or easing from 350 to 0 would swing the long way
    // round.
    const Vec3 from{angles.x > 180 ? angles.x - 360 : angles.x, angles.y, angles.z};
    Owner().SetRotation(FromEuler(Lerp(from, target, smoothing * Time::Delta())));
    _mouseReference = Input::PointerPosition();
}

}  // namespace kerbside
