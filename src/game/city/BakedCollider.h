#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Mesh;

/// Gives its object a static MeshCollider made of a baked mesh's triangles: a map part's road surface, pavements,
/// walls or land, which a scene file cannot list triangle by triangle. The object's tag ("Street", "Pavement",
/// "Terrain") tells what the ground is.
class BakedCollider : public Component {
public:
    static void Describe(Type<BakedCollider>& type);

private:
    void OnCreate() override;

    Asset<Mesh> mesh;
};

}  // namespace kerbside
