#include "engine/ui/UiMesh.h"

namespace kerbside {

void UiMesh::UseTexture(const Texture* texture) {
    if (!parts.empty() && parts.back().texture == texture) return;
    if (!parts.empty() && parts.back().firstVertex == vertices.size()) {
        parts.back().texture = texture;
        return;
    }
    parts.push_back({texture, vertices.size()});
}

void UiMesh::AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c) {
    if (parts.empty()) parts.push_back({nullptr, 0});
    vertices.insert(vertices.end(), {a, b, c});
}

void UiMesh::AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d) {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void UiMesh::AddBox(const Rect& box, Color color, const Rect& uv, float radius, float softness) {
    // A soft edge fades out across the box's outline, so the corners reach half the softness beyond it.
    const Vec2 centre = box.Center(), half = box.Size() * 0.5f, reach = half + Vec2(softness * 0.5f);
    const auto corner = [&](Vec2 side, Vec2 texture) {
        const Vec2 at = centre + side * reach;
        return UiVertex{.position = at,
                        .uv = texture,
                        .color = color,
                        .fromCentre = at - centre,
                        .halfSize = half,
                        .radius = radius,
                        .softness = softness};
    };
    // UVs count down from the top, positions up from the bottom.
    AddQuad(corner({-1, -1}, {uv.min.x, uv.max.y}), corner({1, -1}, uv.max), corner({1, 1}, {uv.max.x, uv.min.y}),
            corner({-1, 1}, uv.min));
}

void UiMesh::Clear() {
    vertices.clear();
    parts.clear();
}

}  // namespace kerbside
