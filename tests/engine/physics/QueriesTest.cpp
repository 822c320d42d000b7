/*
 * Checks ray casts, sphere casts and overlap queries against scenes built from YAML text. No test
 * here takes a physics step: the queries must see colliders as soon as they are built or moved.
 * The cast table runs single-hit queries along one row of boxes, varying radius, reach, layers and
 * triggers. The list tests check order and completeness of the queries with many results, and how
 * spheres meet the triangles of a mesh.
 */
#include <cmath>
#include <optional>

#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Along +Z: a trigger at 2, then boxes on layers 0, 1 and 2 at 5, 10 and 15 (each a metre deep), the last one on a
/// body, as a child of it.
constexpr std::string_view Row = R"(
- name: Gate
  position: [0, 0, 2]
  BoxCollider: {size: [1, 1, 1], trigger: true}
- name: Near
  position: [0, 0, 5]
  BoxCollider: {size: [1, 1, 1]}
- name: Middle
  position: [0, 0, 10]
  layer: 1
  BoxCollider: {size: [1, 1, 1]}
- name: Cart
  position: [0, 0, 15]
  layer: 2
  Rigidbody: {kinematic: true}
  children:
    - {name: Far, layer: 2, BoxCollider: {size: [1, 1, 1]}}
)";

struct Cast {
    std::string_view what;
    Ray ray;
    // Also chooses the query: above 0 the row runs SphereCast, otherwise Raycast.
    float radius;  ///< 0 for a ray
    float maxDistance;
    LayerMask layers;
    QueryTriggers triggers;
    std::string_view hit;  ///< empty for none
    // How far the ray's origin, or the sphere's centre, travels before the touch. Not looked at
    // when no hit is expected.
    float distance;
};

class QueriesTest : public SceneTest, public testing::WithParamInterface<Cast> {};

void PrintTo(const Cast& cast, std::ostream* out) { *out << cast.what; }

// The direction has length 1, so distances along it are plain z coordinates.
constexpr Ray AlongZ{{0, 0, 0}, {0, 0, 1}};
constexpr LayerMask Layer1 = LayerMask::Only(1);
constexpr LayerMask Layers12 = LayerMask::Only(1) | LayerMask::Only(2);

TEST_P(QueriesTest, FindTheNearestWantedCollider) {
    const Cast& cast = GetParam();
    Build(Row);
    const std::optional<RaycastHit> hit =
        cast.radius > 0 ? Physics::SphereCast(cast.ray, cast.radius, cast.maxDistance, cast.layers, cast.triggers)
                        : Physics::Raycast(cast.ray, cast.maxDistance, cast.layers, cast.triggers);
    if (cast.hit.empty()) {
        // The streamed name is evaluated only if the expectation fails, that is, when there is a
        // hit, so an empty optional is not dereferenced.
        EXPECT_FALSE(hit) << hit->collider->Name();
        return;
    }
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider->Name(), cast.hit);
    EXPECT_NEAR(hit->distance, cast.distance, 0.03);
    // A ray along the row strikes a box's near face squarely, so its normal is -Z. A sphere may
    // graze an edge instead, where the normal slants, so spheres are left out.
    if (cast.radius == 0) {
        EXPECT_NEAR(hit->normal.z, -1, 1e-3);
    }
}

// Each box reaches 0.5 either side of its centre, so a ray meets Near, at 5, after 4.5, and a
// sphere of 0.2 meets Far, at 15, after 14.3. The ray that is too short stops at 9, before
// Middle's face at 9.5. The one that starts at 10 is inside Middle, passes it over and meets Far's
// face at 14.5 after 4.5.
INSTANTIATE_TEST_SUITE_P(Casts, QueriesTest,
                         testing::Values(Cast{"a ray counts triggers unless told", AlongZ, 0, Physics::Unlimited,
                                              LayerMask::All(), QueryTriggers::Hit, "Gate", 1.5f},
                                         Cast{"a ray that ignores triggers", AlongZ, 0, Physics::Unlimited,
                                              LayerMask::All(), QueryTriggers::Ignore, "Near", 4.5f},
                                         Cast{"a ray masked to one layer", AlongZ, 0, Physics::Unlimited, Layer1,
                                              QueryTriggers::Hit, "Middle", 9.5f},
                                         Cast{"a ray masked to a body's layer", AlongZ, 0, Physics::Unlimited,
                                              LayerMask::Only(2), QueryTriggers::Hit, "Far", 14.5f},
                                         Cast{"a ray too short", AlongZ, 0, 9, Layer1, QueryTriggers::Hit, "", 0},
                                         Cast{"a ray from inside a box leaves it unseen", Ray{{0, 0, 10}, {0, 0, 1}}, 0,
                                              Physics::Unlimited, Layers12, QueryTriggers::Hit, "Far", 4.5f},
                                         Cast{"a ray beside the row", Ray{{0.8f, 0, 0}, {0, 0, 1}}, 0,
                                              Physics::Unlimited, LayerMask::All(), QueryTriggers::Hit, "", 0},
                                         // 0.3 beside the edge, a sphere of 0.4 meets it sqrt(0.4^2 - 0.3^2) early.
                                         Cast{"a sphere beside the row grazes an edge", Ray{{0.8f, 0, 0}, {0, 0, 1}},
                                              0.4f, Physics::Unlimited, Layer1, QueryTriggers::Hit, "Middle", 9.2354f},
                                         Cast{"a sphere grazes a trigger's edge", Ray{{0.8f, 0, 0}, {0, 0, 1}}, 0.4f,
                                              Physics::Unlimited, LayerMask::All(), QueryTriggers::Hit, "Gate",
                                              1.2354f},
                                         Cast{"a sphere masked to a body's layer", AlongZ, 0.2f, Physics::Unlimited,
                                              LayerMask::Only(2), QueryTriggers::Ignore, "Far", 14.3f}),
                         [](const testing::TestParamInfo<Cast>& info) {
                             std::string name;
                             // Punctuation and spaces all turn into underscores, so two rows must
                             // differ in more than those or their test names would clash.
                             for (const char c : info.param.what)
                                 name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                             return name;
                         });

class QueryListsTest : public SceneTest {};

// Keeps the order of the hits, because nearest first is part of what the tests check.
std::vector<std::string> Names(const std::vector<RaycastHit>& hits) {
    std::vector<std::string> names;
    for (const RaycastHit& hit : hits) names.push_back(hit.collider->Name());
    return names;
}

// Overlap results are compared without regard to order, so the names are sorted. Expected lists
// must therefore be alphabetical, with "Far" before "Middle" although it lies further along.
std::vector<std::string> Names(std::vector<Ref<Collider>> colliders) {
    std::vector<std::string> names;
    for (const Ref<Collider>& collider : colliders) names.push_back(collider->Name());
    std::sort(names.begin(), names.end());
    return names;
}

TEST_F(QueryListsTest, CastAllListsEveryWantedColliderNearestFirst) {
    Build(Row);
    using testing::ElementsAre;
    EXPECT_THAT(Names(Physics::RaycastAll(AlongZ)), ElementsAre("Gate", "Near", "Middle", "Far"));
    // A reach of 12 ends between Middle's face at 9.5 and Far's at 14.5.
    EXPECT_THAT(Names(Physics::RaycastAll(AlongZ, 12, LayerMask::All(), QueryTriggers::Ignore)),
                ElementsAre("Near", "Middle"));
    EXPECT_THAT(Names(Physics::SphereCastAll({{0.8f, 0, 0}, {0, 0, 1}}, 0.4f, Physics::Unlimited, Layers12)),
                ElementsAre("Middle", "Far"));
    const std::vector<RaycastHit> hits = Physics::RaycastAll(AlongZ, Physics::Unlimited, LayerMask::Only(2));
    ASSERT_EQ(hits.size(), 1u);
    // The collider hit is the child Far, while the body reported is that of its parent.
    EXPECT_EQ(hits.front().rigidbody.Get(), &The<Rigidbody>("Cart"));
}

// A sphere that sets out reaching into a mesh (the road under a camera) does not report it, but still meets the
// meshes ahead of it, even one that it starts just short of.
TEST_F(QueryListsTest, ASphereCastPassesOverTheMeshItStartsInAndMeetsThoseAhead) {
    Build(R"(
- name: Floor
  MeshCollider: {vertices: [[-20, 0, -20], [-20, 0, 20], [20, 0, 20], [20, 0, -20]], indices: [0, 1, 2, 0, 2, 3]}
- name: Kerb
  MeshCollider: {vertices: [[-2, -1, 2], [-2, 0.2, 2], [2, 0.2, 2], [2, -1, 2]], indices: [0, 1, 2, 0, 2, 3]}
- name: Wall
  MeshCollider: {vertices: [[-5, -1, 6], [-5, 5, 6], [5, 5, 6], [5, -1, 6]], indices: [0, 1, 2, 0, 2, 3]}
)");
    // The sphere reaches down to y = -1, through the floor at 0, so the floor is left out. The
    // kerb's top edge is sqrt(0.8^2 + 2^2), about 2.15, from the starting centre: just outside the
    // radius of 2, so the kerb must be reported.
    const std::vector<RaycastHit> hits = Physics::SphereCastAll({{0, 1, 0}, {0, 0, 1}}, 2, 10);
    EXPECT_THAT(Names(hits), testing::ElementsAre("Kerb", "Wall"));
    // Stops the test here if the count is wrong, before the elements are indexed.
    ASSERT_EQ(hits.size(), 2u);
    // The kerb's top edge, 0.8 below the centre, is met once 2 - sqrt(2^2 - 0.8^2) along.
    EXPECT_NEAR(hits[0].distance, 0.167f, 0.02f);
    // The wall stands at z = 6 and is met on its face, one radius of 2 early.
    EXPECT_NEAR(hits[1].distance, 4, 0.02f);
}

// A sphere meets a mesh's triangle on its face, on an edge or on a corner, from either side, wherever it first
// comes within its radius; one that passes a corner by more than its radius meets nothing.
TEST_F(QueryListsTest, ASphereCastMeetsATriangleWhereItFirstTouches) {
    // The triangle lies in the plane z = 10 with its right angle at the origin of x and y. The
    // sphere's radius is 1, so a straight run to the face takes 9. At y = -0.6 it meets the lower
    // edge sqrt(1 - 0.6^2) = 0.8 early, after 9.2. At (-0.3, -0.4) the corner is 0.5 to the side
    // and is met sqrt(0.75) early. At (-0.8, -0.8) the corner is 1.13 away, more than the radius.
    Build(R"(
- name: Pane
  MeshCollider: {vertices: [[0, 0, 10], [4, 0, 10], [0, 4, 10]], indices: [0, 1, 2]}
)");
    struct Sweep {
        std::string_view what;
        Ray ray;
        std::optional<float> distance;
        // Of unit length, from the point touched towards the sphere's centre, so it flips with the
        // side approached. Unused for a miss.
        Vec3 normal;
    };
    const Sweep sweeps[] = {
        {"the face", {{1, 1, 0}, {0, 0, 1}}, 9, {0, 0, -1}},
        {"the face from behind", {{1, 1, 20}, {0, 0, -1}}, 9, {0, 0, 1}},
        {"an edge", {{2, -0.6f, 0}, {0, 0, 1}}, 9.2f, {0, -0.6f, -0.8f}},
        {"a corner", {{-0.3f, -0.4f, 0}, {0, 0, 1}}, 10 - std::sqrt(0.75f), {-0.3f, -0.4f, -std::sqrt(0.75f)}},
        {"the face, slanting", {{1, 1, 0}, Normalized(Vec3(0.1f, 0, 1))}, 9 * Length(Vec3(0.1f, 0, 1)), {0, 0, -1}},
        {"past a corner", {{-0.8f, -0.8f, 0}, {0, 0, 1}}, std::nullopt, {}},
        {"away from the face", {{1, 1, 12}, {0, 0, 1}}, std::nullopt, {}},
    };
    for (const Sweep& sweep : sweeps) {
        SCOPED_TRACE(sweep.what);
        const std::optional<RaycastHit> hit = Physics::SphereCast(sweep.ray, 1, 20);
        // Ends the test on a disagreement, so that below both the hit and the expected distance
        // are present or the sweep is skipped.
        ASSERT_EQ(hit.has_value(), sweep.distance.has_value());
        if (!hit) continue;
        EXPECT_NEAR(hit->distance, *sweep.distance, 1e-3f);
        // The length of the difference checks all three components at once.
        EXPECT_NEAR(Distance(hit->normal, sweep.normal), 0, 1e-3f);
    }
}

TEST_F(QueryListsTest, OverlapsFindWhatTouchesTheVolume) {
    Build(Row);
    using testing::ElementsAre;
    // The sphere spans z from 2.4 to 4.6 and just reaches Gate's far face at 2.5 and Near's front
    // face at 4.5. With a radius of 0.9 it spans 2.6 to 4.4 and falls short of both.
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3.5f}, 1.1f)), ElementsAre("Gate", "Near"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3.5f}, 1.1f, LayerMask::All(), QueryTriggers::Ignore)),
                ElementsAre("Near"));
    EXPECT_THAT(Names(Physics::OverlapSphere({0, 0, 3.5f}, 0.9f)), ElementsAre());
    // The second argument holds half sizes: the box runs from 10.4 to 14.6, a tenth into Middle,
    // which ends at 10.5, and into Far, which begins at 14.5.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 12.5f}, {0.2f, 0.2f, 2.1f})), ElementsAre("Far", "Middle"));
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 12.5f}, {0.2f, 0.2f, 2.1f}, {}, LayerMask::Only(2))),
                ElementsAre("Far"));
    // Turned a quarter about Y, the long box lies across the row and touches nothing.
    EXPECT_THAT(Names(Physics::OverlapBox({0, 0, 12.5f}, {0.2f, 0.2f, 2.1f}, AngleAxis(90, Axis::Up))), ElementsAre());
}

TEST_F(QueryListsTest, QueriesSeeAStaticColliderWhereItWasMoved) {
    Build(Row);
    // Near has no Rigidbody, and no step follows the move, so the query itself has to find it in
    // its new place: its face is now at 3 - 0.5 = 2.5.
    Named("Near").SetPosition({0, 0, 3});
    const std::optional<RaycastHit> hit =
        Physics::Raycast(AlongZ, Physics::Unlimited, LayerMask::All(), QueryTriggers::Ignore);
    ASSERT_TRUE(hit);
    EXPECT_NEAR(hit->distance, 2.5f, 1e-3);
    EXPECT_NEAR(hit->point.z, 2.5f, 1e-3);
}

}  // namespace
}  // namespace kerbside
