#pragma once

#include <map>

#include "engine/render/Drawable.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"

namespace kerbside {

/// Draws a mesh at its object's pose, with a material in each of the mesh's named slots. Materials are shared (a
/// change shows on every renderer that uses them) until `Material(slot)` is asked for, which gives this renderer its
/// own copy first, as a car's paint needs:
///
///     renderer.Material("Body").color = chosen;             // this car only
///     renderer.SetSharedMaterial("Glass", tinted);          // swap the asset itself
///
/// In a scene file: `MeshRenderer: {mesh: cars/Hatch, materials: {Body: paint/Red, Glass: glass/Clear}}`. A slot left
/// out draws with the first material given. Objects marked `static` may be merged with their neighbours.
///
/// Beyond `farDistance` from the eye it draws `farMesh` instead, or nothing if it is `nearOnly`: a model in parts, such
/// as a car's body, doors and wheels, is drawn far off as one simpler mesh on one part while the others step aside.
/// The distance is measured to `farFrom` (the whole model's object, so that its parts change together), or else to
/// its own object.
class MeshRenderer : public Drawable {
public:
    static void Describe(Type<MeshRenderer>& type);

    const Asset<Mesh>& GetMesh() const { return mesh; }
    void SetMesh(Asset<Mesh> value) { mesh = std::move(value); }
    /// The asset in that slot, as shared; null when the slot has none.
    Asset<kerbside::Material> SharedMaterial(std::string_view slot) const;
    void SetSharedMaterial(std::string_view slot, Asset<kerbside::Material> material);
    /// This renderer's own copy of the slot's material, made on first asking. Throws ContentError for a slot with
    /// nothing in it.
    kerbside::Material& Material(std::string_view slot);
    /// Whether `Material(slot)` has made a copy.
    bool HasOwnMaterial(std::string_view slot) const { return own.contains(std::string(slot)); }

    /// What draws the slot: this renderer's own copy, the shared asset, or else the first material given.
    Asset<kerbside::Material> SlotMaterial(std::string_view slot) const;

    bool CastsShadows() const override { return castShadows; }
    void SetCastsShadows(bool cast) { castShadows = cast; }
    bool IsStatic() const { return isStatic; }
    /// Marks it for merging with its static neighbours (or takes it out), from the next frame drawn.
    void SetStatic(bool value);

    Bounds WorldBounds() const override;
    void Collect(Vec3 eye, std::vector<Surface>& into) const override;
    bool IsBatchable() const override { return isStatic && !farMesh && !nearOnly && mesh; }

private:
    void MarkBatchStale() const;

    Asset<Mesh> mesh;
    std::map<std::string, Asset<kerbside::Material>, std::less<>> materials;
    std::map<std::string, Asset<kerbside::Material>, std::less<>> own;
    Asset<Mesh> farMesh;     ///< simpler, drawn beyond farDistance
    float farDistance = 60;  ///< metres
    Ref<Object> farFrom;
    bool nearOnly = false;
    bool castShadows = true;
    bool isStatic = false;  ///< never moves: may be merged with its neighbours
    // The world bounds as last worked out, every frame for every camera's culling; held with the mesh and pose
    // version they were worked out for.
    mutable Bounds worldBounds;
    mutable Asset<Mesh> boundsMesh;
    mutable uint32_t boundsVersion = 0;
};

}  // namespace kerbside
