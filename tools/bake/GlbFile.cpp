#include "bake/GlbFile.h"

#include <limits>

#include "engine/core/Json.h"

namespace kerbside {
namespace {

void Pad(std::string& bytes, char with) {
    while (bytes.size() % 4) bytes += with;
}

template <class T>
void Append(std::string& bytes, const T& value) {
    bytes.append(reinterpret_cast<const char*>(&value), sizeof(T));
}

/// glTF is right-handed: X is mirrored on the way out, which also turns our clockwise fronts anticlockwise.
}  // namespace

std::string WriteGlb(const BakedMesh& shaper) {
    std::string buffer;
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
    Node::List views{Node::Map{{"buffer", 0}, {"byteOffset", 0}, {"byteLength", normalsAt}},
                     Node::Map{{"buffer", 0}, {"byteOffset", normalsAt}, {"byteLength", uvsAt - normalsAt}},
                     Node::Map{{"buffer", 0}, {"byteOffset", uvsAt}, {"byteLength", buffer.size() - uvsAt}}};
    Node::List accessors{Node::Map{{"bufferView", 0},
                                   {"componentType", 5126},
                                   {"count", count},
                                   {"type", "VEC3"},
                                   {"min", Node::List{low.x, low.y, low.z}},
                                   {"max", Node::List{high.x, high.y, high.z}}},
                         Node::Map{{"bufferView", 1}, {"componentType", 5126}, {"count", count}, {"type", "VEC3"}},
                         Node::Map{{"bufferView", 2}, {"componentType", 5126}, {"count", count}, {"type", "VEC2"}}};
    Node::List primitives, materials;
    for (const BakedMesh::Part& part : shaper.parts) {
        if (part.indices.empty()) continue;
        const size_t at = buffer.size();
        for (const uint32_t index : part.indices) Append(buffer, index);
        views.push_back(Node::Map{{"buffer", 0}, {"byteOffset", at}, {"byteLength", buffer.size() - at}});
        accessors.push_back(Node::Map{{"bufferView", views.size() - 1},
                                      {"componentType", 5125},
                                      {"count", part.indices.size()},
                                      {"type", "SCALAR"}});
        materials.push_back(Node::Map{{"name", part.slot}});
        primitives.push_back(Node::Map{{"attributes", Node::Map{{"POSITION", 0}, {"NORMAL", 1}, {"TEXCOORD_0", 2}}},
                                       {"indices", accessors.size() - 1},
                                       {"material", materials.size() - 1}});
    }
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
    Pad(json, ' ');
    Pad(buffer, '\0');

    std::string file = "glTF";
    Append(file, uint32_t{2});
    Append(file, static_cast<uint32_t>(12 + 8 + json.size() + 8 + buffer.size()));
    Append(file, static_cast<uint32_t>(json.size()));
    file += "JSON" + json;
    Append(file, static_cast<uint32_t>(buffer.size()));
    file += std::string("BIN\0", 4) + buffer;
    return file;
}

}  // namespace kerbside
