/*
 * Turns the bytes of a glTF file into a Mesh. Decode lets tinygltf parse them, then sends a
 * Gatherer down the node tree; it places each primitive's corners by its node's matrices, mirrors
 * them into the engine's space and sorts the triangles by material name. Floats and Indices check
 * an accessor against its view and buffer before reading through it. Faulty content is thrown as
 * ContentError from any depth and becomes a Failure in Decode. Finish moves the gathered lists
 * out, so it comes last and once.
 */
#include <array>
#include <cstring>
#include <map>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

#include "engine/render/Mesh.h"

namespace kerbside {
namespace {

// 64 MiB, checked before parsing; it also keeps the length within the `unsigned` that the loader
// takes.
constexpr size_t LargestFile = 64 << 20;
// 4194304 corners in the whole mesh. One index accessor may hold four times as many entries.
constexpr size_t MostVertices = 1 << 22;
constexpr int LongestNodeChain = 64;
constexpr int MostNodeVisits = 4096;  // a node may be shared, so a short chain can still branch without end

/// A mesh comes whole out of its file: nothing outside it is read.
tinygltf::FsCallbacks NoFiles() {
    return {.FileExists = [](const std::string&, void*) { return false; },
            .ExpandFilePath = [](const std::string& path, void*) { return path; },
            .ReadWholeFile =
                [](std::vector<unsigned char>*, std::string* error, const std::string&, void*) {
                    if (error) *error = "a mesh may not refer to other files";
                    return false;
                },
            .WriteWholeFile = nullptr,
            .user_data = nullptr};
}

// Reports success without decoding anything, so a file with pictures inside still loads; only its
// geometry and material names are used.
bool IgnoreImage(tinygltf::Image*, const int, std::string*, std::string*, int, int, const unsigned char*, int, void*) {
    return true;
}

/// The bytes of an accessor of `width` floats per element, after checking that they lie inside their buffer.
const float* Floats(const tinygltf::Model& model, int accessorIndex, int width, size_t expectedCount) {
    if (accessorIndex < 0 || accessorIndex >= static_cast<int>(model.accessors.size()))
        throw ContentError("a mesh names a missing accessor");
    const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
    const int expectedType = width == 2 ? TINYGLTF_TYPE_VEC2 : TINYGLTF_TYPE_VEC3;
    if (accessor.componentType != TINYGLTF_COMPONENT_TYPE_FLOAT || accessor.type != expectedType ||
        accessor.sparse.isSparse)
        throw ContentError("a mesh's vertices are not plain floats");
    // The callers walk positions, normals and uvs with one counter, so every list must be as long
    // as the positions.
    if (accessor.count != expectedCount) throw ContentError("a mesh's vertex lists differ in length");
    if (accessor.bufferView < 0 || accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        throw ContentError("a mesh names a missing buffer view");
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        throw ContentError("a mesh names a missing buffer");
    // In glTF a stride left out means tightly packed elements.
    const size_t stride = view.byteStride ? view.byteStride : width * sizeof(float);
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The last element counts by its width, not its stride: 4 packed positions end 3 * 12 + 12 =
    // 48 bytes after the start.
    const size_t end = start + (expectedCount ? (expectedCount - 1) * stride + width * sizeof(float) : 0);
    // Interleaved lists are refused, because the callers step through the floats by `width` alone:
    // positions with a stride of 24 fail here, with 12 they pass.
    if (stride != width * sizeof(float) || view.byteOffset + view.byteLength > model.buffers[view.buffer].data.size() ||
        end > view.byteOffset + view.byteLength)
        throw ContentError("a mesh's vertices lie outside its buffer");
    // The bytes are about to be read in place as floats, so a start of 6, for example, is refused.
    if (start % alignof(float) != 0) throw ContentError("a mesh's vertices are not aligned");
    return reinterpret_cast<const float*>(model.buffers[view.buffer].data.data() + start);
}

/// Reads a number wherever it lies; a hostile file may leave it unaligned.
template <class T>
T Read(const unsigned char* at) {
    T value;
    std::memcpy(&value, at, sizeof(T));
    return value;
}

std::vector<uint32_t> Indices(const tinygltf::Model& model, int accessorIndex, size_t vertexCount) {
    std::vector<uint32_t> indices;
    // A primitive may leave its indices out; its corners are then taken in the order they are
    // stored.
    if (accessorIndex < 0) {
        for (size_t i = 0; i < vertexCount; ++i) indices.push_back(static_cast<uint32_t>(i));
        return indices;
    }
    if (accessorIndex >= static_cast<int>(model.accessors.size()))
        throw ContentError("a mesh names a missing accessor");
    const tinygltf::Accessor& accessor = model.accessors[accessorIndex];
    // 1, 2 or 4 for the three types accepted below. Any other type is refused before the size is
    // used.
    const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
    const int type = accessor.componentType;
    const bool whole = type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE ||
                       type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT || type == TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT;
    if (accessor.type != TINYGLTF_TYPE_SCALAR || !whole || accessor.sparse.isSparse || accessor.bufferView < 0 ||
        accessor.bufferView >= static_cast<int>(model.bufferViews.size()))
        throw ContentError("a mesh's triangles are not a plain list");
    const tinygltf::BufferView& view = model.bufferViews[accessor.bufferView];
    if (view.buffer < 0 || view.buffer >= static_cast<int>(model.buffers.size()))
        throw ContentError("a mesh names a missing buffer");
    const size_t start = view.byteOffset + accessor.byteOffset;
    // The count is tested first, so the product below stays at or under 16777216 * 4 bytes and the
    // resize stays bounded.
    if (accessor.count > MostVertices * 4 ||
        view.byteOffset + view.byteLength > model.buffers[view.buffer].data.size() ||
        start + accessor.count * size > view.byteOffset + view.byteLength ||
        (view.byteStride && view.byteStride != size_t(size)))
        throw ContentError("a mesh's triangles lie outside its buffer");
    const unsigned char* bytes = model.buffers[view.buffer].data.data() + start;
    indices.resize(accessor.count);
    for (size_t i = 0; i < accessor.count; ++i) {
        uint32_t index = 0;
        if (size == 1) index = bytes[i];
        if (size == 2) index = Read<uint16_t>(bytes + i * 2);
        if (size == 4) index = Read<uint32_t>(bytes + i * 4);
        // Checked against this primitive's own corners, before Primitive shifts the index into the
        // shared list. After the shift, an index too high could land on another primitive's
        // corners unnoticed.
        if (index >= vertexCount) throw ContentError("a mesh's index has no vertex");
        indices[i] = index;
    }
    if (indices.size() % 3 != 0) throw ContentError("a mesh's triangles are incomplete");
    return indices;
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    // A full matrix takes precedence over separate translation, rotation and scale. Both glTF and
    // glm store it column by column, so the numbers only need narrowing from double to float.
    if (node.matrix.size() == 16)
        return glm::make_mat4(std::vector<float>(node.matrix.begin(), node.matrix.end()).data());
    // Whatever the node leaves out keeps these values, which together change nothing.
    Vec3 position(0), scale(1);
    Quat rotation(1, 0, 0, 0);
    if (node.translation.size() == 3) position = {node.translation[0], node.translation[1], node.translation[2]};
    if (node.scale.size() == 3) scale = {node.scale[0], node.scale[1], node.scale[2]};
    // glTF writes a quaternion as x, y, z, w, while the constructor takes w first.
    if (node.rotation.size() == 4)
        rotation =
            Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]));
    return Compose(position, rotation, scale);
}

/// Gathers the triangles of every mesh in the scene into one part per material.
class Gatherer {
public:
    explicit Gatherer(const tinygltf::Model& model) : model(model) {}

    void Node(int index, const Mat4& parentToFile, int depth) {
        // Depth stops a node that contains itself; the visit count stops branching. Thirteen nodes
        // that each name the next one twice are only 12 deep, yet would take 8191 visits. `visits`
        // runs on across all roots of the file.
        if (index < 0 || index >= static_cast<int>(model.nodes.size()) || depth > LongestNodeChain ||
            ++visits > MostNodeVisits)
            throw ContentError("a mesh's nodes are damaged");
        const tinygltf::Node& node = model.nodes[index];
        const Mat4 toFile = parentToFile * LocalMatrix(node);
        if (node.mesh >= static_cast<int>(model.meshes.size())) throw ContentError("a mesh's node names no mesh");
        // A negative mesh is a node that only groups or moves its children.
        if (node.mesh >= 0) {
            // New for each visit, because the gathered corners already have this node's matrix
            // applied. The same mesh under another node needs its corners again, elsewhere.
            GatheredCorners gathered;
            for (const tinygltf::Primitive& primitive : model.meshes[node.mesh].primitives)
                Primitive(primitive, toFile, gathered);
        }
        for (const int child : node.children) Node(child, toFile, depth + 1);
    }

    Asset<Mesh> Finish() {
        std::vector<Mesh::Part> parts;
        std::vector<std::string> names;
        // The map is sorted, so the slots come out in order of material name, not in the file's
        // order. Names and parts are pushed together and stay paired.
        for (auto& [name, part] : byMaterial) {
            names.push_back(name);
            part.shrink_to_fit();
            parts.push_back(std::move(part));
        }
        // The lists grew by doubling, and a town's meshes are kept for as long as the town: a third was slack.
        vertices.shrink_to_fit();
        // Happens when no node reached holds a primitive in triangle mode.
        if (parts.empty()) throw ContentError("the file holds no triangles");
        return Asset<Mesh>::Make(std::move(vertices), std::move(parts), std::move(names));
    }

private:
    /// The corner lists a mesh's parts name (position, normal and uv accessors), with where each was gathered to.
    /// A file's parts usually share one set, one part for each material: it is gathered once, not once a part.
    using GatheredCorners = std::map<std::array<int, 3>, uint32_t>;

    void Primitive(const tinygltf::Primitive& primitive, const Mat4& toFile, GatheredCorners& gathered) {
        // Points, lines, strips and fans are passed over without an error.
        if (primitive.mode != TINYGLTF_MODE_TRIANGLES) return;
        const auto position = primitive.attributes.find("POSITION");
        if (position == primitive.attributes.end()) throw ContentError("a mesh's part has no positions");
        if (position->second < 0 || position->second >= static_cast<int>(model.accessors.size()))
            throw ContentError("a mesh names a missing accessor");
        const size_t count = model.accessors[position->second].count;
        // A missing normal or uv list counts as -1 in the key, so two primitives share corners
        // only if all three lists agree.
        const std::array<int, 3> lists{position->second, AccessorOf(primitive, "NORMAL"),
                                       AccessorOf(primitive, "TEXCOORD_0")};
        // The list's length is taken before Corners appends to it, so it is the index of the set's
        // first corner. If 100 corners are there already, the file's index 3 becomes 103 below.
        const auto [at, unseen] = gathered.try_emplace(lists, static_cast<uint32_t>(vertices.size()));
        if (unseen) Corners(primitive, position->second, count, toFile);
        // Primitives from different nodes and meshes meet in one part when their materials have
        // the same name.
        Mesh::Part& part = byMaterial[MaterialName(primitive.material)];
        for (const uint32_t index : Indices(model, primitive.indices, count)) part.push_back(at->second + index);
    }

    /// Appends the corners of a part, in our space.
    void Corners(const tinygltf::Primitive& primitive, int positionAccessor, size_t count, const Mat4& toFile) {
        // Tested before anything of this set is read or appended. A shared set counts once for
        // each visit of its node, not once for each primitive.
        if (vertices.size() + count > MostVertices) throw ContentError("the mesh is too large");
        const float* positions = Floats(model, positionAccessor, 3, count);
        const float* normals = Optional(primitive, "NORMAL", 3, count);
        const float* uvs = Optional(primitive, "TEXCOORD_0", 2, count);

        // The file's space is right-handed; mirroring X makes it ours and turns its anticlockwise fronts clockwise.
        const glm::mat3 normalToFile = glm::transpose(glm::inverse(glm::mat3(toFile)));
        for (size_t i = 0; i < count; ++i) {
            // Without normals or uvs in the file, the corner keeps the defaults of Vertex: facing
            // up, with uv at zero.
            Vertex vertex;
            vertex.position = Vec3(toFile * Vec4(positions[i * 3], positions[i * 3 + 1], positions[i * 3 + 2], 1));
            // The inverse transpose keeps normals square to their surface under uneven scale. With
            // x doubled, (1, 1, 0) becomes (0.5, 1, 0), which is still perpendicular to the
            // stretched surface direction (2, -1, 0).
            if (normals)
                vertex.normal = Normalized(normalToFile * Vec3(normals[i * 3], normals[i * 3 + 1], normals[i * 3 + 2]));
            if (uvs) vertex.uv = {uvs[i * 2], uvs[i * 2 + 1]};
            // Mirrored last, since the node matrices work in the file's space. The index order
            // needs no change.
            vertex.position.x = -vertex.position.x;
            vertex.normal.x = -vertex.normal.x;
            vertices.push_back(vertex);
        }
    }

    static int AccessorOf(const tinygltf::Primitive& primitive, const std::string& name) {
        const auto found = primitive.attributes.find(name);
        return found == primitive.attributes.end() ? -1 : found->second;
    }

    // Null means the file has no such list; a list that is there but broken still throws.
    const float* Optional(const tinygltf::Primitive& primitive, const std::string& name, int width, size_t count) {
        const int accessor = AccessorOf(primitive, name);
        return accessor < 0 ? nullptr : Floats(model, accessor, width, count);
    }

    // Gives the slot's name. Without a valid material it is "0"; an unnamed material goes by its
    // index, so the third one is "2". An unnamed first material therefore shares its slot with
    // primitives that have none.
    std::string MaterialName(int index) const {
        if (index < 0 || index >= static_cast<int>(model.materials.size())) return "0";
        const std::string& name = model.materials[index].name;
        return name.empty() ? std::to_string(index) : name;
    }

    // A reference, so the model must outlive the gatherer.
    const tinygltf::Model& model;
    int visits = 0;
    std::vector<Vertex> vertices;
    std::map<std::string, Mesh::Part> byMaterial;
};

}  // namespace

Result<Asset<Mesh>> Mesh::Decode(std::string_view bytes) {
    if (bytes.size() > LargestFile) return Failure{"the mesh is too large"};
    tinygltf::TinyGLTF loader;
    loader.SetFsCallbacks(NoFiles());
    loader.SetImageLoader(IgnoreImage, nullptr);
    tinygltf::Model model;
    std::string error, warning;
    // Binary glTF opens with these four characters; everything else is tried as JSON text.
    const bool binary = bytes.starts_with("glTF");
    const bool read = binary ? loader.LoadBinaryFromMemory(&model, &error, &warning,
                                                           reinterpret_cast<const unsigned char*>(bytes.data()),
                                                           static_cast<unsigned>(bytes.size()))
                             : loader.LoadASCIIFromString(&model, &error, &warning, bytes.data(),
                                                          static_cast<unsigned>(bytes.size()), "");
    if (!read) return Failure{"the mesh is damaged: " + error};
    try {
        Gatherer gatherer(model);
        if (model.scenes.empty()) {
            // Without a scene, every node that is nobody's child is a root.
            std::vector<bool> isChild(model.nodes.size());
            for (const tinygltf::Node& node : model.nodes) {
                for (const int child : node.children) {
                    // A child out of range is passed over here and refused by Node when its parent
                    // is walked. Two nodes that name each other are both children, so neither is a
                    // root, and if nothing else is there Finish reports no triangles.
                    if (child >= 0 && child < static_cast<int>(isChild.size())) isChild[child] = true;
                }
            }
            for (size_t i = 0; i < model.nodes.size(); ++i) {
                if (!isChild[i]) gatherer.Node(static_cast<int>(i), Mat4(1), 0);
            }
        } else {
            // A missing or invalid default falls back to the first scene, which exists in this
            // branch.
            const int scene =
                model.defaultScene >= 0 && model.defaultScene < int(model.scenes.size()) ? model.defaultScene : 0;
            for (const int node : model.scenes[scene].nodes) gatherer.Node(node, Mat4(1), 0);
        }
        return gatherer.Finish();
    } catch (const ContentError& fault) {
        // Only faults in the content become a Failure; other exceptions pass on to the caller.
        return Failure{fault.what()};
    }
}

}  // namespace kerbside
