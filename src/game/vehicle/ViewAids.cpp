/*
 * Helps the driver see, with fading obstacles, a mirror, a map camera, arrows and signs. The
 * fading parts meet in AutoTransparent: ClearSight and OcclusionGhosting pick renderers, FaderOf
 * attaches or reuses a fader on each, and BeTransparent must be called again between fader
 * updates, or the renderer fades back and regains its materials. The other aids work
 * independently, reading the hub, the camera rig or the scene, and skip their work when what they
 * need is absent.
 */
#include "game/vehicle/ViewAids.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/play/GamePlayManager.h"
#include "game/play/MainParker.h"
#include "game/vehicle/CarCameras.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

constexpr uint8_t TransparentOrder = 201;
constexpr uint8_t GhostingOrder = 150;
constexpr float PointingSeconds = 5;

// A renderer without a mesh gives an empty list, and CoreStart then swaps no materials.
std::vector<std::string> Slots(const MeshRenderer& renderer) {
    std::vector<std::string> slots;
    if (const Asset<Mesh>& mesh = renderer.GetMesh())
        for (size_t i = 0; i < mesh->PartCount(); ++i) slots.push_back(mesh->SlotName(i));
    return slots;
}

// An existing fader is returned unchanged. When two aids want the same renderer, the material and
// timings of the first to reach it stay in force until that fader is destroyed.
AutoTransparent& FaderOf(MeshRenderer& renderer, const Asset<Material>& material, float in, float out, float target) {
    if (Ref<AutoTransparent> existing = renderer.Owner().Get<AutoTransparent>()) return *existing;
    AutoTransparent& fader = renderer.Owner().Add<AutoTransparent>();
    fader.TransparentMaterial = material;
    fader.FadeInTimeout = in;
    fader.FadeOutTimeout = out;
    fader.TargetTransparency = target;
    return fader;
}

}  // namespace

void AutoTransparent::Describe(Type<AutoTransparent>& type) {
    type.Field("TargetTransparency", &AutoTransparent::TargetTransparency)
        .Field("FadeInTimeout", &AutoTransparent::FadeInTimeout)
        .Field("FadeOutTimeout", &AutoTransparent::FadeOutTimeout)
        .Field("TransparentMaterial", &AutoTransparent::TransparentMaterial)
        .Method("BeTransparent", &AutoTransparent::BeTransparent);
}

void AutoTransparent::CoreInitSetup() { UM_SETTINGS_UPDATE = LoopUpdateSettings(TransparentOrder, true, true); }

// Gives each slot its own see-through material and remembers the old one for CoreOnDestroy. A
// filled oldMaterials stops a second run, which would record the faded materials as the originals.
void AutoTransparent::CoreStart() {
    m_Transparency = m_MaxTransparency;
    Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer || !oldMaterials.empty()) return;
    for (const std::string& slot : Slots(*renderer)) {
        oldMaterials[slot] = renderer->SharedMaterial(slot);
        // Copied by value, so later alpha changes do not touch the shared TransparentMaterial.
        // Only the texture is carried over from the slot's old material.
        Material fading = TransparentMaterial ? *TransparentMaterial : Material{};
        if (const Asset<Material> old = renderer->SlotMaterial(slot)) fading.texture = old->texture;
        faded[slot] = Asset<Material>::Make(fading);
        renderer->SetSharedMaterial(slot, faded[slot]);
    }
}

void AutoTransparent::CoreUpdate() {
    const float dt = Time::Delta();
    const float range = m_MaxTransparency - TargetTransparency;
    // Tested before the step, so the fader goes on an update after alpha is back at the maximum.
    // shouldBeTransparent starts true, which keeps a new fader, whose alpha is also at the
    // maximum, from removing itself at once.
    if (!shouldBeTransparent && m_Transparency >= m_MaxTransparency) Destroy();
    if (shouldBeTransparent) {
        if (m_Transparency > TargetTransparency) m_Transparency -= range * dt / FadeOutTimeout;
    } else {
        m_Transparency += range * dt / FadeInTimeout;
    }
    // Only red, green and blue come from TransparentMaterial; its alpha gives way to
    // m_Transparency.
    const Color tint = TransparentMaterial ? TransparentMaterial->color : Colors::White;
    for (auto& [slot, material] : faded) material->color = Color{tint.r, tint.g, tint.b, m_Transparency};
    // Uses up the request: if no aid asks again, the next update starts the fade back.
    shouldBeTransparent = false;
}

void AutoTransparent::CoreOnDestroy() {
    Ref<MeshRenderer> renderer = Get<MeshRenderer>();
    if (!renderer) return;
    for (auto& [slot, material] : oldMaterials) renderer->SetSharedMaterial(slot, material);
}

void ClearSight::Describe(Type<ClearSight>& type) {
    type.Field("DistanceToPlayer", &ClearSight::DistanceToPlayer)
        .Field("sightArea", &ClearSight::sightArea)
        .Field("TransparentMaterial", &ClearSight::TransparentMaterial)
        .Field("FadeInTimeout", &ClearSight::FadeInTimeout)
        .Field("FadeOutTimeout", &ClearSight::FadeOutTimeout)
        .Field("TargetTransparency", &ClearSight::TargetTransparency)
        .Field("layers", &ClearSight::layers)
        .Field("XrayActivateDelay", &ClearSight::XrayActivateDelay)
        .Method("XrayOn", &ClearSight::XrayOn);
}

void ClearSightCars::Describe(Type<ClearSightCars>& type) { type.Extends<ClearSight>(); }

// Works in two stages: the view counter decides whether the x-ray is on, then a sphere cast finds
// what to fade. Views 1 to 3 switch it off; other views switch it on after XrayActivateDelay. With
// wholeObjects set, no view switches it off.
void ClearSight::OnFrame() {
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub || !hub->myCar) return;
    if (CarCameras* rig = CarCameras::instance.Get())
        if (Ref<Cars> car = rig->car()) {
            if (!car->isClearSightRequired) SetEnabled(false);
            const int view = CarCameras::camCounter();
            if (!wholeObjects && view >= 1 && view <= 3) {
                isXRayOn = false;
                isNormalCamMode = false;
            } else if (!isNormalCamMode) {
                // The flag makes the timer start once per return to the outside view, not on every
                // frame.
                isNormalCamMode = true;
                Delay("XrayOn", XrayActivateDelay, [this] { XrayOn(); });
            }
        }
    if (!isXRayOn) return;
    const Object& self = Owner();
    // The cast runs along this object's forward axis for a fixed length; it is not aimed at the
    // car.
    for (const RaycastHit& hit :
         Physics::SphereCastAll({self.Position(), self.Forward()}, sightArea, DistanceToPlayer, layers)) {
        if (!hit.collider) continue;
        if (wholeObjects) {
            for (const Ref<MeshRenderer>& renderer : hit.collider->Owner().GetAllInChildren<MeshRenderer>())
                Fade(*renderer);
        } else if (Ref<MeshRenderer> renderer = hit.collider->Owner().Get<MeshRenderer>()) {
            Fade(*renderer);
        }
    }
}

void ClearSight::Fade(MeshRenderer& renderer) {
    FaderOf(renderer, TransparentMaterial, FadeInTimeout, FadeOutTimeout, TargetTransparency).BeTransparent();
}

void GhostEffect::Describe(Type<GhostEffect>&) {}

void OcclusionGhosting::Describe(Type<OcclusionGhosting>& type) {
    type.Field("TransparentMaterial", &OcclusionGhosting::TransparentMaterial)
        .Field("FadeInTimeout", &OcclusionGhosting::FadeInTimeout)
        .Field("FadeOutTimeout", &OcclusionGhosting::FadeOutTimeout)
        .Field("TargetTransparency", &OcclusionGhosting::TargetTransparency)
        .Field("MaxTransparency", &OcclusionGhosting::MaxTransparency);
}

void OcclusionGhosting::CoreInitSetup() { UM_SETTINGS_UPDATE = LoopUpdateSettings(GhostingOrder, true, true); }

// The markers are collected once, so a GhostEffect created later is not in the list. CoreUpdate
// skips entries that have become empty.
void OcclusionGhosting::CoreAwake() { GhostingObjects = Object::FindAllOfType<GhostEffect>(); }

void OcclusionGhosting::CoreUpdate() {
    for (const Ref<GhostEffect>& marker : GhostingObjects) {
        if (!marker) continue;
        Ref<MeshRenderer> renderer = marker->Get<MeshRenderer>();
        if (!renderer || renderer->IsVisible()) continue;
        AutoTransparent& fader =
            FaderOf(*renderer, TransparentMaterial, FadeInTimeout, FadeOutTimeout, TargetTransparency);
        // FaderOf does not take the maximum, so it is written separately, also onto a fader that
        // ClearSight added.
        fader.m_MaxTransparency = MaxTransparency;
        fader.BeTransparent();
    }
}

void RearViewMirror::Describe(Type<RearViewMirror>& type) {
    type.Field("RearviewCam", &RearViewMirror::RearviewCam)
        .Field("RearCamOffset", &RearViewMirror::RearCamOffset)
        .Method("SetRearCam", &RearViewMirror::SetRearCam);
}

// Instantiates a new copy of the camera at the car's interiorPoint2, so each successful call adds
// another.
void RearViewMirror::SetRearCam() {
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub || !hub->curCar || !RearviewCam || !hub->curCar->interiorPoint2) return;
    Object& mirror = RearviewCam->Instantiate(hub->curCar->interiorPoint2);
    mirror.SetLocalPosition(RearCamOffset);
    // The quaternion takes w first, so this is the identity: no turn relative to the parent.
    mirror.SetLocalRotation(Quat(1, 0, 0, 0));
}

void Map::Describe(Type<Map>& type) { type.Field("playerMark", &Map::playerMark).Field("playerCam", &Map::playerCam); }

// The car is looked up once. If there is none at this point, player stays empty and OnFrame does
// nothing.
void Map::OnStart() {
    if (Ref<VehicleControl> car = Object::FindOfType<VehicleControl>()) player = &car->Owner();
}

void Map::OnFrame() {
    if (!player) return;
    // Follows the car in x and z but keeps the camera's own height.
    if (playerCam) playerCam->SetPosition({player->Position().x, playerCam->Position().y, player->Position().z});
    if (playerMark) playerMark->SetEuler({90, playerMark->Euler().y, 0});
}

void Compass::Describe(Type<Compass>& type) {
    type.Field("arrowY", &Compass::arrowY).Field("distance", &Compass::distance);
}

void Compass::OnStart() {
    Owner().SetLocalPosition({0, arrowY, 1.885f});
    Owner().SetLocalScale(Vec3(1.5f));
}

// Aims at the spot's check point if it has one, otherwise at the spot. The aim is worked out in
// 3D, but the last rotation step zeroes local pitch and roll, so only the turn about y remains.
void Compass::OnFrame() {
    GamePlayManager* hub = GamePlayManager::gameManager.Get();
    if (!hub || !hub->currentParkingspot) return;
    Ref<Object> target = hub->currentParkingspot;
    if (Ref<MainParker> spot = target->Get<MainParker>(); spot && spot->myCheckPoint) target = spot->myCheckPoint;
    Object& arrow = Owner();
    const Vec3 at = target->Position();
    arrow.LookAt({at.x, at.y + _distance / 10, at.z});
    const Quat level = LookRotation(Vec3(at.x, arrow.Position().y, at.z) - arrow.Position());
    arrow.SetRotation(glm::slerp(arrow.Rotation(), level, Clamp01(Time::Delta() * 5)));
    arrow.SetLocalEuler({0, arrow.LocalEuler().y, 0});
    // Measured from the car, not the arrow, and to the spot even when the arrow aims at a check
    // point.
    if (distance && hub->myCar)
        _distance = Distance(hub->myCar->Owner().Position(), hub->currentParkingspot->Position());
}

void DisplayPointer::Describe(Type<DisplayPointer>& type) {
    type.Field("pointingArrows", &DisplayPointer::pointingArrows)
        .Method("EnablePointer", &DisplayPointer::EnablePointer);
}

void DisplayPointer::OnStart() {
    if (pointingArrows) pointingArrows->SetActive(false);
}

void DisplayPointer::EnablePointer(Ref<Object> pointAt) {
    if (pointingArrows) pointingArrows->SetActive(true);
    target = pointAt;
    Start(Point());
}

// target stays set after the wait, so clearing lookat is what stops OnFrame from turning the
// object.
Task DisplayPointer::Point() {
    lookat = true;
    co_await Seconds(PointingSeconds);
    lookat = false;
    if (pointingArrows) pointingArrows->SetActive(false);
}

void DisplayPointer::OnFrame() {
    if (target && lookat) Owner().LookAt(target->Position());
}

void TowardsCam::Describe(Type<TowardsCam>&) {}

void TowardsCam::OnFrame() {
    CarCameras* rig = CarCameras::instance.Get();
    if (!rig) return;
    Object& sign = Owner();
    const Vec3 towards = rig->Owner().Position() - sign.Position();
    // The limit is a squared length: closer than 0.0001 units there is no usable direction for
    // LookRotation.
    if (LengthSquared(towards) < 1e-8f) return;
    // The factor reaches 1 at a frame time of 0.002 s, so at 60 frames a second the sign faces the
    // camera at once.
    sign.SetRotation(glm::slerp(sign.Rotation(), LookRotation(towards), Clamp01(Time::Delta() * 500)));
    const Vec3 euler = sign.LocalEuler();
    sign.SetLocalEuler({0, euler.y, euler.z});
}

// Hides the first child rather than this object, which stays active to receive the exit call that
// shows the child again.
void TowardsCam::OnTriggerEnter(Collider& other) {
    if (other.HasTag("Car") && Owner().ChildCount() > 0) Owner().Child(0).SetActive(false);
}

void TowardsCam::OnTriggerExit(Collider& other) {
    if (other.HasTag("Car") && Owner().ChildCount() > 0) Owner().Child(0).SetActive(true);
}

void minimap::Describe(Type<minimap>&) {}

}  // namespace kerbside
