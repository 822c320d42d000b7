#pragma once

#include <vector>

#include "engine/core/Shapes.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Vec2 uv{0};
};

/// Triangles, clockwise from the front, in one part for each material slot. Shared as an Asset.
class Mesh {
public:
    using Part = std::vector<uint32_t>;

    /// Throws ContentError for an index with no vertex.
    Mesh(std::vector<Vertex> vertices, std::vector<Part> parts);

    const Bounds& LocalBounds() const { return bounds; }
    const std::vector<Vertex>& Vertices() const { return vertices; }
    const std::vector<Part>& Parts() const { return parts; }
    size_t PartCount() const { return parts.size(); }
    /// For the engine's drawing code, while the context is open.
    void Draw(size_t part) const;

private:
    void Upload() const;

    std::vector<Vertex> vertices;
    std::vector<Part> parts;
    Bounds bounds;
    mutable GlObject layout, vertexBuffer;
    mutable std::vector<GlObject> indexBuffers;
};

}  // namespace kerbside
