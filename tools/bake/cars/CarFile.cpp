// A car's node tree, as the game finds it in the near model (positions in metres; glTF's X is our left):
//
//     <name>              the root, on the ground midway between the axles, facing +Z
//       Body              the shell, in slots Paint, Decal, Glass, Trim, Chrome, Interior, LampFront, LampRear,
//                         BlinkerLeft, BlinkerRight and, where fitted, Beacon
//       DoorLeft, DoorRight         door panels in Paint (and Decal), each node at its hinge; a door opens about Y
//       WheelFL, WheelFR, WheelRL, WheelRR   at the hubs; the first child, RimMount, holds the rim and tyre
//                         (Chrome, Trim, Tyre) and turns about X
//       SpoilerAnchor, LampFrontLeft, LampFrontRight, LampRearLeft, LampRearRight, SeatDriver, SeatPassenger
//                         empties; the driver sits on the left
//
// Lamps and blinkers carry their lit colour as emission, for the game to switch. The far model is one node, Far.
#include "bake/cars/CarFile.h"

#include <limits>
#include <sstream>

#include <tiny_gltf.h>

namespace kerbside {
namespace {

// How one slot looks, as MaterialFor copies it into a glTF material. Black emission means the slot
// gives off no light.
struct Finish {
    Color color;
    Color emission = Colors::Black;
    float roughness = 0.6f, metallic = 0;
};

// Matches slots by exact name. Only Paint, Decal and Beacon take colours from the description; the
// others look the same on every car.
Finish FinishOf(const CarDescription& described, const std::string& slot) {
    if (slot == "Paint") return {described.paint, Colors::Black, 0.12f, 0.2f};
    // Without stripes the decal panels take exactly the paint's values, so they blend into the
    // panels around them.
    if (slot == "Decal" && described.trim.stripes == "none") return {described.paint, Colors::Black, 0.12f, 0.2f};
    if (slot == "Decal") return {described.trim.stripeColor, Colors::Black, 0.15f, 0.1f};
    if (slot == "Glass") return {Color{0.07f, 0.09f, 0.12f, 0.8f}, Colors::Black, 0.0f};
    if (slot == "Trim") return {Color{0.07f, 0.07f, 0.08f}, Colors::Black, 0.6f};
    if (slot == "Chrome") return {Color{0.82f, 0.83f, 0.85f}, Colors::Black, 0.05f, 1};
    if (slot == "Tyre") return {Color{0.06f, 0.06f, 0.06f}, Colors::Black, 0.9f};
    if (slot == "Interior") return {Color{0.16f, 0.15f, 0.14f}, Colors::Black, 0.9f};
    if (slot == "LampFront") return {Color{0.78f, 0.8f, 0.82f}, Color{1, 0.97f, 0.9f}, 0.05f};
    if (slot == "LampRear") return {Color{0.6f, 0.05f, 0.05f}, Color{1, 0.08f, 0.05f}, 0.05f};
    if (slot == "Beacon") return {described.trim.beaconColor, described.trim.beaconColor, 0.05f};
    // Any name not matched above ends here too, so a new slot needs its own line or it will glow
    // orange.
    return {Color{0.95f, 0.55f, 0.08f}, Color{1, 0.55f, 0.05f}, 0.05f};  // the blinkers
}

// Builds one binary glTF file in memory. Meshes, nodes and materials are known by their index in
// the model, which stays good because nothing is ever removed. A mesh must be added before the
// node that shows it, and Finish comes last, once. Positions come in with the game's axes, and the
// writer mirrors X itself, so callers must not.
class GltfWriter {
public:
    explicit GltfWriter(const CarDescription& described) : described(described) {
        model.asset.version = "2.0";
        model.asset.generator = "Kerbside bake";
        // All vertex and index data goes into this one buffer, which AddAccessor expects to find
        // at index 0.
        model.buffers.emplace_back();
    }

    /// `placed` is where the mesh's node sits in the car, so that its texture coordinates line up with the body's.
    int AddMesh(const std::string& name, const MeshBuilder& mesh, Vec3 placed = Vec3(0)) {
        tinygltf::Mesh gltfMesh;
        gltfMesh.name = name;
        for (const MeshBuilder::Part& part : mesh.Parts()) {
            // glTF allows no accessor without elements, and skipping here also avoids a material
            // that nothing uses.
            if (part.indices.empty()) continue;
            std::vector<float> positions, normals, uvs;
            // The bounds start inside out, so the first corner sets both. They are taken after the
            // mirroring, since they must match the positions as stored.
            Vec3 low(1e9f), high(-1e9f);
            for (const MeshCorner& corner : part.corners) {
                // glTF is right-handed: mirroring X also turns our clockwise fronts anticlockwise.
                const Vec3 p(-corner.position.x, corner.position.y, corner.position.z);
                low = glm::min(low, p);
                high = glm::max(high, p);
                positions.insert(positions.end(), {p.x, p.y, p.z});
                normals.insert(normals.end(), {-corner.normal.x, corner.normal.y, corner.normal.z});
                // Seen from the side, the car spans the texture once, so a livery can be painted on.
                const Vec3 inCar = corner.position + placed;
                // On a car 4.6 m long, z = 0 gives u = 0.5 and z = 2.3 gives u = 1. The v
                // coordinate runs downwards, from 1 at the ground to 0 at the car's full height.
                uvs.insert(uvs.end(), {0.5f + inCar.z / described.size.length, 1 - inCar.y / described.size.height});
            }
            tinygltf::Primitive primitive;
            primitive.mode = TINYGLTF_MODE_TRIANGLES;
            primitive.attributes["POSITION"] =
                AddAccessor(positions.data(), positions.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                            part.corners.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
            // glTF demands minimum and maximum values for positions; normals and texture
            // coordinates can do without.
            model.accessors[primitive.attributes["POSITION"]].minValues = {low.x, low.y, low.z};
            model.accessors[primitive.attributes["POSITION"]].maxValues = {high.x, high.y, high.z};
            primitive.attributes["NORMAL"] =
                AddAccessor(normals.data(), normals.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC3,
                            part.corners.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
            primitive.attributes["TEXCOORD_0"] =
                AddAccessor(uvs.data(), uvs.size() * 4, TINYGLTF_COMPONENT_TYPE_FLOAT, TINYGLTF_TYPE_VEC2,
                            part.corners.size(), TINYGLTF_TARGET_ARRAY_BUFFER);
            primitive.indices = AddIndices(part);
            primitive.material = MaterialFor(part.slot);
            // A primitive has a single material, so each part that has triangles becomes a
            // primitive of its own.
            gltfMesh.primitives.push_back(std::move(primitive));
        }
        model.meshes.push_back(std::move(gltfMesh));
        return int(model.meshes.size()) - 1;
    }

    // A mesh of -1 makes an empty node. The position is relative to the parent and is mirrored
    // just as the vertices are, or doors and wheels would land on the wrong side. A zero position
    // is left out, which glTF reads as no offset.
    int AddNode(const std::string& name, Vec3 position, int mesh = -1) {
        tinygltf::Node node;
        node.name = name;
        if (position != Vec3(0)) node.translation = {-position.x, position.y, position.z};
        node.mesh = mesh;
        model.nodes.push_back(std::move(node));
        return int(model.nodes.size()) - 1;
    }

    void AddChild(int parent, int child) { model.nodes[parent].children.push_back(child); }

    std::string Finish(int root) {
        model.scenes.push_back({});
        model.scenes[0].nodes = {root};
        model.defaultScene = 0;
        std::ostringstream out;
        tinygltf::TinyGLTF writer;
        // The last two arguments turn indented text off and the binary form on.
        if (!writer.WriteGltfSceneToStream(&model, out, false, true))
            throw ContentError("the model could not be written");
        return out.str();
    }

private:
    /// Two bytes an index wherever the part's corners allow it, as they do for every car.
    int AddIndices(const MeshBuilder::Part& part) {
        if (part.corners.size() > std::numeric_limits<uint16_t>::max() + size_t{1})
            return AddAccessor(part.indices.data(), part.indices.size() * 4, TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT,
                               TINYGLTF_TYPE_SCALAR, part.indices.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
        // The short copy need only last until AddAccessor returns, as that copies the bytes into
        // the buffer.
        const std::vector<uint16_t> shorts(part.indices.begin(), part.indices.end());
        return AddAccessor(shorts.data(), shorts.size() * 2, TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT,
                           TINYGLTF_TYPE_SCALAR, shorts.size(), TINYGLTF_TARGET_ELEMENT_ARRAY_BUFFER);
    }

    // Appends the bytes to the buffer and describes them with a new view and accessor, whose index
    // it returns. `bytes` is the size of the data, while `count` is in whole elements: 10 corners
    // of three floats are 120 bytes but a count of 10.
    int AddAccessor(const void* data, size_t bytes, int componentType, int type, size_t count, int target) {
        std::vector<unsigned char>& buffer = model.buffers[0].data;
        while (buffer.size() % 4) buffer.push_back(0);
        tinygltf::BufferView view;
        view.buffer = 0;
        // Read after the padding, so that the view starts on a multiple of four, as floats need.
        // Three short indices fill 6 bytes, so the next view starts 8 bytes on from theirs.
        view.byteOffset = buffer.size();
        view.byteLength = bytes;
        view.target = target;
        const auto* from = static_cast<const unsigned char*>(data);
        buffer.insert(buffer.end(), from, from + bytes);
        model.bufferViews.push_back(view);
        tinygltf::Accessor accessor;
        accessor.bufferView = int(model.bufferViews.size()) - 1;
        accessor.componentType = componentType;
        accessor.type = type;
        accessor.count = count;
        model.accessors.push_back(accessor);
        return int(model.accessors.size()) - 1;
    }

    // Each slot gets one material per file, made on first use and then shared by every mesh that
    // names the slot.
    int MaterialFor(const std::string& slot) {
        for (size_t k = 0; k < model.materials.size(); ++k) {
            if (model.materials[k].name == slot) return int(k);
        }
        // Inside this class plain Finish means the member function, so the struct needs its
        // namespace.
        const kerbside::Finish finish = FinishOf(described, slot);
        tinygltf::Material material;
        material.name = slot;
        material.pbrMetallicRoughness.baseColorFactor = {finish.color.r, finish.color.g, finish.color.b,
                                                         finish.color.a};
        material.pbrMetallicRoughness.roughnessFactor = finish.roughness;
        material.pbrMetallicRoughness.metallicFactor = finish.metallic;
        material.emissiveFactor = {finish.emission.r, finish.emission.g, finish.emission.b};
        // glTF's default mode ignores alpha, so without this the glass, at 0.8, would come out
        // solid.
        if (finish.color.a < 1) material.alphaMode = "BLEND";
        model.materials.push_back(std::move(material));
        return int(model.materials.size()) - 1;
    }

    // Held by reference, so the description must outlive the writer.
    const CarDescription& described;
    tinygltf::Model model;
};

// Indexed by axle, front first, then by side, left first. The wheels in CarModel are read with the
// same indices, and a side of 1 is passed to Hub as true, so the three must stay in step.
constexpr const char* WheelNames[2][2] = {{"WheelFL", "WheelFR"}, {"WheelRL", "WheelRR"}};

std::string WriteNear(const CarDescription& described, const CarFrame& frame, const CarModel& car) {
    GltfWriter writer(described);
    const int root = writer.AddNode(described.name, Vec3(0));
    writer.AddChild(root, writer.AddNode("Body", Vec3(0), writer.AddMesh("Body", car.body)));
    // The door's corners are measured from its hinge, so the node stands there. The hinge goes to
    // AddMesh as well, which needs it to line a livery up across door and body.
    writer.AddChild(root,
                    writer.AddNode("DoorLeft", car.hinges[0], writer.AddMesh("DoorLeft", car.doors[0], car.hinges[0])));
    writer.AddChild(
        root, writer.AddNode("DoorRight", car.hinges[1], writer.AddMesh("DoorRight", car.doors[1], car.hinges[1])));
    for (const int axle : {0, 1}) {
        for (const int side : {0, 1}) {
            const int wheel = writer.AddNode(WheelNames[axle][side], frame.Hub(axle == 0, side == 1));
            // The mesh hangs from RimMount rather than from the hub's node, so the rim can spin
            // without turning the hub's node with it.
            writer.AddChild(wheel, writer.AddNode("RimMount", Vec3(0),
                                                  writer.AddMesh(WheelNames[axle][side], car.wheels[axle][side])));
            writer.AddChild(root, wheel);
        }
    }
    for (const CarModel::Marker& marker : car.markers)
        writer.AddChild(root, writer.AddNode(marker.name, marker.position));
    return writer.Finish(root);
}

// Keeps the game's own axes: X is not mirrored here, unlike in the glTF nodes.
Node List3(Vec3 v) { return Node::List{v.x, v.y, v.z}; }

// Drops alpha, and clamps first so that each channel fits two digits. A channel of 0.5 becomes
// 127.5, rounds to 128 and is written as 80.
std::string Hex(Color c) {
    const auto byte = [](float v) { return static_cast<int>(std::lround(std::clamp(v, 0.f, 1.f) * 255)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(c.r), byte(c.g), byte(c.b));
}

// Gathers the numbers that go beside the models. The wheel positions are the same hubs WriteNear
// uses for its nodes, but unmirrored.
Node DataOf(const CarDescription& described, const CarFrame& frame, size_t nearTriangles, size_t farTriangles) {
    const CarSize& s = described.size;
    Node::Map wheels;
    for (const int axle : {0, 1}) {
        for (const int side : {0, 1})
            wheels.push_back({WheelNames[axle][side], List3(frame.Hub(axle == 0, side == 1))});
    }
    // The collider starts 5 cm above the sill and ends at the roof. With a ride height of 0.15 m
    // and a height of 1.45 m it spans 0.2 to 1.45 m, so it is 1.25 m tall and centred at 0.825 m.
    // Along the car it is centred between nose and tail, because the origin lies between the axles
    // and the overhangs may differ.
    const float colliderBottom = s.rideHeight + 0.05f;
    return Node::Map{
        {"name", described.name},
        {"displayName", described.displayName},
        {"category", described.category},
        {"body", described.bodyName},
        {"paint", Hex(described.paint)},
        {"size", Node::Map{{"length", s.length},
                           {"width", s.width},
                           {"height", s.height},
                           {"wheelbase", s.wheelbase},
                           {"track", s.track},
                           {"wheelRadius", s.wheelRadius},
                           {"rearWheelRadius", s.rearWheelRadius},
                           {"wheelWidth", s.wheelWidth},
                           {"rideHeight", s.rideHeight}}},
        {"wheels", std::move(wheels)},
        // A rule of thumb that puts a saloon's near 0.4 m and a bus's near 0.7 m.
        {"centreOfMassHeight", 0.1f + 0.2f * s.height},
        {"collider", Node::Map{{"centre", List3({0, (colliderBottom + s.height) / 2, (frame.noseZ + frame.tailZ) / 2})},
                               {"size", List3({s.width, s.height - colliderBottom, s.length})}}},
        {"triangles", Node::Map{{"near", nearTriangles}, {"far", farTriangles}}},
        {"files", Node::Map{{"far", "cars/" + described.name + "_far.glb"}}}};
}

}  // namespace

// Builds the car twice from one description, at full and at reduced detail, and writes each with
// its own GltfWriter, because indices and materials belong to a single file.
BakedCar BakeCar(const CarDescription& described) {
    const Detail near;
    // Fewer sections and wheel sides keep the far model light. Turning `small` off also drops the
    // spare wheel and exhaust pipes and halves the steps along each side of a bumper.
    const Detail far{.sideRows = 1,
                     .shoulderPoints = 1,
                     .baseSections = 10,
                     .archSections = 4,
                     .endSections = 2,
                     .glassSections = 8,
                     .wheelSides = 10,
                     .small = false};
    const CarFrame nearFrame(described, near), farFrame(described, far);
    const CarModel nearCar = MakeCarModel(nearFrame), farCar = MakeCarModel(farFrame);
    // Doors and wheels need no nodes of their own from afar, so the far file holds just the root
    // and one mesh node.
    const MeshBuilder farMesh = farCar.Merged(farFrame);

    BakedCar baked;
    baked.near = WriteNear(described, nearFrame, nearCar);
    GltfWriter farWriter(described);
    const int root = farWriter.AddNode(described.name, Vec3(0));
    farWriter.AddChild(root, farWriter.AddNode("Far", Vec3(0), farWriter.AddMesh("Far", farMesh)));
    baked.far = farWriter.Finish(root);
    // Hubs and collider come from the near frame, and the far count from the merged mesh, which is
    // the one written out.
    baked.data = DataOf(described, nearFrame, nearCar.TriangleCount(), farMesh.TriangleCount());
    return baked;
}

}  // namespace kerbside
