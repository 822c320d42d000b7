#include "bake/city/City.h"

#include <fmt/format.h>

#include "bake/Art.h"
#include "bake/city/Dressing.h"
#include "bake/city/Paint.h"
#include "bake/city/Solids.h"
#include "bake/city/Streets.h"
#include "engine/core/Json.h"

namespace kerbside {
namespace {

using namespace city;

const std::vector<std::string> RoadSlots{"Asphalt", "BikeLane", "Steel", "Gravel", "Crossing"};
const std::vector<std::string> PavementSlots{"Kerb", "Paving", "Plaza", "Lawn", "Concrete"};
const std::vector<std::string> WallSlots{"Wall"};                        // solid, and no ground
const std::vector<std::string> OtherStreetSlots{"Ballast", "LampGlow"};  // drawn, but not solid
const std::vector<std::string> BuildingSlots{"Shopfront",     "Doorway",       "WallsCream",     "WallsPeach",
                                             "WallsSage",     "WallsBlue",     "WallsGrey",      "WallsShed",
                                             "WallsShedBlue", "Trim",          "Roof",           "FlatRoof",
                                             "ContainerRed",  "ContainerBlue", "ContainerGreen", "ContainerOrange"};
const std::vector<std::string> LandSlots{"Grass", "Field", "FieldGold"};
constexpr float FurnitureTile = 80;  // metres; small, since a tile of trees turns simple all at once
constexpr float BuildingsFar = 200;  // metres from a tile's middle to where its plainer buildings take over
constexpr float FurnitureFar = 90;   // metres from a tile's middle to where its simpler trees and lamps take over
const std::vector<std::string> FurnitureSlots{"Bark", "Leaves", "Metal", "LampGlow", "SignFaces"};

Node Materials(const std::vector<std::string>& slots) {
    Node::Map materials;
    for (const std::string& slot : slots) materials.push_back({slot, "city/materials/" + slot});
    return materials;
}

Node Vector(Vec3 v) {
    const auto round = [](float x) { return std::round(x * 100) / 100; };
    return Node::List{round(v.x), round(v.y), round(v.z)};
}

/// The mesh moved so that its middle lies at its object's place, as distances for far models are measured from there.
BakedMesh AboutMiddle(BakedMesh mesh, Vec3& middle) {
    Vec3 low(1e30f), high(-1e30f);
    for (const BakedMesh::Corner& corner : mesh.corners)
        low = glm::min(low, corner.position), high = glm::max(high, corner.position);
    middle = glm::round((low + high) * 0.5f);
    middle.y = 0;
    for (BakedMesh::Corner& corner : mesh.corners) corner.position -= middle;
    return mesh;
}

/// One object for each tile of a sink. Tiles with a simpler twin in `far` draw it beyond `farMetres`; the rest are
/// drawn in static batches.
Node Tiles(const std::string& name, const std::string& folder, const Sink& sink, const Node& materials,
           std::map<std::string, std::string>& files, const Sink* far = nullptr, float farMetres = 0) {
    Node::List children;
    for (const auto& [tile, mesh] : sink.Tiles()) {
        const std::string path = fmt::format("{}/{}_{}", folder, name, tile);
        Vec3 middle(0);
        files[path + ".glb"] = WriteGlb(AboutMiddle(mesh, middle));
        Node renderer = Node::Map{{"mesh", path}, {"materials", materials}, {"castShadows", name == "Buildings"}};
        const auto twin = far ? far->Tiles().find(tile) : sink.Tiles().end();
        if (far && twin != far->Tiles().end()) {
            // Placed like its near tile, so both share one middle.
            BakedMesh moved = twin->second;
            for (BakedMesh::Corner& corner : moved.corners) corner.position -= middle;
            files[path + "_far.glb"] = WriteGlb(moved);
            renderer.Set("farMesh", path + "_far");
            renderer.Set("farDistance", farMetres);
        } else {
            renderer.Set("static", true);
        }
        children.push_back(Node::Map{{"name", fmt::format("{} {}", name, tile)},
                                     {"position", Vector(middle)},
                                     {"MeshRenderer", std::move(renderer)}});
    }
    return Node::Map{{"name", name}, {"children", std::move(children)}};
}

/// The land's tiles stand on the layer "Terrain": hills and woods on the horizon stay in view wherever a camera's
/// cull distances leave out the town's nearer, smaller things.
Node OnTerrain(Node tiles) {
    for (Node& tile : tiles.Edit("children").EditItems()) tile.Set("layer", "Terrain");
    return tiles;
}

/// A static collider of the mesh's triangles, or null for a mesh without any. Ground that a car may touch without
/// harm is tagged "Street" or lies on the layer "Terrain".
Node Collider(const std::string& name, const std::string& tag, const std::string& path, const BakedMesh& mesh,
              std::map<std::string, std::string>& files, bool terrain = false) {
    if (mesh.parts.empty() || mesh.parts[0].indices.empty()) return Node();
    files[path + ".glb"] = WriteGlb(mesh);
    Node object = Node::Map{{"name", name}, {"BakedCollider", Node::Map{{"mesh", path}}}};
    if (!tag.empty()) object.Set("tag", tag);
    if (terrain) object.Set("layer", "Terrain");
    return object;
}

/// Builds trees, lamps and signs into the tiles (those beyond the district into the land's larger ones), and gives
/// back the props that stay objects of their own: signals, whose lamps change, and parked cars.
std::vector<Placement> BuildFurniture(const std::vector<Placement>& props, Sink& near, Sink& simple, Sink& far,
                                      float reach) {
    static const std::map<std::string, std::string, std::less<>> signs{{"city/props/StopSign", "Stop"},
                                                                       {"city/props/GiveWaySign", "GiveWay"},
                                                                       {"city/props/NoEntrySign", "NoEntry"},
                                                                       {"city/props/OneWaySign", "OneWay"}};
    std::vector<Placement> left;
    for (const Placement& prop : props) {
        const bool beyond = std::max(std::abs(prop.at.x), std::abs(prop.at.z)) > reach;
        // Each in full, and in a simpler form for the distance; beyond the district, only the simpler one.
        Solids full{beyond ? far : near}, plain{beyond ? far : simple};
        if (prop.from == "city/props/Tree") {
            const bool dark = prop.with["leaves"].AsString("").ends_with("Dark");
            if (!beyond) StreetTree(full, prop.at, prop.turn, dark ? "LeavesDark" : "Leaves");
            FarTree(plain, prop.at, dark ? "LeavesDark" : "Leaves");
        } else if (prop.from == "city/props/Lamp") {
            StreetLamp(full, prop.at, prop.turn);
            if (!beyond) FarLamp(plain, prop.at);
        } else if (const auto sign = signs.find(prop.from); sign != signs.end()) {
            StreetSign(full, prop.at, prop.turn, sign->second);
            if (!beyond) FarSign(plain, prop.at, prop.turn, sign->second);
        } else if (prop.from == "city/props/SpeedSign") {
            const std::string face = prop.with["face"].AsString().substr(std::string_view("city/art/Sign").size());
            StreetSign(full, prop.at, prop.turn, face);
            if (!beyond) FarSign(plain, prop.at, prop.turn, face);
        } else {
            left.push_back(prop);
        }
    }
    return left;
}

/// The cone of light under each street lamp's head, as it shows in the night air: two crossed upright sheets, so that
/// it reads from every side.
void LampCones(const std::vector<Placement>& props, Sink& lit) {
    constexpr float Reach = 1.15f;  // metres from the post to the lamp's head, along its arm
    constexpr float Head = 5.4f;    // metres above the ground
    constexpr float Half = 2.6f;    // metres from the cone's middle to its rim on the ground
    for (const Placement& prop : props) {
        if (prop.from != "city/props/Lamp") continue;
        const float turn = prop.turn * DegToRad;
        const Vec3 head = prop.at + Vec3(std::sin(turn), 0, std::cos(turn)) * Reach;
        for (const float across : {turn, turn + Pi / 2}) {
            const Vec3 side = Vec3(std::cos(across), 0, -std::sin(across)) * Half;
            const Vec3 low(head.x, prop.at.y + 0.05f, head.z), high(head.x, prop.at.y + Head, head.z);
            lit.Quad("LampCone", low - side, high - side, high + side, low + side, {0, 1}, {1, 0});
        }
    }
}

Node Props(const std::vector<Placement>& props) {
    Node::List children;
    for (const Placement& prop : props) {
        Node object = Node::Map{{"name", prop.name},
                                {"from", prop.from},
                                {"position", Vector(prop.at)},
                                {"rotation", Node::List{0, std::round(prop.turn), 0}}};
        if (!prop.with.IsNull()) object.Set("with", prop.with);
        children.push_back(std::move(object));
    }
    return Node::Map{{"name", "Props"}, {"children", std::move(children)}};
}

/// The district without the roads out to its seams.
Network WithoutSeamRoads(const Network& network) {
    Network within = network;
    const auto atSeam = [&](const std::string& node) {
        return std::ranges::find(network.seams, node) != network.seams.end();
    };
    std::erase_if(within.roads, [&](const Road& road) { return atSeam(road.from) || atSeam(road.to); });
    for (const std::string& seam : network.seams) within.nodes.erase(seam);
    within.structures.clear();
    return within;
}

/// Whether a ground point lies on the asphalt of a junction's surface, inside its corners' kerbs.
bool OnJunction(const NodeLayout& node, Vec2 point) {
    std::vector<Vec2> edge;
    for (const Corner& corner : node.corners) edge.insert(edge.end(), corner.kerb.begin(), corner.kerb.end());
    bool inside = false;
    for (size_t i = 0, j = edge.size() - 1; i < edge.size(); j = i++) {
        const Vec2 a = edge[i], b = edge[j];
        if ((a.y > point.y) != (b.y > point.y) && point.x < a.x + (b.x - a.x) * (point.y - a.y) / (b.y - a.y))
            inside = !inside;
    }
    return inside && glm::length(point - node.at) > node.ring - RingLane;
}

/// People walking along a pavement past the mouth of a road out to a seam cross it on the junction's surface.
void MarkSeamMouths(const Layout& layout, Footpaths& footpaths) {
    const Network& network = layout.network;
    for (const Road& road : network.roads) {
        const auto atSeam = [&](const std::string& node) {
            return std::ranges::find(network.seams, node) != network.seams.end();
        };
        if (!atSeam(road.from) && !atSeam(road.to)) continue;
        const NodeLayout& junction = layout.nodes.at(atSeam(road.from) ? road.to : road.from);
        const RoadLayout& stretch = layout.roads.at(road.name);
        const auto onRoad = [&](Vec2 point) {
            const float s = glm::dot(point - stretch.start, stretch.along);
            return s >= stretch.begin && s <= stretch.end &&
                   std::abs(glm::dot(point - stretch.start, stretch.right)) < road.Width() / 2;
        };
        for (size_t i = 0; i < footpaths.links.size(); ++i) {
            const Vec3 p = footpaths.points[footpaths.links[i][0]], q = footpaths.points[footpaths.links[i][1]];
            const Vec2 middle((p.x + q.x) / 2, (p.z + q.z) / 2);
            if (onRoad(middle) || (junction.ends.size() >= 2 && OnJunction(junction, middle)))
                footpaths.crossing[i] = true;
        }
    }
}

/// The lanes that traffic drives, over the seam roads too, and for each seam the lanes of its road: those are driven
/// only while the map part beyond is loaded, where they run on into its own.
Node TrafficData(const Layout& layout, const Graph& whole) {
    Node data = LanesData(whole);
    Node::List seams;
    for (const std::string& seam : layout.network.seams) {
        Node::List lanes;
        for (const Road& road : layout.network.roads) {
            if (road.from != seam && road.to != seam) continue;
            for (const Lane& lane : whole.lanes)
                if (lane.road == road.name) lanes.push_back(lane.id);
        }
        seams.push_back(Node::Map{{"node", seam},
                                  {"at", Vector(Ground(layout.nodes.at(seam).at))},
                                  {"marker", fmt::format("{} edge {}", layout.network.name, seam)},
                                  {"lanes", std::move(lanes)}});
    }
    data.Set("seams", std::move(seams));
    return data;
}

/// Empty objects that mark where each structure stands and which way its road runs, for what is placed on it.
Node Places(const std::vector<Placement>& places) {
    Node::List children;
    for (const Placement& place : places) {
        children.push_back(Node::Map{{"name", place.name},
                                     {"position", Vector(place.at)},
                                     {"rotation", Node::List{0, std::round(place.turn * 10) / 10, 0}}});
    }
    return Node::Map{{"name", "Places"}, {"children", std::move(children)}};
}

Node Spans(const std::string& folder, const std::vector<Span>& spans, std::map<std::string, std::string>& files) {
    Node::List children;
    for (const Span& span : spans) {
        const std::string path = folder + "/" + span.name;
        files[path + ".glb"] = WriteGlb(span.sink.All());
        files[path + "_collider.glb"] = WriteGlb(span.sink.Whole({"Asphalt", "BikeLane", "Kerb", "Paving"}));
        files[path + "_walls.glb"] = WriteGlb(span.sink.Whole({"Wall"}));
        const Node materials = Materials({"Asphalt", "BikeLane", "Paint", "PaintYellow", "Kerb", "Paving", "Wall"});
        children.push_back(Node::Map{
            {"name", span.name},
            {"tag", "Street"},
            {"position", Vector(span.hinge)},
            {"rotation", Node::List{0, std::round(span.turn * 10) / 10, 0}},
            {"MeshRenderer", Node::Map{{"mesh", path}, {"materials", materials}, {"castShadows", true}}},
            {"BakedCollider", Node::Map{{"mesh", path + "_collider"}}},
            {"children",
             Node::List{Node::Map{{"name", "Parapets"}, {"BakedCollider", Node::Map{{"mesh", path + "_walls"}}}}}}});
    }
    return Node::Map{{"name", "Spans"}, {"children", std::move(children)}};
}

/// A marker where each road runs out of the district into the next map part, facing out along it.
void Edges(const Layout& layout, std::vector<Placement>& places) {
    for (const auto& [name, node] : layout.nodes) {
        if (node.ends.size() != 1) continue;
        const bool carPark =
            std::ranges::any_of(layout.network.carParks, [&](const CarPark& park) { return park.entrance == name; });
        if (carPark) continue;
        const Vec2 out = -node.ends[0].out;
        places.push_back({fmt::format("{} edge {}", layout.network.name, name), "", Ground(node.at),
                          std::atan2(out.x, out.y) * RadToDeg, Node()});
    }
}

void StreetRepeats(Sink& streets) {
    for (const char* slot : {"Asphalt", "BikeLane"}) streets.SetRepeat(slot, 7);
    for (const char* slot : {"Paving", "Plaza", "Concrete", "Crossing", "Wall"}) streets.SetRepeat(slot, 2);
    streets.SetRepeat("Lawn", 4);
    streets.SetRepeat("Gravel", 3);
    streets.SetRepeat("Ballast", 3.2f);
}

}  // namespace

std::map<std::string, std::string> BakeDistrict(const Node& description) {
    const Network network = ReadNetwork(description);
    const Layout layout(network);
    // Traffic, people and routes keep within the district: the roads out to its seams are drawn and solid, but carry
    // none of them, so that a map part drives alike alone and beside the next.
    const Network within = WithoutSeamRoads(network);
    Layout withinLayout(within);
    // Each road keeps the ends it has beside the seam roads, where its junctions' surfaces begin.
    for (auto& [name, road] : withinLayout.roads)
        road.begin = layout.roads.at(name).begin, road.end = layout.roads.at(name).end;
    Graph graph = BuildGraph(withinLayout);
    MarkSeamMouths(layout, graph.footpaths);
    // The traffic's own lanes run on over the seam roads and through their junctions' every arm, so that cars pass
    // into the next map part when it is loaded; the junctions are painted and signalled as such.
    const Graph whole = BuildGraph(layout);
    const std::string folder = "city/" + network.name;

    // Tiles are as large as culling allows, since each slot of each tile is a draw of its own.
    Sink streets(120), buildings(120), buildingsFar(120), paint(120), lit(120);
    StreetRepeats(streets);
    std::vector<Placement> props, places;
    std::vector<Span> spans;
    LoftStreets(layout, streets);
    RaiseBlocks(layout, streets, buildings, buildingsFar, lit, props);
    PaintRoads(layout, whole, paint);
    DressStreets(layout, whole, props);
    LampCones(props, lit);
    BuildStructures(layout, streets, spans, places);
    for (Span& span : spans) StreetRepeats(span.sink);
    LayTracks(layout, streets, places);
    Edges(layout, places);

    Sink furniture(FurnitureTile), furnitureFar(FurnitureTile), woods(600);
    const std::vector<Placement> objects = BuildFurniture(props, furniture, furnitureFar, woods, 1e9f);

    std::map<std::string, std::string> files;
    std::vector<std::string> streetSlots = RoadSlots;
    streetSlots.insert(streetSlots.end(), PavementSlots.begin(), PavementSlots.end());
    streetSlots.insert(streetSlots.end(), WallSlots.begin(), WallSlots.end());
    streetSlots.insert(streetSlots.end(), OtherStreetSlots.begin(), OtherStreetSlots.end());
    Node night = Tiles("Lit windows", folder, lit, Materials({"WindowGlow", "LampCone"}), files);
    night.Set("MoodSwitch", Node::Map{{"moods", Node::List{"night"}}});
    Node::List children{
        Tiles("Streets", folder, streets, Materials(streetSlots), files),
        Tiles("Buildings", folder, buildings, Materials(BuildingSlots), files, &buildingsFar, BuildingsFar),
        Tiles("Paint", folder, paint, Materials({"Paint", "PaintYellow"}), files),
        std::move(night),
        Collider("Road surface", "Street", folder + "/RoadCollider", streets.Whole(RoadSlots), files),
        Collider("Pavements", "Pavement", folder + "/PavementCollider", streets.Whole(PavementSlots), files, true),
        Collider("Walls", "", folder + "/WallCollider", streets.Whole(WallSlots), files),
        Collider("Buildings' walls", "", folder + "/BuildingCollider", buildings.Whole(BuildingSlots), files),
        Collider("Posts and trunks", "", folder + "/FurnitureCollider", furniture.Whole({"Bark", "Metal"}), files),
        Tiles("Furniture", folder, furniture, Materials(FurnitureSlots), files, &furnitureFar, FurnitureFar),
        Props(objects),
        Places(places),
        Spans(folder, spans, files),
    };
    std::erase_if(children, [](const Node& child) { return child.IsNull(); });
    files[folder + ".json"] = Json::Write(Node::Map{{"children", std::move(children)}});
    files[folder + "/Lanes.json"] = Json::Write(LanesData(graph));
    files[folder + "/Traffic.json"] = Json::Write(TrafficData(layout, whole));
    files[folder + "/Footpaths.json"] = Json::Write(FootpathsData(graph));
    files[folder + "/Routes.json"] = Json::Write(RoutesData(graph));
    return files;
}

std::map<std::string, std::string> BakeLand(const std::vector<Node>& descriptions) {
    std::vector<Network> networks;
    for (const Node& description : descriptions) networks.push_back(ReadNetwork(description));
    std::vector<Layout> layouts;
    layouts.reserve(networks.size());
    std::vector<const Layout*> town;
    for (const Network& network : networks) town.push_back(&layouts.emplace_back(network));

    Sink land(600), empty(FurnitureTile), woods(600);
    for (const char* slot : {"Grass", "Field", "FieldGold"}) land.SetRepeat(slot, 8);
    land.SetRepeat("Water", 12);
    land.SetRepeat("Wall", 2);
    std::vector<Placement> props;
    ShapeLand(town, land, props);
    Sink unused(FurnitureTile);
    BuildFurniture(props, empty, unused, woods, 0);

    std::map<std::string, std::string> files;
    std::vector<std::string> slots = LandSlots;
    slots.insert(slots.end(), {"Water", "Wall"});
    Node::List children{
        OnTerrain(Tiles("Land", "city/Land", land, Materials(slots), files)),
        Collider("Ground", "Terrain", "city/Land/LandCollider", land.Whole(LandSlots), files, true),
        Collider("Tunnel walls", "", "city/Land/WallCollider", land.Whole(WallSlots), files),
        OnTerrain(Tiles("Woods", "city/Land", woods, Materials(FurnitureSlots), files)),
    };
    files["city/Land.json"] = Json::Write(Node::Map{{"children", std::move(children)}});
    return files;
}

void PlanCity(Bakery& bakery) {
    const std::vector<std::string> districts = bakery.Claim("city", ".network.yaml");
    for (const std::string& file : districts) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            for (const auto& [name, bytes] : BakeDistrict(bakery.ReadYaml(file))) output.Write(name, bytes);
        });
    }
    // One land under every district, so that none of them rises in hills over another.
    bakery.AddJob("city/Land", districts, [&bakery, districts](Output& output) {
        std::vector<Node> descriptions;
        for (const std::string& file : districts) descriptions.push_back(bakery.ReadYaml(file));
        for (const auto& [name, bytes] : BakeLand(descriptions)) output.Write(name, bytes);
    });
    for (const std::string& file : bakery.Claim("city", ".svg")) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            output.Write(WithoutExtension(file) + ".png", RenderSvg(bakery.ReadBytes(file)));
        });
    }
    for (const std::string& file : bakery.Claim("city", ".mesh.yaml")) {
        const std::string mesh = file.substr(0, file.size() - std::string_view(".mesh.yaml").size());
        bakery.AddJob(file, {file}, [&bakery, file, mesh](Output& output) {
            output.Write(mesh + ".glb", MeshFromShapes(bakery.ReadYaml(file)));
        });
    }
}

}  // namespace kerbside
