/*
 * Checks a mesh from its glTF bytes to its buffers in GL: decoding, refusing broken input, packing
 * by the bake, building in code, and reading back after a draw. House makes one small binary file
 * that the decoding tests share. Unpack cuts it into JSON and buffer, and Repacked joins those
 * again as text once a test has edited the JSON. The drawing test needs no file: it compares two
 * equal strips made in memory, one drawn and one not.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>

#include "bake/Art.h"
#include "bake/Yaml.h"
#include "engine/core/Base64.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/platform/TemporaryFolder.h"
#include "engine/platform/Window.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/Shader.h"
#include "engine/render/gl/RenderTarget.h"

namespace kerbside {
namespace {

// The walls are 4 by 3 by 6 around (1, 1.5, 0), so they span x -1 to 3, y 0 to 3 and z -3 to 3,
// and the roof goes on from y 3 to 4. The bounds that the tests expect follow from these numbers.
std::string House() {
    return MeshFromShapes(
        *ParseYaml("parts: {Walls: [{box: [4, 3, 6], at: [1, 1.5, 0]}], Roof: [{roof: [4, 1, 6], at: [1, 3, 0]}]}"));
}

TEST(MeshTest, ReadsABinaryFileIntoNamedSlotsInOurSpace) {
    const Result<Asset<Mesh>> mesh = Mesh::Decode(House());
    ASSERT_TRUE(mesh) << mesh.Error();
    const Mesh& house = **mesh;
    ASSERT_EQ(house.PartCount(), 2u);
    EXPECT_LT(house.SlotNamed("Roof"), 2u);
    // A box has 6 faces of 2 triangles, and 6 * 2 * 3 is 36.
    EXPECT_EQ(house.Indices(house.SlotNamed("Walls")).size(), 36u);
    EXPECT_EQ(house.LocalBounds().min, Vec3(-1, 0, -3));
    EXPECT_EQ(house.LocalBounds().max, Vec3(3, 4, 3));
    // The file's space is mirrored on the way in; triangles still turn clockwise seen from where they face.
    for (size_t part = 0; part < house.PartCount(); ++part) {
        const Mesh::Part& indices = house.Indices(part);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vertex &a = house.Vertices()[indices[i]], &b = house.Vertices()[indices[i + 1]],
                         &c = house.Vertices()[indices[i + 2]];
            EXPECT_GT(Dot(Cross(b.position - a.position, c.position - a.position), a.normal), 0);
        }
    }
}

TEST(MeshTest, RefusesDamagedAndHostileFiles) {
    const std::string good = House();
    const std::string outside =
        R"({"asset": {"version": "2.0"}, "buffers": [{"uri": "/etc/hostname", "byteLength": 4}],
            "bufferViews": [{"buffer": 0, "byteLength": 4}],
            "accessors": [{"bufferView": 0, "componentType": 5126, "count": 1, "type": "VEC3"}],
            "meshes": [{"primitives": [{"attributes": {"POSITION": 0}}]}], "nodes": [{"mesh": 0}]})";
    std::string overlong = outside;
    // 39 is the length of the text replaced, from the quote before uri to the digit 4. The new
    // buffer holds the three bytes of AAAA but claims four thousand million, so the claim has to
    // be checked against the data.
    overlong.replace(overlong.find(R"("uri": "/etc/hostname", "byteLength": 4)"), 39,
                     R"("uri": "data:application/octet-stream;base64,AAAA", "byteLength": 4000000000)");
    // Thirty levels of nodes that each name the next eight times over.
    std::string branching = R"({"asset": {"version": "2.0"}, "nodes": [)";
    // Node 0 names node 1 eight times, and so on down to node 30, which makes 8^30 paths out of 31
    // nodes. A reader that walked each path would not come back.
    for (int level = 1; level <= 30; ++level)
        branching += fmt::format(R"({{"children": [{0},{0},{0},{0},{0},{0},{0},{0}]}},)", level);
    branching += R"({}]})";
    const std::string cases[] = {
        good.substr(0, good.size() / 2), good.substr(0, 40), "glTF", "{", outside, overlong, branching};
    for (const std::string& bytes : cases) EXPECT_FALSE(Mesh::Decode(bytes)) << bytes.substr(0, 60);
}

/// Splits a binary file into the text form with its buffer in a file beside it, as modelling programs write it.
std::pair<std::string, std::string> Unpack(const std::string& glb, const std::string& bufferName) {
    // A binary glTF opens with a 12 byte header, then a chunk header of 4 bytes length and 4 bytes
    // type, so the JSON starts at 20. The buffer follows it after the next 8 byte chunk header.
    uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, glb.data() + 12, 4);
    Node gltf = *Json::Parse(glb.substr(20, jsonLength));
    gltf.Edit("buffers").EditItems()[0].Set("uri", bufferName);
    return {Json::Write(gltf), glb.substr(20 + jsonLength + 8)};
}

TEST(MeshTest, TheBakePacksATextFileAndItsBufferIntoOneThatReadsTheSame) {
    const TemporaryFolder content, assets;
    const auto [text, buffer] = Unpack(House(), "House.bin");
    ASSERT_TRUE(WriteFile(content.Path() / "art/House.gltf", text));
    ASSERT_TRUE(WriteFile(content.Path() / "art/House.bin", buffer));
    // This buffer lies two folders up. It must give the one error of the run and not keep House
    // from being packed.
    ASSERT_TRUE(
        WriteFile(content.Path() / "art/Stray.gltf",
                  R"({"asset": {"version": "2.0"}, "buffers": [{"uri": "../../secret.bin", "byteLength": 4}]})"));
    Bakery bakery(content.Path(), assets.Path());
    PlanArt(bakery);
    const std::vector<std::string> errors = bakery.Run("test");
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_THAT(errors[0], testing::HasSubstr("outside its folder"));

    const Result<Asset<Mesh>> packed = Mesh::Decode(*ReadFile(assets.Path() / "art/House.glb"));
    ASSERT_TRUE(packed) << packed.Error();
    const Asset<Mesh> original = *Mesh::Decode(House());
    EXPECT_EQ((*packed)->LocalBounds().max, original->LocalBounds().max);
    EXPECT_EQ((*packed)->TriangleCount(), original->TriangleCount());
    EXPECT_LT((*packed)->SlotNamed("Roof"), 2u);
}

/// The file in text form with its buffer inside; `edit` changes the glTF before it is written.
std::string Repacked(const std::string& glb, const std::function<void(Node&)>& edit) {
    const auto [text, buffer] = Unpack(glb, "");
    Node gltf = *Json::Parse(text);
    const auto* bytes = reinterpret_cast<const uint8_t*>(buffer.data());
    gltf.Edit("buffers").EditItems()[0].Set(
        "uri", "data:application/octet-stream;base64," + EncodeBase64({bytes, buffer.size()}));
    // The edit comes last, so it sees the glTF complete with its buffer.
    edit(gltf);
    return Json::Write(gltf);
}

TEST(MeshTest, PartsThatShareTheirCornersReadThemOnceForEachPlaceTheMeshStands) {
    // The bake writes one list of corners that every material's part indexes.
    const std::string house = House();
    const Asset<Mesh> once = *Mesh::Decode(house);
    uint32_t jsonLength = 0;
    std::memcpy(&jsonLength, house.data() + 12, 4);
    const Node gltf = *Json::Parse(house.substr(20, jsonLength));
    const size_t corners = static_cast<size_t>(gltf["accessors"].Items()[0]["count"].AsInt());
    // Both parts index the list, so reading it once for each part would give twice this count.
    EXPECT_EQ(once->VertexCount(), corners);

    // A second node with the same mesh, 10 m along, is a second set of corners, and its triangles are its own.
    const Result<Asset<Mesh>> twice = Mesh::Decode(Repacked(house, [](Node& file) {
        file.Set("nodes",
                 *Json::Parse(R"([{"children": [1, 2]}, {"mesh": 0}, {"mesh": 0, "translation": [0, 0, 10]}])"));
        file.Edit("scenes").EditItems()[0].Set("nodes", *Json::Parse("[0]"));
    }));
    ASSERT_TRUE(twice) << twice.Error();
    const Mesh& pair = **twice;
    EXPECT_EQ(pair.VertexCount(), 2 * corners);
    EXPECT_EQ(pair.LocalBounds().max, Vec3(3, 4, 13));
    for (size_t part = 0; part < pair.PartCount(); ++part) {
        const Mesh::Part& indices = pair.Indices(part);
        const Mesh::Part& single = once->Indices(once->SlotNamed(pair.SlotName(part)));
        ASSERT_EQ(indices.size(), 2 * single.size());
        // The first half of the indices belongs to the node that stays and the second half to the
        // moved one, in the same order.
        for (size_t i = 0; i < single.size(); ++i) {
            const Vec3 first = pair.Vertices()[indices[i]].position;
            const Vec3 moved = pair.Vertices()[indices[single.size() + i]].position;
            EXPECT_EQ(first, once->Vertices()[single[i]].position);
            EXPECT_EQ(moved - first, Vec3(0, 0, 10)) << "part " << part << " index " << i;
        }
    }
}

TEST(MeshTest, BuildsSolidsFacingOutwards) {
    MeshBuilder builder;
    builder.Slot("Body").Box({2, 2, 2}).Slot("Wheel").Cylinder(0.5f, 0.2f, 8);
    const Asset<Mesh> mesh = builder.Build();
    ASSERT_EQ(mesh->PartCount(), 2u);
    for (size_t part = 0; part < mesh->PartCount(); ++part) {
        const Mesh::Part& indices = mesh->Indices(part);
        for (size_t i = 0; i < indices.size(); i += 3) {
            const Vec3 a = mesh->Vertices()[indices[i]].position, b = mesh->Vertices()[indices[i + 1]].position,
                       c = mesh->Vertices()[indices[i + 2]].position;
            // Both solids are convex, so seen from a point inside, a triangle's middle lies on the
            // side its outward normal points to. The cylinder's inner point is at half its 0.2
            // height, as it stands on y 0.
            const Vec3 middle = (a + b + c) / 3.f;
            const Vec3 solidCentre = part == 0 ? Vec3(0) : Vec3(0, 0.1f, 0);
            EXPECT_GT(Dot(Cross(b - a, c - a), middle - solidCentre), 0) << "part " << part << " triangle " << i / 3;
        }
    }
}

/// A strip of quads with `corners` corners in two parts, each corner with its own normal, uv and colour.
Mesh Strip(size_t corners) {
    std::vector<Vertex> vertices(corners);
    for (size_t i = 0; i < corners; ++i) {
        const float at = static_cast<float>(i);
        // Position, normal and uv change with the corner's number and the colour holds its low 16
        // bits, so corners swapped on the way through GL show up.
        vertices[i] = {.position = {at, float(i % 2), 0},
                       .normal = Normalized(Vec3(1, at, 2)),
                       .uv = {at / 7, 1 - at},
                       .color = glm::u8vec4(i % 256, i / 256 % 256, 7, 255)};
    }
    std::vector<Mesh::Part> parts(2);
    // Each quad takes corners i to i + 3 and shares two with the next. With 6 corners there are
    // quads at 0 and 2, one for each part, so neither part is empty.
    for (uint32_t i = 0; i + 3 < corners; i += 2) {
        Mesh::Part& part = parts[i / 2 % 2];
        part.insert(part.end(), {i, i + 1, i + 2, i + 2, i + 1, i + 3});
    }
    return Mesh(std::move(vertices), std::move(parts));
}

TEST(MeshTest, OnceDrawnItLeavesItsCopyToGlAndReadsTheSameBack) {
    // The window brings the GL context, so it is made before the target and the shader and
    // destroyed after them.
    const Window window({.headless = true});
    const RenderTarget target({4, 4});
    const Shader shader("layout(location = 0) in vec3 position; void main() { gl_Position = vec4(position, 1); }",
                        "out vec4 color; void main() { color = vec4(1); }");
    // Up to 65536 corners, GL keeps two bytes an index.
    for (const size_t corners : {size_t{6}, size_t{65536}, size_t{70000}}) {
        const Mesh expected = Strip(corners);
        const Mesh mesh = Strip(corners);
        shader.Use();
        mesh.Draw(1);
        // Drawing one part gives up the copy of the whole mesh. This is asked before Vertices(),
        // which fetches the copy again.
        EXPECT_FALSE(mesh.HoldsCopy()) << corners;
        EXPECT_EQ(mesh.IndexCount(1), expected.Indices(1).size());
        EXPECT_EQ(mesh.TriangleCount(), expected.TriangleCount());
        ASSERT_EQ(mesh.Vertices().size(), corners);
        EXPECT_TRUE(mesh.HoldsCopy());
        EXPECT_EQ(std::memcmp(mesh.Vertices().data(), expected.Vertices().data(), corners * sizeof(Vertex)), 0);
        EXPECT_EQ(mesh.Parts(), expected.Parts()) << corners;
    }
}

}  // namespace
}  // namespace kerbside
