#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// Wets the town's surfaces while it is enabled: they turn darker and glossy, mirroring the grey sky as wet asphalt
/// does, and dry again when it goes. The rain's scene holds one; the surfaces are the town's shared materials.
class WetRoads : public Component {
public:
    static void Describe(Type<WetRoads>& type);

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<Asset<Material>> surfaces;
    float gloss = 0.35f;  ///< 0..1, as a material's
    float darken = 0.8f;  ///< times each colour
    struct Dry {
        Color color;
        float gloss;
    };
    std::vector<Dry> dry;  ///< what each surface was, to put back
};

}  // namespace kerbside
