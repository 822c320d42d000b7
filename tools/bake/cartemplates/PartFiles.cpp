/*
 * Takes a car's binary glTF model apart into small standalone models, one for each direct child of
 * the root that has geometry, along with where those children sit and what their materials look
 * like. SplitCar parses the bytes and walks the children, giving each mesh to a fresh PartWriter.
 * The writer copies only the buffers and materials that mesh uses and renumbers the references to
 * them. Meshes keep the file's own axes, while the places are turned into the engine's.
 */
#include "bake/cartemplates/PartFiles.h"

#include <sstream>

#include <tiny_gltf.h>

#include "engine/core/Errors.h"

namespace kerbside {
namespace {

/// Copies what one mesh's triangles need out of a whole model into a model of its own.
class PartWriter {
public:
    explicit PartWriter(const tinygltf::Model& from) : from(from) {
        part.asset.version = "2.0";
        part.asset.generator = "Kerbside bake";
        part.buffers.emplace_back();
    }

    // Good for one call per writer: the node points at mesh 0 and the scene at node 0, so a second
    // mesh would never be shown. The primitives are renumbered in a copy, as the source model is
    // read again for other parts.
    std::string Write(const std::string& name, int mesh) {
        tinygltf::Mesh copy = from.meshes.at(mesh);
        for (tinygltf::Primitive& primitive : copy.primitives) {
            for (auto& [attribute, accessor] : primitive.attributes) accessor = Accessor(accessor);
            primitive.indices = Accessor(primitive.indices);
            primitive.material = Material(primitive.material);
        }
        part.meshes.push_back(std::move(copy));
        tinygltf::Node node;
        node.name = name;
        node.mesh = 0;
        part.nodes.push_back(std::move(node));
        part.scenes.push_back({});
        part.scenes[0].nodes = {0};
        part.defaultScene = 0;
        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        if (!writer.WriteGltfSceneToStream(&part, out, false, true)) throw ContentError("a part could not be written");
        return out.str();
    }

private:
    // Copies the whole buffer view, so the accessor's own offset within it still holds. The
    // padding keeps each view on a four-byte boundary: after 10 bytes, the next view starts at 12.
    int Accessor(int index) {
        tinygltf::Accessor accessor = from.accessors.at(index);
        const tinygltf::BufferView& view = from.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& source = from.buffers.at(view.buffer).data;
        std::vector<unsigned char>& buffer = part.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView copied = view;
        copied.buffer = 0;
        copied.byteOffset = buffer.size();
        buffer.insert(buffer.end(), source.begin() + static_cast<long>(view.byteOffset),
                      source.begin() + static_cast<long>(view.byteOffset + view.byteLength));
        part.bufferViews.push_back(copied);
        accessor.bufferView = static_cast<int>(part.bufferViews.size()) - 1;
        part.accessors.push_back(accessor);
        return static_cast<int>(part.accessors.size()) - 1;
    }

    // Materials are matched by name, so primitives that share one get a single entry. A negative
    // index means no material and passes through.
    int Material(int index) {
        if (index < 0) return index;
        const std::string& name = from.materials.at(index).name;
        for (size_t k = 0; k < part.materials.size(); ++k)
            if (part.materials[k].name == name) return static_cast<int>(k);
        part.materials.push_back(from.materials.at(index));
        return static_cast<int>(part.materials.size()) - 1;
    }

    const tinygltf::Model& from;
    tinygltf::Model part;
};

Vec3 Translation(const tinygltf::Node& node) {
    if (node.translation.size() != 3) return Vec3(0);
    // The file is right-handed; mirroring X gives the engine's axes.
    return {-float(node.translation[0]), float(node.translation[1]), float(node.translation[2])};
}

// Three values, as an emissive factor has, give an alpha of 1; fewer than three throw.
Color ColorOf(const std::vector<double>& values) {
    return {float(values.at(0)), float(values.at(1)), float(values.at(2)), values.size() > 3 ? float(values[3]) : 1.f};
}

}  // namespace

CarParts SplitCar(const std::string& bytes) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string error, warning;
    if (!reader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned int>(bytes.size())))
        throw ContentError("the lofted model cannot be read: " + error);
    CarParts parts;
    if (model.scenes.empty() || model.scenes[0].nodes.empty()) throw ContentError("the lofted model is empty");
    const tinygltf::Node& root = model.nodes.at(model.scenes[0].nodes[0]);
    for (const int child : root.children) {
        const tinygltf::Node& node = model.nodes.at(child);
        // Recorded before looking for a mesh, so that empty marker nodes such as lamps and seats
        // have a place too.
        parts.places[node.name] = Translation(node);
        int mesh = node.mesh;
        // A wheel's rim and tyre hang on its first child, so that a garage can swap the rim.
        if (mesh < 0 && !node.children.empty()) mesh = model.nodes.at(node.children[0]).mesh;
        // The node's translation is left out of the part, so whoever places the part must apply it
        // from places.
        if (mesh >= 0) parts.files[node.name] = PartWriter(model).Write(node.name, mesh);
    }
    for (const tinygltf::Material& material : model.materials) {
        const auto& pbr = material.pbrMetallicRoughness;
        // Gloss is the reverse of roughness: 0.3 rough gives 0.7.
        parts.finishes[material.name] = {ColorOf(pbr.baseColorFactor), ColorOf(material.emissiveFactor),
                                         std::clamp(1 - float(pbr.roughnessFactor), 0.f, 1.f)};
    }
    return parts;
}

}  // namespace kerbside
