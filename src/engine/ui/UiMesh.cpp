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

void UiMesh::AddBox(const Rect& box, Color color, const Rect& uv, float radius) {
    const Vec2 centre = box.Center(), half = box.Size() * 0.5f;
    const auto corner = [&](Vec2 at, Vec2 texture) {
        return UiVertex{.position = at,
                        .uv = texture,
                        .color = color,
                        .fromCentre = at - centre,
                        .halfSize = half,
                        .radius = radius};
    };
    // UVs count down from the top, positions up from the bottom.
    AddQuad(corner(box.min, {uv.min.x, uv.max.y}), corner({box.max.x, box.min.y}, uv.max),
            corner(box.max, {uv.max.x, uv.min.y}), corner({box.min.x, box.max.y}, uv.min));
}

void UiMesh::Clear() {
    vertices.clear();
    parts.clear();
}

}  // namespace kerbside
