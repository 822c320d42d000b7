/*
 * Decides what a renderer shows: the near or far mesh, and for each slot its own material copy,
 * the shared one or a fallback. Collect turns that into one surface per part. Changes to materials
 * or to the static flag mark the DrawList's batches stale, but only while the renderer is running.
 * World bounds are cached until the mesh or the pose changes.
 */
#include "engine/render/MeshRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"

namespace kerbside {

void MeshRenderer::Describe(Type<MeshRenderer>& type) {
    type.Extends<Drawable>()
        .Field("mesh", &MeshRenderer::mesh)
        .Field("materials", &MeshRenderer::materials)
        .Field("farMesh", &MeshRenderer::farMesh)
        .Field("farDistance", &MeshRenderer::farDistance)
        .Field("farFrom", &MeshRenderer::farFrom)
        .Field("nearOnly", &MeshRenderer::nearOnly)
        .Field("castShadows", &MeshRenderer::castShadows)
        .Field("static", &MeshRenderer::isStatic);
}

Asset<Material> MeshRenderer::SharedMaterial(std::string_view slot) const {
    const auto found = materials.find(slot);
    return found == materials.end() ? nullptr : found->second;
}

void MeshRenderer::SetSharedMaterial(std::string_view slot, Asset<kerbside::Material> material) {
    // SlotMaterial looks in `own` first, so a copy left there would hide the new asset.
    own.erase(std::string(slot));
    materials[std::string(slot)] = std::move(material);
    MarkBatchStale();
}

Material& MeshRenderer::Material(std::string_view slot) {
    if (const auto found = own.find(slot); found != own.end()) return *found->second;
    // Asks for the slot's own entry, without SlotMaterial's fallback: a slot that merely borrows
    // another's material throws here.
    const Asset<kerbside::Material> shared = SharedMaterial(slot);
    if (!shared) throw ContentError(Whereabouts() + " has no material in slot " + std::string(slot));
    MarkBatchStale();
    return *(own[std::string(slot)] = Asset<kerbside::Material>::Make(*shared));
}

Asset<Material> MeshRenderer::SlotMaterial(std::string_view slot) const {
    if (const auto found = own.find(slot); found != own.end()) return found->second;
    if (const auto found = materials.find(slot); found != materials.end()) return found->second;
    // The map is sorted, so the fallback is the first slot by name: with "Paint" and "Glass"
    // filled it is "Glass". A slot that is present but null returns null above and does not come
    // this far.
    return materials.empty() ? nullptr : materials.begin()->second;
}

void MeshRenderer::SetStatic(bool value) {
    if (value == isStatic) return;
    isStatic = value;
    if (!IsRunning()) return;
    // Not left to MarkBatchStale, which does nothing once `isStatic` is false: taking a renderer
    // out must also rebuild the batches it was merged into.
    if (DrawList* list = DrawList::Find()) list->MarkBatchesStale();
}

void MeshRenderer::MarkBatchStale() const {
    if (!isStatic || !IsRunning()) return;
    if (DrawList* list = DrawList::Find()) list->MarkBatchesStale();
}

Bounds MeshRenderer::WorldBounds() const {
    if (!mesh) return {};
    const uint32_t version = Owner().PoseVersion();
    // `boundsMesh` starts out null and `mesh` is not null here, so the first call always computes,
    // even at pose version 0.
    if (boundsMesh.Get() == mesh.Get() && boundsVersion == version) return worldBounds;
    Bounds local = mesh->LocalBounds();
    // Covers both meshes, so culling by these bounds holds whichever one is shown.
    if (farMesh) local.Include(farMesh->LocalBounds());
    worldBounds = local.Transformed(Owner().Matrix());
    boundsMesh = mesh;
    boundsVersion = version;
    return worldBounds;
}

void MeshRenderer::Collect(Vec3 eye, std::vector<Surface>& into) const {
    if (!mesh) return;
    const Mat4& toWorld = Owner().Matrix();
    // Exactly at `farDistance` the near mesh is still drawn.
    const bool far =
        (farMesh || nearOnly) && Distance(eye, farFrom ? farFrom->Position() : Vec3(toWorld[3])) > farDistance;
    // Wins over `farMesh` if both are set. Past this line `far` implies that `farMesh` is there,
    // which the dereference below needs.
    if (far && nearOnly) return;
    const Mesh& shown = far ? *farMesh : *mesh;
    for (size_t part = 0; part < shown.PartCount(); ++part) {
        // The far mesh looks up its own slot names in the same materials. A part that ends up
        // without one is left out.
        const Asset<kerbside::Material> material = SlotMaterial(shown.SlotName(part));
        if (!material) continue;
        into.push_back({&shown, part, material.Get(), toWorld, castShadows});
    }
}

}  // namespace kerbside
