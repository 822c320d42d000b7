/*
 * Reads a baked .glb car through tinygltf and flattens its node tree into one mesh in the engine's
 * space. LoadCar walks the scene's root nodes with a Gatherer, which carries each node's transform
 * down to its children and appends the placed vertices to one shared list. Indices are grouped by
 * material, and LoadCar turns those groups into mesh parts with a matching list of materials.
 */
#include "fleetsheet/CarLoader.h"

#include <filesystem>
#include <map>

#include <tiny_gltf.h>
#include <glm/gtc/type_ptr.hpp>

namespace kerbside {
namespace {

/// Lamps in the sheet glow as if switched on by day, not at full night strength.
constexpr float LampGlow = 0.35f;

// Points straight into the model's buffer, so the result lasts only while the model is unchanged.
// Component type and stride are not checked: the accessor must hold tightly packed values of T.
template <class T>
const T* Data(const tinygltf::Model& model, int accessor) {
    const tinygltf::Accessor& a = model.accessors.at(accessor);
    const tinygltf::BufferView& view = model.bufferViews.at(a.bufferView);
    return reinterpret_cast<const T*>(model.buffers.at(view.buffer).data.data() + view.byteOffset + a.byteOffset);
}

Mat4 LocalMatrix(const tinygltf::Node& node) {
    Vec3 position(0);
    if (node.translation.size() == 3) position = {node.translation[0], node.translation[1], node.translation[2]};
    Quat rotation(1, 0, 0, 0);
    // The file stores the quaternion as x, y, z, w, while Quat takes w first, so element 3 moves
    // to the front.
    if (node.rotation.size() == 4)
        rotation =
            Quat(float(node.rotation[3]), float(node.rotation[0]), float(node.rotation[1]), float(node.rotation[2]));
    // With the scale held at 1, toFile only turns and moves, so Add can rotate normals by its 3x3
    // part without normalizing them again.
    return Compose(position, rotation, Vec3(1));
}

class Gatherer {
public:
    explicit Gatherer(const tinygltf::Model& model) : model(model) {}

    void Visit(int index, const Mat4& parent) {
        const tinygltf::Node& node = model.nodes.at(index);
        const Mat4 toFile = parent * LocalMatrix(node);
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) Add(primitive, toFile);
        }
        for (const int child : node.children) Visit(child, toFile);
    }

    std::vector<Vertex> vertices;
    std::map<int, Mesh::Part> parts;

private:
    void Add(const tinygltf::Primitive& primitive, const Mat4& toFile) {
        const int positionAt = primitive.attributes.at("POSITION"), normalAt = primitive.attributes.at("NORMAL");
        const size_t count = model.accessors.at(positionAt).count;
        const float* positions = Data<float>(model, positionAt);
        const float* normals = Data<float>(model, normalAt);
        const glm::mat3 turn(toFile);
        // A primitive's indices count from 0 within itself. With 100 vertices already gathered,
        // its index 2 must become 102, so the offset is taken before its own vertices are
        // appended.
        const auto first = static_cast<uint32_t>(vertices.size());
        for (size_t i = 0; i < count; ++i) {
            Vertex vertex;
            vertex.position = Vec3(toFile * Vec4(glm::make_vec3(positions + 3 * i), 1));
            vertex.normal = turn * glm::make_vec3(normals + 3 * i);
            // The file is right-handed; mirroring X brings it into the engine's space.
            vertex.position.x = -vertex.position.x;
            vertex.normal.x = -vertex.normal.x;
            vertices.push_back(vertex);
        }
        const tinygltf::Accessor& indices = model.accessors.at(primitive.indices);
        const uint32_t* index = Data<uint32_t>(model, primitive.indices);
        Mesh::Part& part = parts[primitive.material];
        for (size_t i = 0; i < indices.count; ++i) part.push_back(first + index[i]);
    }

    const tinygltf::Model& model;
};

Material MaterialOf(const tinygltf::Material& from) {
    const auto& base = from.pbrMetallicRoughness.baseColorFactor;
    Material material{Color{float(base[0]), float(base[1]), float(base[2]), float(base[3])}};
    const auto& glow = from.emissiveFactor;
    material.emission = Color{float(glow[0]) * LampGlow, float(glow[1]) * LampGlow, float(glow[2]) * LampGlow};
    material.gloss = std::clamp(1 - float(from.pbrMetallicRoughness.roughnessFactor), 0.f, 1.f);
    return material;
}

}  // namespace

LoadedCar LoadCar(const std::string& file) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string error, warning;
    if (!reader.LoadBinaryFromFile(&model, &error, &warning, file)) throw ContentError(file + ": " + error);
    Gatherer gatherer(model);
    for (const int node : model.scenes.at(0).nodes) gatherer.Visit(node, Mat4(1));

    LoadedCar car;
    car.name = std::filesystem::path(file).stem();
    std::vector<Mesh::Part> parts;
    // Both lists grow in the same pass, so their positions match: file materials 0, 2 and 5 become
    // parts 0, 1 and 2.
    for (auto& [material, part] : gatherer.parts) {
        car.materials.push_back(MaterialOf(model.materials.at(material)));
        parts.push_back(std::move(part));
    }
    // Must run before the next statement moves the vertices away.
    for (const Vertex& vertex : gatherer.vertices) car.bounds.Include(vertex.position);
    car.mesh = std::make_unique<Mesh>(std::move(gatherer.vertices), std::move(parts));
    return car;
}

}  // namespace kerbside
