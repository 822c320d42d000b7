/*
 * Two components that change how a renderer draws. The scroller looks up its renderer on creation,
 * then adds to a running offset every late frame and writes it to one material slot of the current
 * mesh. The sorting component acts once, at start, and does nothing without a drawable.
 */
#include "game/framework/display/RendererEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr std::string_view MainTexture = "_MainTex";

}  // namespace

void ScrollMaterialComponent::Describe(Type<ScrollMaterialComponent>& type) {
    type.Field("MaterialIndex", &ScrollMaterialComponent::MaterialIndex)
        .Field("AnimationRate", &ScrollMaterialComponent::AnimationRate)
        .Field("TextureName", &ScrollMaterialComponent::TextureName);
}

void ScrollMaterialComponent::OnCreate() {
    renderer = Get<MeshRenderer>();
    // A merged batch would keep the texture where it was.
    if (renderer && renderer->IsStatic()) renderer->SetStatic(false);
}

void ScrollMaterialComponent::OnLateFrame() {
    // The offset grows before the checks, so a hidden renderer comes back as far along as if it
    // had stayed visible. At rate (1, 0), a frame of 0.02 s adds 0.02 to x.
    uvOffset += AnimationRate * Time::Delta();
    if (!renderer || !renderer->IsEnabled() || !renderer->GetMesh()) return;
    const size_t slots = renderer->GetMesh()->PartCount();
    // The range test must come first, as the index is then used to look up the slot's name.
    const bool slotted = MaterialIndex >= 0 && static_cast<size_t>(MaterialIndex) < slots &&
                         renderer->SlotMaterial(renderer->GetMesh()->SlotName(static_cast<size_t>(MaterialIndex)));
    if (TextureName != MainTexture || !slotted) {
        // The exchange yields the old flag, so a failure that recurs every frame is logged once
        // per component.
        if (!std::exchange(warned, true))
            Log::Warning("{} cannot scroll texture {} of material {}", Owner().Name(), TextureName, MaterialIndex);
        return;
    }
    renderer->Material(renderer->GetMesh()->SlotName(static_cast<size_t>(MaterialIndex))).offset = uvOffset;
}

void SetSortingLayer::Describe(Type<SetSortingLayer>& type) {
    type.Field("SortingLayerName", &SetSortingLayer::SortingLayerName)
        .Field("SortingOrder", &SetSortingLayer::SortingOrder);
}

void SetSortingLayer::OnStart() {
    const Ref<Drawable> renderer = Get<Drawable>();
    if (!renderer) return;
    renderer->SetSortingLayer(SortingLayerName);
    renderer->SetSortingOrder(SortingOrder);
}

}  // namespace kerbside
