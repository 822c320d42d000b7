/*
 * Checks that downtown's lane, footpath and route data agree with the colliders of the loaded
 * scene. Most checks go through GroundUnder, which casts a ray down and compares the tag of the
 * ground with what the data promises. The others follow the links of the graphs, or push a physics
 * body round each route to show that it can be driven.
 */
#include "engine/physics/Collider.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Stage.h"
#include "game/city/CityRoutes.h"
#include "game/city/LaneGraph.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr const char* Lanes = "city/Downtown/Lanes";
constexpr const char* Routes = "city/Downtown/Routes";
constexpr const char* Footpaths = "city/Downtown/Footpaths";

class DowntownTest : public SceneTest {
protected:
    DowntownTest() {
        Scenes::Load("Roadsign_City_Common");
        engine->GetStage().RunLoads();
    }

    /// The tag of the ground under a point, or "" over nothing: the nearest static solid that is not a car.
    static std::string GroundUnder(Vec3 point) {
        // The ray starts 5 m above the point and is 20 m long, so it reaches 15 m below. Bodies
        // with a Rigidbody are passed over, which lets the driving test ask about the ground
        // beneath its own car. Parked cars are told apart by name.
        for (const RaycastHit& hit :
             Physics::RaycastAll({point + Vec3(0, 5, 0), -Axis::Up}, 20, LayerMask::All(), QueryTriggers::Ignore)) {
            if (!hit.rigidbody && !hit.collider->Owner().Name().starts_with("Parked car"))
                return hit.collider->Owner().Tag();
        }
        return "";
    }
};

// Lanes, footpaths, crossings and bays come from the same network as the colliders: each lies on the right ground.
TEST_F(DowntownTest, EveryLaneBayAndFootpathLiesOnItsOwnGround) {
    const auto graph = LaneGraph::Load(Lanes);
    ASSERT_TRUE(graph);
    int lanePoints = 0;
    for (const CityLane& lane : graph->Lanes()) {
        if (lane.kind == "parking") continue;
        // Samples every 2 m from the start: a 9 m lane is tested at 0, 2, 4, 6 and 8 m, its very
        // end not.
        for (float s = 0; s <= lane.path.Length(); s += 2) {
            ++lanePoints;
            ASSERT_EQ(GroundUnder(lane.path.PointAt(s)), "Street") << lane.id << " at " << s << " m";
        }
    }
    // Guards against data that loads but is nearly empty, for which the loop would pass without
    // testing much.
    EXPECT_GT(lanePoints, 2000);
    ASSERT_GT(graph->Bays().size(), 100u);
    for (const ParkingBay& bay : graph->Bays()) EXPECT_EQ(GroundUnder(bay.at), "Street") << bay.id;
    for (const ZebraCrossing& zebra : graph->Crossings())
        EXPECT_EQ(GroundUnder((zebra.from + zebra.to) * 0.5f), "Street");

    const auto walks = FootpathGraph::Load(Footpaths);
    ASSERT_TRUE(walks);
    for (size_t i = 0; i < walks->Points().size(); ++i) {
        for (const FootpathGraph::Link& link : walks->LinksFrom(static_cast<int>(i))) {
            // Only the middle of each link is tested, since its ends may lie where pavement and
            // street meet.
            const Vec3 middle = (walks->Points()[i] + walks->Points()[link.to]) * 0.5f;
            ASSERT_EQ(GroundUnder(middle), link.crossing ? "Street" : "Pavement")
                << "footpath at " << middle.x << ", " << middle.z;
        }
    }
}

TEST_F(DowntownTest, EveryLaneThatCarsDriveLeadsOn) {
    const auto graph = LaneGraph::Load(Lanes);
    ASSERT_TRUE(graph);
    std::vector<std::string> deadEnds;
    for (const CityLane& lane : graph->Lanes()) {
        if (lane.kind != "parking" && lane.next.empty()) deadEnds.push_back(lane.id);
        for (const int next : lane.next) {
            // `next` holds indices into Lanes(). The last point of a lane must lie within 1 cm of
            // the first point of each lane it leads to, or cars would jump at the join.
            const float gap = glm::length(graph->Lanes()[next].path.Points().front() - lane.path.Points().back());
            EXPECT_LT(gap, 0.01f) << lane.id << " -> " << graph->Lanes()[next].id;
        }
    }
    // Only the car park's way in ends, at the car park.
    EXPECT_THAT(deadEnds, testing::ElementsAre("CarParkLane/0/1"));
}

// People can walk from any pavement to any other, round corners and over zebras.
TEST_F(DowntownTest, FootpathsJoinIntoOneNetwork) {
    const auto walks = FootpathGraph::Load(Footpaths);
    ASSERT_TRUE(walks);
    std::vector<bool> reached(walks->Points().size(), false);
    // Flood fill from the point nearest the origin. Points are marked when pushed, so each enters
    // the list once and `count` can be compared with the total.
    std::vector<int> next{walks->Nearest({0, 0, 0})};
    reached[next[0]] = true;
    size_t count = 1, crossings = 0;
    while (!next.empty()) {
        const int point = next.back();
        next.pop_back();
        for (const FootpathGraph::Link& link : walks->LinksFrom(point)) {
            // Counted before the check for visited points, so a zebra linked in both directions
            // counts twice. Only a count above zero is asked for.
            crossings += link.crossing;
            if (reached[link.to]) continue;
            reached[link.to] = true;
            ++count;
            next.push_back(link.to);
        }
    }
    EXPECT_EQ(count, walks->Points().size());
    EXPECT_GT(crossings, 0u);
}

// A plain body steered along each route stays on the road all the way round.
TEST_F(DowntownTest, APlainBodyDrivesEachRouteWithoutLeavingTheRoad) {
    const std::vector<CityRoute> routes = CityRoute::Load(Routes);
    ASSERT_EQ(routes.size(), 2u);
    for (const CityRoute& route : routes) {
        SCOPED_TRACE(route.name);
        Object& car = Object::Create("Car");
        // Raised by half the box's height of 1.2 m, so that it starts resting on the road and not
        // inside it.
        car.SetPosition(route.path.PointAt(0) + Vec3(0, 0.6f, 0));
        Rigidbody& body = car.Add<Rigidbody>();
        body.SetMass(1200);
        body.SetConstraints(Freeze::Rotation);
        car.Add<BoxCollider>().SetSize({1.8f, 1.2f, 1.8f});
        constexpr float Speed = 12;  // metres a second
        float along = 0, worst = 0;
        int frames = 0;
        // Aims 3 m ahead, hence the end 3 m before the route's length. The frame limit stops a
        // body that is stuck.
        while (along < route.path.Length() - 3 && frames < 6000) {
            const Vec3 target = route.path.PointAt(along + 3);
            Vec3 heading = target - car.Position();
            heading.y = 0;
            const Vec3 velocity = glm::normalize(heading) * Speed;
            // Steers in the plane only and keeps the vertical speed, so gravity still holds the
            // body to the road.
            body.SetVelocity({velocity.x, body.Velocity().y, velocity.z});
            Step();
            ++frames;
            const Polyline::Closest closest = route.path.Nearest(car.Position());
            // Progress never goes back, even if the nearest point on the path does for a frame.
            along = std::max(along, closest.along);
            worst = std::max(worst, closest.distance);
            ASSERT_EQ(GroundUnder(car.Position()), "Street") << "left the road " << along << " m along";
        }
        EXPECT_GE(along, route.path.Length() - 3)
            << "got round in " << frames << " frames, stopped at " << car.Position().x << ", " << car.Position().z;
        EXPECT_LT(worst, 1.75f) << "metres off the lane's middle at worst: half a lane";
        car.Destroy();
        Step();
    }
}

}  // namespace
}  // namespace kerbside
