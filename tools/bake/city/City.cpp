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

const std::vector<std::string> RoadSlots{"Asphalt", "BikeLane"};
const std::vector<std::string> PavementSlots{"Kerb", "Paving", "Plaza", "Lawn"};
const std::vector<std::string> BuildingSlots{"Shopfront", "Doorway",   "WallsCream", "WallsPeach", "WallsSage",
                                             "WallsBlue", "WallsGrey", "Trim",       "Roof",       "FlatRoof"};
const std::vector<std::string> LandSlots{"Grass", "Field", "FieldGold"};
const std::vector<std::string> FurnitureSlots{"Bark",     "Leaves",   "LeavesDark", "Metal",
                                              "LampGlow", "SignBack", "SignFaces"};

Node Materials(const std::vector<std::string>& slots) {
    Node::Map materials;
    for (const std::string& slot : slots) materials.push_back({slot, "city/materials/" + slot});
    return materials;
}

Node Vector(Vec3 v) {
    const auto round = [](float x) { return std::round(x * 100) / 100; };
    return Node::List{round(v.x), round(v.y), round(v.z)};
}

/// One object for each tile of a sink, each drawn in static batches.
Node Tiles(const std::string& name, const std::string& folder, const Sink& sink, const Node& materials,
           std::map<std::string, std::string>& files) {
    Node::List children;
    for (const auto& [tile, mesh] : sink.Tiles()) {
        const std::string path = fmt::format("{}/{}_{}", folder, name, tile);
        files[path + ".glb"] = WriteGlb(mesh);
        children.push_back(Node::Map{
            {"name", fmt::format("{} {}", name, tile)},
            {"MeshRenderer",
             Node::Map{
                 {"mesh", path}, {"static", true}, {"materials", materials}, {"castShadows", name == "Buildings"}}}});
    }
    return Node::Map{{"name", name}, {"children", std::move(children)}};
}

Node Collider(const std::string& name, const std::string& tag, const std::string& path, const BakedMesh& mesh,
              std::map<std::string, std::string>& files) {
    files[path + ".glb"] = WriteGlb(mesh);
    Node object = Node::Map{{"name", name}, {"BakedCollider", Node::Map{{"mesh", path}}}};
    if (!tag.empty()) object.Set("tag", tag);
    return object;
}

/// Builds trees, lamps and signs into the tiles (those beyond the district into the land's larger ones), and gives
/// back the props that stay objects of their own: signals, whose lamps change, and parked cars.
std::vector<Placement> BuildFurniture(const std::vector<Placement>& props, Sink& near, Sink& far, float reach) {
    static const std::map<std::string, std::string, std::less<>> signs{{"city/props/StopSign", "Stop"},
                                                                       {"city/props/GiveWaySign", "GiveWay"},
                                                                       {"city/props/NoEntrySign", "NoEntry"},
                                                                       {"city/props/OneWaySign", "OneWay"}};
    std::vector<Placement> left;
    for (const Placement& prop : props) {
        Solids solids{std::max(std::abs(prop.at.x), std::abs(prop.at.z)) > reach ? far : near};
        if (prop.from == "city/props/Tree") {
            const bool dark = prop.with["leaves"].AsString("").ends_with("Dark");
            StreetTree(solids, prop.at, prop.turn, dark ? "LeavesDark" : "Leaves");
        } else if (prop.from == "city/props/Lamp") {
            StreetLamp(solids, prop.at, prop.turn);
        } else if (const auto sign = signs.find(prop.from); sign != signs.end()) {
            StreetSign(solids, prop.at, prop.turn, sign->second);
        } else if (prop.from == "city/props/SpeedSign") {
            StreetSign(solids, prop.at, prop.turn,
                       prop.with["face"].AsString().substr(std::string_view("city/art/Sign").size()));
        } else {
            left.push_back(prop);
        }
    }
    return left;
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

}  // namespace

std::map<std::string, std::string> BakeDistrict(const Node& description) {
    const Network network = ReadNetwork(description);
    const Layout layout(network);
    const Graph graph = BuildGraph(layout);
    const std::string folder = "city/" + network.name;

    // Tiles are as large as culling allows, since each slot of each tile is a draw of its own.
    Sink streets(120), buildings(120), land(600), paint(120);
    for (const char* slot : {"Asphalt", "BikeLane"}) streets.SetRepeat(slot, 7);
    for (const char* slot : {"Paving", "Plaza"}) streets.SetRepeat(slot, 2);
    streets.SetRepeat("Lawn", 4);
    for (const char* slot : {"Grass", "Field", "FieldGold"}) land.SetRepeat(slot, 8);
    std::vector<Placement> props;
    LoftStreets(layout, streets);
    RaiseBlocks(layout, streets, buildings, props);
    PaintRoads(layout, graph, paint);
    ShapeLand(layout, land, props);
    DressStreets(layout, graph, props);

    Sink furniture(120), woods(600);
    const std::vector<Placement> objects = BuildFurniture(props, furniture, woods, 260);

    std::map<std::string, std::string> files;
    std::vector<std::string> streetSlots = RoadSlots;
    streetSlots.insert(streetSlots.end(), PavementSlots.begin(), PavementSlots.end());
    Node::List children{
        Tiles("Streets", folder, streets, Materials(streetSlots), files),
        Tiles("Buildings", folder, buildings, Materials(BuildingSlots), files),
        Tiles("Paint", folder, paint, Materials({"Paint", "PaintYellow"}), files),
        Tiles("Land", folder, land, Materials(LandSlots), files),
        Collider("Road surface", "Street", folder + "/RoadCollider", streets.Whole(RoadSlots), files),
        Collider("Pavements", "Pavement", folder + "/PavementCollider", streets.Whole(PavementSlots), files),
        Collider("Buildings' walls", "", folder + "/BuildingCollider", buildings.Whole(BuildingSlots), files),
        Collider("Land", "Terrain", folder + "/LandCollider", land.Whole(LandSlots), files),
        Tiles("Furniture", folder, furniture, Materials(FurnitureSlots), files),
        Tiles("Woods", folder, woods, Materials(FurnitureSlots), files),
        Props(objects),
    };
    files[folder + ".json"] = Json::Write(Node::Map{{"children", std::move(children)}});
    files[folder + "/Lanes.json"] = Json::Write(LanesData(graph));
    files[folder + "/Footpaths.json"] = Json::Write(FootpathsData(graph));
    files[folder + "/Routes.json"] = Json::Write(RoutesData(graph));
    return files;
}

void PlanCity(Bakery& bakery) {
    for (const std::string& file : bakery.Claim("city", ".network.yaml")) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            for (const auto& [name, bytes] : BakeDistrict(bakery.ReadYaml(file))) output.Write(name, bytes);
        });
    }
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
