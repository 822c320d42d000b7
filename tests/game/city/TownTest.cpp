#include <gtest/gtest.h>

#include <fmt/format.h>

#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Layers.h"
#include "engine/scene/Stage.h"
#include "game/city/CityRoutes.h"
#include "game/city/LaneGraph.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

const char* const Districts[] = {"Downtown", "Homes", "Industry", "Highway"};

/// Every map part loaded at once, as free drive will have them.
class TownTest : public SceneTest {
protected:
    TownTest() {
        Scenes::Load("Roadsign_City_Common");
        for (const char* part : {"City_Homes", "City_Industry", "City_Highway"}) Scenes::Load(part, LoadMode::Additive);
        engine->GetStage().RunLoads();
    }

    static std::string GroundUnder(Vec3 point) {
        for (const RaycastHit& hit :
             Physics::RaycastAll({point + Vec3(0, 5, 0), -Axis::Up}, 20, LayerMask::All(), QueryTriggers::Ignore)) {
            if (!hit.rigidbody && !hit.collider->Owner().Name().starts_with("Parked car"))
                return hit.collider->Owner().Tag();
        }
        return "";
    }
};

// The districts are map parts of one network: from each of downtown's junctions the road runs on unbroken, over the
// seam, to the next district's first junction.
TEST_F(TownTest, TheRoadRunsOnFromDowntownIntoEachMapPart) {
    const struct {
        const char* part;
        Vec3 from, to;
    } ways[] = {
        {"homes", {1.7f, 0, 220}, {1.7f, 0, 330}},
        {"industry", {-1.8f, 0, -220}, {-1.8f, 0, -300}},
        {"highway", {236, 0, -1.8f}, {320, 0, -1.8f}},
    };
    for (const auto& [part, from, to] : ways) {
        for (float t = 0; t <= 1; t += 0.01f) {
            const Vec3 at = glm::mix(from, to, t);
            ASSERT_EQ(GroundUnder(at), "Street") << part << " at " << at.x << ", " << at.z;
        }
    }
}

// The ground under every lane of every district is road; a drawbridge's span is road too while it is down.
TEST_F(TownTest, EveryLaneOfEveryDistrictLiesOnTheRoad) {
    for (const char* district : Districts) {
        const auto graph = LaneGraph::Load(fmt::format("city/{}/Lanes", district));
        ASSERT_TRUE(graph);
        for (const CityLane& lane : graph->Lanes()) {
            if (lane.kind == "parking") continue;
            for (float s = 0; s <= lane.path.Length(); s += 3)
                ASSERT_EQ(GroundUnder(lane.path.PointAt(s)), "Street")
                    << district << " " << lane.id << " at " << s << " m";
        }
    }
}

// A plain body steered along each route of the new districts stays on the road: over the bridge, the drawbridge's
// span and the level crossing, round the homes' roundabout and through the weigh station.
TEST_F(TownTest, APlainBodyDrivesEachRouteOfTheNewDistrictsOnTheRoad) {
    int driven = 0;
    for (const char* district : {"Homes", "Industry", "Highway"}) {
        for (const CityRoute& route : CityRoute::Load(fmt::format("city/{}/Routes", district))) {
            SCOPED_TRACE(fmt::format("{} {}", district, route.name));
            Object& car = Object::Create("Car");
            car.SetPosition(route.path.PointAt(0) + Vec3(0, 0.6f, 0));
            Rigidbody& body = car.Add<Rigidbody>();
            body.SetMass(1200);
            body.SetConstraints(Freeze::Rotation);
            car.Add<BoxCollider>().SetSize({1.8f, 1.2f, 1.8f});
            constexpr float Speed = 12;  // metres a second
            float along = 0;
            for (int frames = 0; along < route.path.Length() - 3 && frames < 8000; ++frames) {
                Vec3 heading = route.path.PointAt(along + 3) - car.Position();
                heading.y = 0;
                const Vec3 velocity = glm::normalize(heading) * Speed;
                body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
                Step();
                along = std::max(along, route.path.Nearest(car.Position()).along);
                ASSERT_EQ(GroundUnder(car.Position()), "Street")
                    << "left the road " << along << " m along, at " << car.Position().x << ", " << car.Position().z;
            }
            EXPECT_GE(along, route.path.Length() - 3);
            car.Destroy();
            Step();
            ++driven;
        }
    }
    EXPECT_EQ(driven, 3);
}

// One land lies under every map part: level under the streets, sunk under the river, raised into a hill over the
// tunnel while its bore stays open, and still there at the edge of the world.
TEST_F(TownTest, OneLandLiesUnderTheTownWithARiverAndAHillOverTheTunnel) {
    const auto firstHit = [](Vec3 from, float down = 60) -> std::pair<std::string, float> {
        for (const RaycastHit& hit :
             Physics::RaycastAll({from, -Axis::Up}, down, LayerMask::All(), QueryTriggers::Ignore))
            return {hit.collider->Owner().Tag(), hit.point.y};
        return {"", 0};
    };
    const struct {
        const char* where;
        Vec3 from;
        const char* tag;
        float low, high;  // metres, where the first surface below lies
    } cases[] = {
        {"beside the road out to the homes", {20, 30, 255}, "Terrain", -0.1f, 0},
        {"the river's bed", {500, 30, -585}, "Terrain", -4.1f, -3.9f},
        {"the hill over the tunnel", {945, 60, 0}, "Terrain", 10, 30},
        {"the road in the bore", {945, 3, 0}, "Street", -0.01f, 0.01f},
        {"the bridge's road over the river", {1.8f, 30, -585}, "Street", -0.01f, 0.01f},
        {"the edge of the world", {1450, 200, 1450}, "Terrain", 2, 200},
    };
    for (const auto& [where, from, tag, low, high] : cases) {
        const auto [hitTag, height] = firstHit(from, from.y + 10);
        EXPECT_EQ(hitTag, tag) << where;
        EXPECT_GE(height, low) << where;
        EXPECT_LE(height, high) << where;
    }
}

// A car may touch the road, kerbs, pavements and land without harm (tagged "Street", or on the layer "Terrain"), but
// not parapets, bores and columns.
TEST_F(TownTest, GroundIsStreetOrTerrainAndWallsAreNeither) {
    const int terrain = LayerNamed("Terrain");
    for (const char* district : {"City", "Homes", "Industry", "Highway"}) {
        SCOPED_TRACE(district);
        EXPECT_EQ(Named(district).FindChild("Road surface")->Tag(), "Street");
        EXPECT_EQ(Named(district).FindChild("Pavements")->Layer(), terrain);
    }
    EXPECT_EQ(Named("Land").FindChild("Ground")->Layer(), terrain);
    for (const char* walls : {"Industry/Walls", "Highway/Walls", "Land/Tunnel walls"}) {
        const Ref<Object> solid = Object::Find(walls);
        ASSERT_TRUE(solid) << walls;
        EXPECT_NE(solid->Layer(), terrain) << walls;
        EXPECT_NE(solid->Tag(), "Street") << walls;
    }
}

// What stands on the special places, placed by lessons and rules, finds them by name, where their road runs.
TEST_F(TownTest, MarksEachStructureWhereItsRoadRuns) {
    const struct {
        const char* name;
        Vec3 at;
        float heading;  // degrees
    } places[] = {
        {"Dock Road bridge", {0, 0, -585}, 180},
        {"Harbour drawbridge", {-220, 0, -575}, 180},
        {"Freight line crossing DockRoad", {0, 0, -455}, 180},
        {"Freight line crossing HarbourLane", {-220, 0, -455}, 180},
        {"Hill tunnel", {855, 0, 0}, 90},
        {"Toll plaza", {410, 0, 0}, 90},
        {"Toll plaza lane 1", {410, 0, 11.25f}, 270},
        {"Toll plaza lane 6", {410, 0, -11.25f}, 90},
        {"Weigh station", {580, 0, -40}, 90},
        {"Runaway ramp", {775, 0, 11.2f}, 270},
        {"Downtown edge N0", {0, 0, 280}, 0},
        {"Homes edge N0", {0, 0, 280}, 180},
        {"Downtown edge X0", {290, 0, 0}, 90},
    };
    for (const auto& place : places) {
        const Ref<Object> marker = Object::Find(place.name);
        ASSERT_TRUE(marker) << place.name;
        EXPECT_LT(glm::distance(marker->Position(), place.at), 0.5f)
            << place.name << " at " << marker->Position().x << ", " << marker->Position().z;
        EXPECT_NEAR(marker->Euler().y, place.heading, 0.5f) << place.name;
    }
    const Ref<Object> span = Object::Find("Harbour drawbridge span");
    ASSERT_TRUE(span);
    EXPECT_EQ(span->Tag(), "Street");
}

}  // namespace
}  // namespace kerbside
