#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Shapes.h"

namespace kerbside {

class Texture;

/// One corner of a UI triangle, in the graphic's own space (canvas units, pivot at 0, 0).
struct UiVertex {
    enum Kind : uint8_t { Picture, Glyph };

    Vec2 position{0};
    Vec2 uv{0};  ///< into the part's texture, or into the glyph atlas for a Glyph; (0, 0) is the top left
    Color color;
    /// For a box with round corners: where this corner lies from the box's centre, the box's half size and the corner
    /// radius, all in canvas units. A radius of 0 draws square corners.
    Vec2 fromCentre{0};
    Vec2 halfSize{0};
    float radius = 0;
    /// Canvas units over which the box's edge fades out: 0 for a crisp edge, more for a soft shadow.
    float softness = 0;
    Kind kind = Picture;
};

/// The triangles that a graphic adds to its canvas's batch, with the texture they sample. Null stands for plain white.
class UiMesh {
public:
    struct Part {
        const Texture* texture = nullptr;
        size_t firstVertex = 0;
    };

    /// Later triangles sample this texture.
    void UseTexture(const Texture* texture);
    void AddTriangle(const UiVertex& a, const UiVertex& b, const UiVertex& c);
    /// Corners anticlockwise from the bottom left.
    void AddQuad(const UiVertex& a, const UiVertex& b, const UiVertex& c, const UiVertex& d);
    /// A flat box with UVs from `uv`; `radius` rounds its corners and `softness` blurs its edge.
    void AddBox(const Rect& box, Color color, const Rect& uv = {{0, 0}, {1, 1}}, float radius = 0, float softness = 0);

    const std::vector<UiVertex>& Vertices() const { return vertices; }
    std::vector<UiVertex>& EditVertices() { return vertices; }
    const std::vector<Part>& Parts() const { return parts; }
    bool IsEmpty() const { return vertices.empty(); }
    void Clear();

private:
    std::vector<UiVertex> vertices;  ///< three for each triangle
    std::vector<Part> parts;
};

}  // namespace kerbside
