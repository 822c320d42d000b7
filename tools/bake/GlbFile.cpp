/*
 * Turns a BakedMesh into the bytes of one binary glTF file. WriteGlb first welds matching corners,
 * then appends positions, normals and texture coordinates to a single buffer, followed by one run
 * of indices for each part that has triangles. Offsets are taken from the buffer's size as it
 * grows, so the order of the appends and the order of the views and accessors must stay in step.
 * The JSON that describes the buffer is written once the buffer is complete, and header and chunks
 * are put around both at the end.
 */
#include "bake/GlbFile.h"

#include <limits>
#include <unordered_map>

#include "engine/core/Json.h"

namespace kerbside {
namespace {

// Chunks of a binary glTF file must end on a multiple of four bytes: 102 bytes become 104, while
// 104 stay as they are.
void Pad(std::string& bytes, char with) {
    while (bytes.size() % 4) bytes += with;
}

// Copies the value as it lies in memory. The type of the argument therefore decides how many bytes
// go out, and as glTF is little-endian the machine that bakes must be too.
template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

constexpr int FloatComponents = 5126, ShortIndices = 5123, WholeIndices = 5125;  // glTF component types

/// The same mesh with corners that match in every byte stored once, their triangles unchanged.
BakedMesh Welded(const BakedMesh& mesh) {
    // Corners are compared as raw bytes, so padding with stray contents would make equal corners
    // look different. Three, three and two floats fill the struct exactly.
    static_assert(sizeof(BakedMesh::Corner) == 8 * sizeof(float), "a corner has no padding to compare");
    BakedMesh welded;
    std::unordered_map<std::string, uint32_t> seen;
    // For each old corner, its index among the welded ones. Of corners A, B, A the first two are
    // kept and this holds 0, 1, 0.
    std::vector<uint32_t> moved(mesh.corners.size());
    for (size_t i = 0; i < mesh.corners.size(); ++i) {
        const BakedMesh::Corner& corner = mesh.corners[i];
        const std::string bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        const auto [at, added] = seen.try_emplace(bytes, static_cast<uint32_t>(welded.corners.size()));
        if (added) welded.corners.push_back(corner);
        moved[i] = at->second;
    }
    for (const BakedMesh::Part& part : mesh.parts) {
        BakedMesh::Part& copy = welded.parts.emplace_back(BakedMesh::Part{part.slot, {}});
        copy.indices.reserve(part.indices.size());
        // An index beyond the mesh's corners throws here instead of reading past the end.
        for (const uint32_t index : part.indices) copy.indices.push_back(moved.at(index));
    }
    return welded;
}

}  // namespace

/// glTF is right-handed: X is mirrored on the way out, which also turns our clockwise fronts anticlockwise. Indices
/// take two bytes where the corners allow.
std::string WriteGlb(const BakedMesh& mesh) {
    const BakedMesh shaper = Welded(mesh);
    const bool shortIndices = shaper.corners.size() <= std::numeric_limits<uint16_t>::max() + size_t{1};
    std::string buffer;
    // The bounds start inside out, so that the first corner replaces both. This needs at least one
    // corner; MeshFromShapes refuses a mesh without any.
    Vec3 low(std::numeric_limits<float>::max()), high(std::numeric_limits<float>::lowest());
    for (const BakedMesh::Corner& corner : shaper.corners) {
        const Vec3 p(-corner.position.x, corner.position.y, corner.position.z);
        low = glm::min(low, p);
        high = glm::max(high, p);
        Append(buffer, p);
    }
    const size_t normalsAt = buffer.size();
    for (const BakedMesh::Corner& corner : shaper.corners)
        Append(buffer, Vec3(-corner.normal.x, corner.normal.y, corner.normal.z));
    const size_t uvsAt = buffer.size();
    for (const BakedMesh::Corner& corner : shaper.corners) Append(buffer, corner.uv);

    const size_t count = shaper.corners.size();
    // With four corners the views start at 0, 48 and 96 and last 48, 48 and 32 bytes. These three
    // come first because the primitives name their accessors by the fixed numbers 0, 1 and 2.
    Node::List views{Node::Map{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", normalsAt}},
                     Node::Map{{"buffer", 0}, {"byteOffset", normalsAt}, {"byteLength", uvsAt - normalsAt}},
                     Node::Map{{"buffer", 0}, {"byteOffset", uvsAt}, {"byteLength", buffer.size() - uvsAt}}};
    // glTF demands min and max for positions. They are measured on the mirrored points, the ones
    // really stored.
    Node::List accessors{
        Node::Map{{"bufferView", 0},
                  {"componentType", FloatComponents},
                  {"count", count},
                  {"type", "VEC3"},
                  {"min", Node::List{low.x, low.y, low.z}},
                  {"max", Node::List{high.x, high.y, high.z}}},
        Node::Map{{"bufferView", 1}, {"componentType", FloatComponents}, {"count", count}, {"type", "VEC3"}},
        Node::Map{{"bufferView", 2}, {"componentType", FloatComponents}, {"count", count}, {"type", "VEC2"}}};
    Node::List primitives, materials;
    for (const BakedMesh::Part& part : shaper.parts) {
        // glTF allows no accessor without elements, so a slot without triangles gets neither a
        // primitive nor a material.
        if (part.indices.empty()) continue;
        const size_t at = buffer.size();
        for (const uint32_t index : part.indices) {
            if (shortIndices)
                Append(buffer, static_cast<uint16_t>(index));
            else
                Append(buffer, index);
        }
        views.push_back(Node::Map{{"buffer", 0}, {"byteOffset", at}, {"byteLength", buffer.size() - at}});
        // One view and one accessor are added per part, so the first part written uses number 3 of
        // both.
        accessors.push_back(Node::Map{{"bufferView", views.size() - 1},
                                      {"componentType", shortIndices ? ShortIndices : WholeIndices},
                                      {"count", part.indices.size()},
                                      {"type", "SCALAR"}});
        materials.push_back(Node::Map{{"name", part.slot}});
        primitives.push_back(Node::Map{{"attributes", Node::Map{{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}},
                                       {"indices", accessors.size() - 1},
                                       {"material", materials.size() - 1}});
    }
    // The buffer's length is given before padding: three corners and one triangle of short indices
    // make 96 + 6 = 102 bytes here, though the chunk holds 104. glTF allows the chunk to be up to
    // three bytes longer.
    const Node gltf = Node::Map{{"asset", Node::Map{{"version", "2.0"}, {"generator", "Kerbside bake"}}},
                                {"scene", 0},
                                {"scenes", Node::List{Node::Map{{"nodes", Node::List{0}}}}},
                                {"nodes", Node::List{Node::Map{{"mesh", 0}}}},
                                {"meshes", Node::List{Node::Map{{"primitives", primitives}}}},
                                {"materials", materials},
                                {"accessors", accessors},
                                {"bufferViews", views},
                                {"buffers", Node::List{Node::Map{{"byteLength", buffer.size()}}}}};
    std::string json = Json::Write(gltf);
    // JSON may only be padded with spaces and the binary chunk with zeros. Both must be done
    // before the lengths below are taken.
    Pad(json, ' ');
    Pad(buffer, '\0');

    std::string file = "glTF";
    Append(file, uint32_t{2});
    // The whole file's length: 12 bytes of header, then 8 bytes of length and type before each
    // chunk. JSON of 900 bytes and a buffer of 104 give 1032.
    Append(file, static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
    Append(file, static_cast<uint32_t>(json.size()));
    file += "JSON" + json;
    Append(file, static_cast<uint32_t>(buffer.size()));
    // The length 4 is passed because the chunk's type ends in a zero byte, at which a plain
    // literal would stop.
    file += std::string("BIN\0", 4) + buffer;
    return file;
}

}  // namespace kerbside
