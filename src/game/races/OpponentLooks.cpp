/*
 * Dresses the opponent's car and its name tag. The paint number is shared by all cars through a
 * static: SetRandomColor only stores it, and SwitchColor reads it when the component is enabled,
 * so the draw has to come before the car is enabled. The ghost effect turns trigger contacts into
 * one flag and, while that is up, renews its request to each renderer every frame. The tag
 * components act on their own, one on late frames and one at start.
 */
#include "game/races/OpponentLooks.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/physics/Collider.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/races/RaceData.h"
#include "game/races/RaceOpponent.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/ViewAids.h"

namespace kerbside {
namespace {

constexpr std::string_view PaintSlot = "Paint", DecalSlot = "Decal";

/// The car a component sits on: the object with the opponent's stats, or its own.
Object& CarOf(Object& object) {
    // A component may sit on the car's root or on a part below it, so the stats are looked for
    // upwards; without them the component's own object counts as the car.
    const Ref<AIStats> stats = object.GetInParents<AIStats>();
    return stats ? stats->Owner() : object;
}

bool HasSlot(const MeshRenderer& renderer, std::string_view slot) {
    const Asset<Mesh>& mesh = renderer.GetMesh();
    // A renderer without a mesh has no slots, and a slot counts only when its index falls within
    // the mesh's parts.
    return mesh && mesh->SlotNamed(slot) < mesh->PartCount();
}

std::vector<Color32> Palette(const Object& car) {
    // Without a catalogue the palette is empty, which makes PaintCount give 1 and Paint hand back
    // the car's own material.
    if (!CarDynamicData::carDynamicData) return {};
    return CarDynamicData::carDynamicData->GetCarProperties(OpponentCarName(&car))._ColorPallette;
}

}  // namespace

void MultiplayerAiColorSwitch::Describe(Type<MultiplayerAiColorSwitch>& type) {
    type.Field("myMaterials", &MultiplayerAiColorSwitch::myMaterials)
        .Method("SetRandomColor", &MultiplayerAiColorSwitch::SetRandomColor)
        .Method("SwitchColor", &MultiplayerAiColorSwitch::SwitchColor);
}

int MultiplayerAiColorSwitch::PaintCount() const {
    if (!myMaterials.empty()) return static_cast<int>(myMaterials.size());
    // A car with no palette still has its own paint, hence at least 1.
    return std::max(1, static_cast<int>(Palette(CarOf(Owner())).size()));
}

void MultiplayerAiColorSwitch::SetRandomColor() {
    // The upper bound is left out of the draw, so five paints give a number from 0 to 3. Nothing
    // is painted here.
    OpponentCarColorNo = Random::Range(0, PaintCount() - 1);
    Log::Info("AI_{}_setting Random Color {}", OpponentCarName(&CarOf(Owner())), OpponentCarColorNo);
}

/// The garage's palette made into paints: each colour on the car's own finish.
Asset<Material> MultiplayerAiColorSwitch::Paint(int num, const Asset<Material>& own) const {
    // Set materials replace the palette altogether. A number outside them gives null, and
    // SwitchColor then leaves that renderer as it is.
    if (!myMaterials.empty()) return num >= 0 && num < PaintCount() ? myMaterials[static_cast<size_t>(num)] : nullptr;
    const std::vector<Color32> palette = Palette(CarOf(Owner()));
    // Number 0 stands for the own material, so the palette's first colour is never applied; a
    // number past the palette's end falls back the same way.
    if (num <= 0 || num >= static_cast<int>(palette.size()) || !own) return own;
    const Color32 c = palette[static_cast<size_t>(num)];
    // The colour goes on a copy, because the own material may be shared with other objects that
    // must keep theirs.
    Asset<Material> paint = Asset<Material>::Make(*own);
    // Bytes become fractions, so 51 turns into 0.2; the palette's alpha is ignored and the paint
    // is opaque.
    paint->color = {c.r / 255.f, c.g / 255.f, c.b / 255.f, 1};
    return paint;
}

void MultiplayerAiColorSwitch::SwitchColor(int num) {
    Object& car = CarOf(Owner());
    Log::Info("AI_{}_setting  Color {}", OpponentCarName(&car), num);
    for (const Ref<MeshRenderer>& renderer : car.GetAllInChildren<MeshRenderer>(Search::IncludeInactive)) {
        if (!HasSlot(*renderer, PaintSlot)) continue;
        // Read before any slot is written: the decal below is compared with the body's old colour,
        // which the new paint would no longer show.
        const Asset<Material> own = renderer->SlotMaterial(PaintSlot);
        const Asset<Material> paint = Paint(num, own);
        if (!paint) continue;
        // A decal band drawn in the body's colour is part of the body.
        if (HasSlot(*renderer, DecalSlot) && own)
            if (const Asset<Material> decal = renderer->SlotMaterial(DecalSlot); decal && decal->color == own->color)
                renderer->SetSharedMaterial(DecalSlot, paint);
        renderer->SetSharedMaterial(PaintSlot, paint);
    }
}

void GhostCarEffect::Describe(Type<GhostCarEffect>& type) {
    type.Field("TransparentMaterial", &GhostCarEffect::TransparentMaterial)
        .Field("FadeInTimeout", &GhostCarEffect::FadeInTimeout)
        .Field("FadeOutTimeout", &GhostCarEffect::FadeOutTimeout)
        .Field("TargetTransparency", &GhostCarEffect::TargetTransparency)
        .Field("MaxTransparency", &GhostCarEffect::MaxTransparency)
        .Field("isGhosting", &GhostCarEffect::isGhosting)
        .Method("StartGhosting", &GhostCarEffect::StartGhosting);
}

// The list is gathered once, hidden parts included; renderers added to the car later do not fade,
// and ones destroyed since are skipped in StartGhosting.
void GhostCarEffect::OnCreate() { meshes = CarOf(Owner()).GetAllInChildren<MeshRenderer>(Search::IncludeInactive); }

void GhostCarEffect::OnTriggerEnter(Collider& other) {
    if (!other.HasTag("Car")) return;
    isGhosting = true;
    Log::Info("Ghosting Started");
}

void GhostCarEffect::OnTriggerExit(Collider& other) {
    if (!other.HasTag("Car")) return;
    isGhosting = false;
    Log::Info("Ghosting End");
}

void GhostCarEffect::OnFrame() {
    if (isGhosting) StartGhosting();
}

void GhostCarEffect::StartGhosting() {
    for (const Ref<MeshRenderer>& mesh : meshes) {
        if (!mesh) continue;
        Ref<AutoTransparent> fade = mesh->Get<AutoTransparent>();
        if (!fade) {
            // The fade component is added on first use and given its settings before its first
            // request. One already on the renderer keeps its own settings, and later changes to
            // this component's fields do not reach it.
            AutoTransparent& added = mesh->Owner().Add<AutoTransparent>();
            added.TransparentMaterial = TransparentMaterial;
            added.FadeInTimeout = FadeInTimeout;
            added.FadeOutTimeout = FadeOutTimeout;
            added.TargetTransparency = TargetTransparency;
            added.m_MaxTransparency = MaxTransparency;
            fade = &added;
        }
        fade->BeTransparent();
    }
}

void KeepTagReadable::Describe(Type<KeepTagReadable>& type) {
    type.Field("near", &KeepTagReadable::near).Field("largest", &KeepTagReadable::largest);
}

void KeepTagReadable::OnLateFrame() {
    const Ref<Object> camera = Object::FindWithTag("MainCamera");
    // A `near` of zero or less switches the scaling off and keeps the division below from dividing
    // by zero.
    if (!camera || near <= 0) return;
    const float distance = Distance(camera->Position(), Owner().Position());
    // With near 10 and largest 4, a tag 5 m away keeps scale 1, at 25 m it gets 2.5 and at 60 m it
    // stops at 4. `largest` must be at least 1, or the clamp's bounds are reversed. The scale is
    // set outright, so any local scale the tag had is replaced.
    Owner().SetLocalScale(Vec3(std::clamp(distance / near, 1.f, largest)));
}

void SetAiFlag::Describe(Type<SetAiFlag>& type) { type.Field("s", &SetAiFlag::s); }

void SetAiFlag::OnStart() {
    const auto& player = VeskGameConstants::_currentAIPlayer;
    // With no opponent chosen, or one without a flag, the sprite keeps the picture it has.
    if (s && player && player->Flag) s->SetPicture(player->Flag);
}

}  // namespace kerbside
