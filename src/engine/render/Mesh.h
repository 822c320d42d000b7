#pragma once

#include <string>
#include <vector>

#include <glm/gtc/type_precision.hpp>

#include "engine/core/Color.h"
#include "engine/core/Errors.h"
#include "engine/core/Shapes.h"
#include "engine/render/gl/GlObject.h"
#include "engine/scene/Asset.h"

namespace kerbside {

struct Vertex {
    Vec3 position{0};
    Vec3 normal = Axis::Up;
    Vec2 uv{0};
    glm::u8vec4 color{255};  ///< sRGB and alpha, multiplying the material's
};

/// A colour as a vertex keeps it: each channel clamped to 0..1 and rounded to a byte.
inline glm::u8vec4 VertexColor(Color color) {
    return glm::u8vec4(glm::round(glm::clamp(color.ToVector(), 0.f, 1.f) * 255.f));
}

/// Triangles, clockwise from the front, in one part for each material slot. Shared as an Asset, read from a binary
/// glTF file, or built at run time (see MeshBuilder). Once drawn, its corners and triangles live in GL alone: a town
/// is large, and was held twice. Whoever reads them after that (a collider, the static batches) has them read back
/// from GL, and they are then kept; that needs the context that drew the mesh.
class Mesh {
public:
    using Part = std::vector<uint32_t>;

    static constexpr std::string_view Extension = ".glb";
    /// Reads a binary or text glTF file with its buffers inside. A damaged, cut-off or oversized one is a failure.
    static Result<Asset<Mesh>> Decode(std::string_view bytes);

    /// Throws ContentError for an index with no vertex. Slots without a name are called "0", "1" and so on.
    Mesh(std::vector<Vertex> vertices, std::vector<Part> parts, std::vector<std::string> slotNames = {});

    const Bounds& LocalBounds() const { return bounds; }
    const std::vector<Vertex>& Vertices() const;
    const std::vector<Part>& Parts() const;
    size_t VertexCount() const { return vertexCount; }
    size_t PartCount() const { return indexCounts.size(); }
    const std::string& SlotName(size_t part) const { return slots.at(part); }
    /// PartCount() when there is no such slot.
    size_t SlotNamed(std::string_view name) const;
    const Part& Indices(size_t part) const { return Parts().at(part); }
    /// Indices(part).size(), without reading anything back.
    size_t IndexCount(size_t part) const { return indexCounts.at(part); }
    size_t TriangleCount() const;
    /// Whether the corners and triangles are in memory, outside GL.
    bool HoldsCopy() const { return !onlyInGl; }

    /// For the engine's drawing code, while the context is open.
    void Draw(size_t part) const;
    /// Parts `first` to `end`, not including `end`, in one draw; for a pass that does not mind their materials.
    void Draw(size_t first, size_t end) const;

private:
    void Upload() const;
    void ReadBack() const;
    size_t IndexBytes() const { return shortIndices ? sizeof(uint16_t) : sizeof(uint32_t); }

    mutable std::vector<Vertex> vertices;
    mutable std::vector<Part> parts;
    std::vector<std::string> slots;
    std::vector<size_t> indexCounts;
    size_t vertexCount = 0;
    Bounds bounds;
    bool shortIndices = false;  ///< GL holds the indices in two bytes each
    mutable bool onlyInGl = false;
    mutable GlObject layout, vertexBuffer;
    mutable GlObject indexBuffer;  ///< every part's indices, one part after the other
};

}  // namespace kerbside
