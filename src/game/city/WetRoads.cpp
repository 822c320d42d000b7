/*
 * Changes the shared materials in place while enabled, so whatever else draws with them turns wet
 * too. The former values are saved in the order of the surfaces and matched by index when they are
 * written back.
 */
#include "game/city/WetRoads.h"

#include "engine/scene/Type.h"

namespace kerbside {

void WetRoads::Describe(Type<WetRoads>& type) {
    type.Field("surfaces", &WetRoads::surfaces).Field("gloss", &WetRoads::gloss).Field("darken", &WetRoads::darken);
}

void WetRoads::OnEnable() {
    dry.clear();
    for (const Asset<Material>& surface : surfaces) {
        dry.push_back({surface->color, surface->gloss});
        const Vec4 wet = surface->color.ToVector();
        // Only the colour is scaled, and alpha stays: at 0.8, a channel of 0.5 becomes 0.4.
        surface->color = Color::FromVector(Vec4(Vec3(wet) * darken, wet.a));
        // A surface already glossier than the wet value keeps its own gloss.
        surface->gloss = std::max(surface->gloss, gloss);
    }
}

void WetRoads::OnDisable() {
    for (size_t i = 0; i < dry.size() && i < surfaces.size(); ++i) {
        surfaces[i]->color = dry[i].color;
        surfaces[i]->gloss = dry[i].gloss;
    }
    dry.clear();
}

}  // namespace kerbside
