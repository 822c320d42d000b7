#include "game/city/BakedCollider.h"

#include "engine/physics/Colliders.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {

void BakedCollider::Describe(Type<BakedCollider>& type) { type.Field("mesh", &BakedCollider::mesh, Required); }

void BakedCollider::OnCreate() {
    if (!mesh) return;
    Owner().Add<MeshCollider>().SetMesh(*mesh);
    // The collider keeps its own copy of the triangles; the mesh, never drawn, can then go with the next unload.
    mesh = nullptr;
}

}  // namespace kerbside
