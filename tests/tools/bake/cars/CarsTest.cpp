/*
 * Checks baked cars in three ways. One test goes through the assets already baked for the game,
 * led by the record in .baked. Another bakes one body at three sets of sizes in memory and hands
 * model and data to ExpectWhole. The last runs a whole bakery in a temporary folder, with a broken
 * car beside a good one. ReadGlb and Tree turn glTF bytes into nodes that the checks can find by
 * name and measure.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>

#include <tiny_gltf.h>

#include "bake/Bakery.h"
#include "bake/cars/CarFile.h"
#include "bake/cars/Cars.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/host/Devices.h"
#include "engine/platform/TemporaryFolder.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

// Compared with the file stems of the baked descriptions, so renaming or dropping one of these
// cars fails the test.
const std::vector<std::string> SoldCars = {
    "ts_sed_007", "ts_spt_008", "hm_hbk_003", "ts_sed_005",  "vesk_con_003", "hm_hbk_001", "sq_hbk_001", "ts_spt_014",
    "ua_spt_002", "ts_con_019", "ts_spt_015", "hm_hbk_002",  "hm_911_007",   "ts_cup_003", "hm_spt_041", "ts_sed_002",
    "hm_sed_005", "ua_spt_001", "hm_suv_004", "ua_mus_001",  "hm_911_004",   "sq_suv_001", "hm_suv_013", "hm_spt_006",
    "hm_spt_035", "ts_suv_008", "hm_spt_021", "zor_suv_009", "hm_mus_008",   "ts_suv_002", "cg_suv_001", "ts_trk_003",
    "ts_suv_009", "hm_vin_003", "sq_suv_002", "ts_911_0024", "ts_suv_004",   "ts_trk_010", "ts_cup_002", "ts_trk_005",
    "hm_911_002", "hm_spt_034", "ts_mus_001", "ts_trk_004",  "hm_vin_001",   "hm_mus_001", "ts_txi_001", "hm_trk_002",
    "ts_sed_003", "ts_mus_011"};

// Slots the body mesh must have at least; further ones are allowed.
const std::vector<std::string> BodySlots = {"Paint",    "Glass",       "Trim",         "Chrome",  "LampFront",
                                            "LampRear", "BlinkerLeft", "BlinkerRight", "Interior"};
// Looked up among the direct children of the root, so a marker nested under the body counts as
// absent.
const std::vector<std::string> Markers = {"SpoilerAnchor", "LampFrontLeft", "LampFrontRight", "LampRearLeft",
                                          "LampRearRight", "SeatDriver",    "SeatPassenger"};
// The spelling matters: ExpectWhole takes the letter at index 5 for front or rear and the one at
// index 6 for left or right, so WheelRL is rear left.
const std::vector<std::string> WheelNames = {"WheelFL", "WheelFR", "WheelRL", "WheelRR"};

// A failed read is recorded with the library's own message but does not stop the caller, who gets
// the model as far as it was read.
tinygltf::Model ReadGlb(const std::string& bytes) {
    tinygltf::TinyGLTF reader;
    tinygltf::Model model;
    std::string error, warning;
    const bool read =
        reader.LoadBinaryFromMemory(&model, &error, &warning, reinterpret_cast<const unsigned char*>(bytes.data()),
                                    static_cast<unsigned>(bytes.size()));
    EXPECT_TRUE(read) << error;
    return model;
}

/// The model as the game sees it: nodes by name, with their translations in our space (glTF mirrors X).
struct Tree {
    // Held by reference, so the model must outlive the Tree.
    const tinygltf::Model& model;
    const tinygltf::Node& Root() const { return model.nodes.at(model.scenes.at(0).nodes.at(0)); }
    // Looks one level down, and the first child of that name wins. Null means there is none, so
    // callers test the result before they use it.
    const tinygltf::Node* Child(const tinygltf::Node& parent, const std::string& name) const {
        for (const int child : parent.children) {
            if (model.nodes[child].name == name) return &model.nodes[child];
        }
        return nullptr;
    }
    static Vec3 Position(const tinygltf::Node& node) {
        // glTF may leave the translation out, and the node then sits at its parent's origin.
        if (node.translation.size() != 3) return Vec3(0);
        return {-float(node.translation[0]), float(node.translation[1]), float(node.translation[2])};
    }
    // The node needs a mesh and each primitive a material: a missing one has index -1, on which
    // `at` throws.
    std::set<std::string> Slots(const tinygltf::Node& node) const {
        std::set<std::string> slots;
        for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives)
            slots.insert(model.materials.at(primitive.material).name);
        return slots;
    }
    // Sums the node and everything below it, three indices to a triangle. A mesh shared by several
    // nodes counts once for each, so one rim used by four wheels is counted four times.
    size_t Triangles(const tinygltf::Node& node) const {
        size_t count = 0;
        // Index -1 means a node without a mesh, which may still have children to count.
        if (node.mesh >= 0) {
            for (const tinygltf::Primitive& primitive : model.meshes[node.mesh].primitives)
                count += model.accessors.at(primitive.indices).count / 3;
        }
        for (const int child : node.children) count += Triangles(model.nodes[child]);
        return count;
    }
    /// The farthest any vertex of the node's mesh lies from its axle, which runs along X.
    float Reach(const tinygltf::Node& node) const {
        float reach = 0;
        for (const tinygltf::Primitive& primitive : model.meshes.at(node.mesh).primitives) {
            const tinygltf::Accessor& positions = model.accessors.at(primitive.attributes.at("POSITION"));
            const tinygltf::BufferView& view = model.bufferViews.at(positions.bufferView);
            // Reads the positions as tightly packed floats, three to a vertex, so the buffer view
            // must not interleave them with other attributes.
            const auto* p = reinterpret_cast<const float*>(model.buffers.at(view.buffer).data.data() + view.byteOffset +
                                                           positions.byteOffset);
            // X is left out because it runs along the axle: a vertex at (0.1, 0.3, 0.4) lies 0.5
            // from it.
            for (size_t i = 0; i < positions.count; ++i)
                reach = std::max(reach, std::hypot(p[3 * i + 1], p[3 * i + 2]));
        }
        return reach;
    }
};

Vec3 Vec3Of(const Node& list) {
    return {list.Items()[0].AsFloat(), list.Items()[1].AsFloat(), list.Items()[2].AsFloat()};
}

/// Checks what the game and the templates rely on in one baked car, against the data baked beside it.
void ExpectWhole(const std::string& name, const tinygltf::Model& model, const Node& data) {
    SCOPED_TRACE(name);
    const Tree tree{model};
    const tinygltf::Node& root = tree.Root();
    const tinygltf::Node* body = tree.Child(root, "Body");
    ASSERT_NE(body, nullptr);
    for (const std::string& slot : BodySlots) EXPECT_TRUE(tree.Slots(*body).contains(slot)) << slot;
    for (const tinygltf::Primitive& primitive : model.meshes.at(body->mesh).primitives)
        EXPECT_TRUE(primitive.attributes.contains("TEXCOORD_0")) << "a livery needs texture coordinates";
    for (const std::string door : {"DoorLeft", "DoorRight"}) {
        const tinygltf::Node* node = tree.Child(root, door);
        ASSERT_NE(node, nullptr) << door;
        EXPECT_TRUE(tree.Slots(*node).contains("Paint")) << door;
        // A car 1.8 wide needs its hinges more than 0.54 from the middle. The absolute value lets
        // one check serve both sides.
        EXPECT_GT(std::abs(Tree::Position(*node).x), data["size"]["width"].AsFloat() * 0.3f)
            << door << " hinges off the side";
    }
    for (const std::string& marker : Markers) EXPECT_NE(tree.Child(root, marker), nullptr) << marker;

    const float track = data["size"]["track"].AsFloat(), wheelbase = data["size"]["wheelbase"].AsFloat();
    for (const std::string& wheelName : WheelNames) {
        const tinygltf::Node* wheel = tree.Child(root, wheelName);
        ASSERT_NE(wheel, nullptr) << wheelName;
        const bool front = wheelName[5] == 'F', right = wheelName[6] == 'R';
        // The baked data must name the rear radius too, even where the description gives a single
        // wheelRadius.
        const float radius = data["size"][front ? "wheelRadius" : "rearWheelRadius"].AsFloat();
        const Vec3 hub = Tree::Position(*wheel);
        // Right is positive X: a track of 1.55 puts the right wheels at 0.775 and the left ones at
        // -0.775.
        EXPECT_NEAR(hub.x, (right ? 0.5f : -0.5f) * track, 1e-4f) << wheelName;
        // A hub as high as the wheel's radius makes the tyre touch the ground at height 0.
        EXPECT_NEAR(hub.y, radius, 1e-4f) << wheelName;
        EXPECT_NEAR(hub.z, (front ? 0.5f : -0.5f) * wheelbase, 1e-4f) << wheelName;
        // Compared exactly, unlike the lines above: the data has to hold the same floats as the
        // model.
        EXPECT_EQ(Vec3Of(data["wheels"][wheelName]), hub) << wheelName;
        ASSERT_FALSE(wheel->children.empty()) << wheelName;
        // The wheel node itself only marks the hub. The mesh checked here hangs on its first
        // child, which must be the RimMount.
        const tinygltf::Node& mount = model.nodes[wheel->children[0]];
        EXPECT_EQ(mount.name, "RimMount");
        ASSERT_GE(mount.mesh, 0);
        EXPECT_NEAR(tree.Reach(mount), radius, 0.005f) << wheelName << "'s tyre";
        EXPECT_TRUE(tree.Slots(mount).contains("Chrome") && tree.Slots(mount).contains("Tyre")) << wheelName;
    }
    const size_t triangles = tree.Triangles(root);
    EXPECT_GE(triangles, 2000u);
    EXPECT_LE(triangles, 6000u);
    // The shipped cars have no whole near model to count, so the test of the far models relies on
    // this number being right.
    EXPECT_EQ(data["triangles"]["near"].AsInt(), int(triangles));
}

TEST(CarsTest, EveryDescriptionBakesIntoAWholeCarWithinItsBudget) {
    // Nothing is baked here, so the shipped assets must be up to date before this test runs.
    const fs::path assets = ShippedAssets();
    const Result<Node> record = Json::Parse(*ReadFile(assets / ".baked"));
    ASSERT_TRUE(record);
    std::map<std::string, int> categories;
    std::set<std::string> bodies, names;
    for (const auto& [job, entry] : record->Members()) {
        // Body profiles are jobs under cars/ as well, but they are not cars and have no model of
        // their own to check.
        if (!job.starts_with("cars/") || job.starts_with("cars/bodies/")) continue;
        const std::string name = fs::path(job).stem();
        // A null entry in the record stands for a job that failed.
        ASSERT_FALSE(entry.IsNull()) << job << " failed to bake";
        const Result<Node> data = Json::Parse(*ReadFile(assets / "cars" / (name + ".json")));
        ASSERT_TRUE(data) << name;
        EXPECT_FALSE(fs::exists(assets / "cars" / (name + ".glb"))) << "the near model ships only in parts";
        EXPECT_FALSE((*data)["files"].Has("near")) << name;
        const tinygltf::Model far = ReadGlb(*ReadFile(assets / "cars" / (name + "_far.glb")));
        // The far model must have less than half the triangles of the near one: 4000 near allows
        // 1999 far.
        EXPECT_LT(Tree{far}.Triangles(Tree{far}.Root()) * 2, size_t((*data)["triangles"]["near"].AsInt())) << name;
        ++categories[(*data)["category"].AsString()];
        bodies.insert((*data)["body"].AsString());
        names.insert(name);
    }
    EXPECT_GE(names.size(), 60u);
    for (const std::string& sold : SoldCars) EXPECT_TRUE(names.contains(sold)) << sold;
    for (const std::string& category : CarCategories) EXPECT_GE(categories[category], 3) << category;
    // The loop above has put each known category into the map, if only with a count of 0. Equal
    // sizes therefore mean that no car has a category outside the list.
    EXPECT_EQ(categories.size(), CarCategories.size());
    EXPECT_GE(bodies.size(), 20u);
}

// The outlines run from 0 to 1 in their first number, so the same profile serves a car 3.9 long
// and one 11.5 long.
const char* const Profile = R"(
axle: 0.2
top: [[0, 0.4], [0.3, 0.6], [1, 0.6]]
bottom: [[0, 0.1], [0.1, 0], [1, 0.1]]
plan: [[0, 0.9], [0.5, 1], [1, 0.9]]
cabin: {screen: 0.3, roof: 0.45, roofEnd: 0.7, tail: 0.8}
)";

TEST(CarsTest, WheelsAndSizesFollowTheDescription) {
    // An ordinary car, one with the proportions of a bus, and one whose rear wheels are larger
    // than its front ones.
    struct Case {
        const char* size;
    } cases[] = {
        {"{length: 4.6, width: 1.8, height: 1.45, wheelbase: 2.7, track: 1.55, wheelRadius: 0.4, rideHeight: 0.15}"},
        {"{length: 11.5, width: 2.5, height: 3.1, wheelbase: 6, track: 2.1, wheelRadius: 0.5, rideHeight: 0.3}"},
        {"{length: 3.9, width: 1.8, height: 1.3, wheelbase: 2.6, track: 1.5, wheelRadius: 0.3, rearWheelRadius: 0.42, "
         "rideHeight: 0.15}"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.size);
        Node car = Node::Map{{"name", "Test"}, {"category", "SEDAN"}, {"body", "test"}};
        TemporaryFolder folder;
        ASSERT_TRUE(WriteFile(folder.Path() / "car.yaml", std::string("size: ") + c.size));
        // Serves only to read YAML from the folder. No job is planned or run, and BakeCar is
        // called directly below.
        Bakery reader(folder.Path(), folder.Path() / "out");
        car.Set("size", reader.ReadYaml("car.yaml")["size"]);
        ASSERT_TRUE(WriteFile(folder.Path() / "body.yaml", Profile));
        const BakedCar baked = BakeCar(ReadCarDescription("test_car", car, reader.ReadYaml("body.yaml")));
        ExpectWhole("test_car", ReadGlb(baked.near), baked.data);
        const Node& size = baked.data["size"];
        // The collider's size is in the order X, Y, Z, so item 0 is the width and item 2 the
        // length.
        const Node& collider = baked.data["collider"];
        EXPECT_NEAR(collider["size"].Items()[2].AsFloat(), size["length"].AsFloat(), 1e-4f);
        EXPECT_NEAR(collider["size"].Items()[0].AsFloat(), size["width"].AsFloat(), 1e-4f);
        // For the first case the centre of mass must lie between 0.15 and 0.725, above the
        // underside and below half the height.
        EXPECT_GT(baked.data["centreOfMassHeight"].AsFloat(), size["rideHeight"].AsFloat());
        EXPECT_LT(baked.data["centreOfMassHeight"].AsFloat(), size["height"].AsFloat() / 2);
    }
}

TEST(CarsTest, AMalformedDescriptionGivesOneErrorNamingTheFileAndTheFault) {
    // Gives one size and leaves the others out, yet must bake, as the last check of this test
    // shows. Several cases append a faulty line to it.
    const std::string good = "name: Fine\ncategory: SEDAN\nbody: test\npaint: \"#336699\"\nsize: {length: 4.4}\n";
    struct Case {
        // `text` is the whole of bad.yaml, and `fault` a part of the message it must give.
        std::string text;
        std::string fault;
    } cases[] = {
        {good + "colour: red\n", "colour is not a known key"},
        {"name: Fine\ncategory: LIMOUSINE\nbody: test\n", "category: LIMOUSINE is none of"},
        {"name: Fine\ncategory: SEDAN\nbody: blimp\n", "no profile cars/bodies/blimp.yaml"},
        {"name: Fine\ncategory: SEDAN\nbody: test\nsize: {length: 4, wheelbase: 9}\n",
         "size: wheelbase: 9 lies outside"},
        {good + "trim: {grille: huge}\n", "trim: grille: huge is none of"},
        {"name: Fine\ncategory: SEDAN\nbody: test\nsize: {length: 3, wheelbase: 2.5}\n", "behind the tail"},
        {good + "paint: [1, 2\n", "line"},
        {"name: Fine\ncategory: SEDAN\n", "body"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        TemporaryFolder folder;
        fs::create_directories(folder.Path() / "content/cars/bodies");
        ASSERT_TRUE(WriteFile(folder.Path() / "content/cars/bodies/test.yaml", Profile));
        ASSERT_TRUE(WriteFile(folder.Path() / "content/cars/good.yaml", good));
        ASSERT_TRUE(WriteFile(folder.Path() / "content/cars/bad.yaml", c.text));
        Bakery bakery(folder.Path() / "content", folder.Path() / "assets");
        // Planning comes first: PlanCars gives the bakery its car jobs, and Run carries them out
        // and returns their errors.
        PlanCars(bakery);
        const std::vector<std::string> errors = bakery.Run("test");
        // Exactly one error, so a fault is neither reported twice nor passed on to the good car.
        ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
        EXPECT_THAT(errors[0], testing::StartsWith("cars/bad.yaml: "));
        EXPECT_THAT(errors[0], testing::HasSubstr(c.fault));
        // One broken description must not keep its neighbour from being baked.
        EXPECT_TRUE(fs::exists(folder.Path() / "assets/cars/good_far.glb"));
    }
}

}  // namespace
}  // namespace kerbside
