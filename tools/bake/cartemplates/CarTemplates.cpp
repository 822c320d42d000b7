// A car template, as the game spawns it from "CarsPrefab/<name>":
//
//     <name>            Rigidbody, VehicleControl, Cars; its origin on the ground midway between the axles
//       Body            the shell's mesh; its child Shell is the one collider tagged "Car"
//       DoorLeft, DoorRight
//       WheelFL ...     visible wheels, drawn by the controller; the first child, RimMount, holds rim and tyre
//       Lamps           head, dipped, tail and reverse lamps, switched by the controller
//       Blinkers        the four indicators, which flash by themselves while on
//       EngineSound     CarSoundSettings and the engine, gear and crash sources
//       SpoilerAnchor, SeatDriver, SeatPassenger, BonnetView, DriverView
//       Customisation   the player's paint, decals, rims, spoiler and neon (garage/CarCustomisation)
#include "bake/cartemplates/CarTemplates.h"

#include <set>

#include <fmt/format.h>

#include "bake/Art.h"
#include "bake/GlbFile.h"
#include "bake/Yaml.h"
#include "bake/cars/CarFile.h"
#include "bake/cartemplates/PartFiles.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

namespace kerbside {
namespace {

constexpr std::string_view Tuning = "vehicle/CarTuning.yaml";
constexpr std::string_view Prefabs = "CarsPrefab/";
constexpr float Travel = 0.2f;  ///< metres of suspension
// Metres from the eye to the car beyond which its far model (the one parked cars use) stands in for its parts; a
// car there is a few dozen pixels long, too small to see its wheels turn.
constexpr float FarMetres = 60;
constexpr const char* Wheels[] = {"WheelFR", "WheelFL", "WheelRR", "WheelRL"};
/// Where a downloaded car finds the parts that every downloadable car shares.
constexpr std::string_view CommonParts = "CarsPrefab/Common/";
constexpr const char* LampMaterials[] = {"HeadLamp", "TailLamp", "ReverseLamp", "Blinker"};

struct Tune {
    float mass, carPower, brakePower, lock, springs, dampers, centre, limit;
    bool heavy;
    bool authorised;  ///< may use the bays and areas kept for authorised vehicles
};

Tune TuneFor(const Node& tuning, const std::string& body, const std::string& car) {
    const Node& named = tuning["bodies"][body];
    const std::string kind = named.IsString() ? named.AsString() : "car";
    const Node& entry = tuning["classes"][kind];
    if (!entry.IsMap()) throw ContentError(fmt::format("{}: there is no class {}", Tuning, kind));
    const auto number = [&](const char* key) {
        if (!entry[key].IsNumber()) throw ContentError(fmt::format("{}: {}.{}: expected a number", Tuning, kind, key));
        return entry[key].AsFloat();
    };
    return {
        number("mass"),
        number("carPower"),
        number("brakePower"),
        number("lock"),
        number("springs"),
        number("dampers"),
        number("centre"),
        number("limit"),
        entry["heavy"].AsBool(false),
        std::ranges::any_of(tuning["authorised"].Items(), [&](const Node& name) { return name.AsString() == car; })};
}

Vec3 Triple(const Node& list) {
    const Node::List& items = list.Items();
    if (items.size() != 3) throw ContentError("the car's collider needs three numbers");
    return {items[0].AsFloat(), items[1].AsFloat(), items[2].AsFloat()};
}

std::string V(Vec3 v) { return fmt::format("[{:.4f}, {:.4f}, {:.4f}]", v.x, v.y, v.z); }

std::string Hex(Color c) {
    const auto byte = [](float f) { return static_cast<int>(std::lround(Clamp01(f) * 255)); };
    return fmt::format("\"#{:02x}{:02x}{:02x}{:02x}\"", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
}

/// The car's lamps by day: the model's glow, dimmed so that only lamps switched on shine.
Node MaterialData(const std::string& slot, const PartFinish& finish) {
    const bool lamp = slot.starts_with("Lamp") || slot.starts_with("Blinker");
    const Color glow =
        lamp ? Color{finish.emission.r * 0.12f, finish.emission.g * 0.12f, finish.emission.b * 0.12f} : finish.emission;
    return Node::Map{
        {"color", Hex(finish.color).substr(1, 9)}, {"emission", Hex(glow).substr(1, 9)}, {"gloss", finish.gloss}};
}

std::string MaterialsOf(const std::string& name, const CarParts& parts) {
    std::string out;
    for (const auto& [slot, finish] : parts.finishes)
        out += fmt::format("{}{}: CarsPrefab/materials/{}/{}", out.empty() ? "" : ", ", slot, name, slot);
    return "{" + out + "}";
}

/// How a part of the car gives way to the car's far model: `far` is empty for none, else the far model's asset, which
/// the body draws while the other parts step aside; `root` is the path from the part's object to the car's.
struct FarModel {
    std::string far;
    std::string root;
};

std::string Part(const std::string& name, const std::string& node, const std::string& materials,
                 const FarModel& model = {}) {
    std::string far;
    if (!model.far.empty()) {
        far = fmt::format(", farDistance: {}, farFrom: {}, {}", FarMetres, model.root,
                          node == "Body" ? "farMesh: " + model.far : std::string("nearOnly: true"));
    }
    return fmt::format("{{mesh: CarsPrefab/parts/{}/{}, materials: {}{}}}", name, node, materials, far);
}

/// A lamp's glow: a small disc in the given colour, and a beam for the head lamps.
std::string Glow(const std::string& objectName, Vec3 at, const char* material, float size, bool active,
                 const std::string& extra = "") {
    return fmt::format(
        "    - {{name: {}, position: {}, active: {}, children: [{{name: Glow, scale: [{}, {}, 1], MeshRenderer: "
        "{{mesh: CarsPrefab/parts/Glow, materials: {{Glow: vehicle/materials/{}}}, castShadows: false}}}}]{}}}\n",
        objectName, V(at), active, size, size * 0.6f, material, extra);
}

std::string Lamps(const CarParts& parts) {
    const auto at = [&](const char* name) {
        const auto found = parts.places.find(name);
        if (found == parts.places.end()) throw ContentError(fmt::format("the model has no {}", name));
        return found->second;
    };
    const Vec3 frontLeft = at("LampFrontLeft"), frontRight = at("LampFrontRight");
    const Vec3 rearLeft = at("LampRearLeft"), rearRight = at("LampRearRight");
    const Vec3 ahead{0, 0, 0.03f}, behind{0, 0, -0.03f};
    const Vec3 outward{0.12f, 0, 0}, inward{0.1f, -0.05f, 0};
    const std::string beam = ", Light: {kind: Spot, range: 38, spotAngle: 42, intensity: 1.3, beam: 0.18}";
    const std::string dipped = ", Light: {kind: Spot, range: 22, spotAngle: 55, intensity: 1, beam: 0.12}";
    std::string out = "- name: Lamps\n  children:\n";
    out += Glow("HighBeamLeft", frontLeft + ahead, "HeadLamp", 0.26f, false, beam);
    out += Glow("HighBeamRight", frontRight + ahead, "HeadLamp", 0.26f, false, beam);
    out += "    - name: DippedBeam\n      active: false\n      children:\n";
    out += "    " + Glow("DippedLeft", frontLeft + ahead, "HeadLamp", 0.2f, true, dipped);
    out += "    " + Glow("DippedRight", frontRight + ahead, "HeadLamp", 0.2f, true, dipped);
    out += Glow("TailLeft", rearLeft + behind, "TailLamp", 0.16f, false);
    out += Glow("TailRight", rearRight + behind, "TailLamp", 0.16f, false);
    out += Glow("ReverseLeft", rearLeft + behind + Vec3(-inward.x, inward.y, 0), "ReverseLamp", 0.12f, false);
    out += Glow("ReverseRight", rearRight + behind + inward, "ReverseLamp", 0.12f, false);
    out += "- name: Blinkers\n  children:\n";
    const std::string flash = ", LampFlasher: {}";
    out += Glow("BlinkerFrontLeft", frontLeft + ahead - outward, "Blinker", 0.14f, false, flash);
    out += Glow("BlinkerRearLeft", rearLeft + behind - outward, "Blinker", 0.14f, false, flash);
    out += Glow("BlinkerFrontRight", frontRight + ahead + outward, "Blinker", 0.14f, false, flash);
    out += Glow("BlinkerRearRight", rearRight + behind + outward, "Blinker", 0.14f, false, flash);
    return out;
}

std::string EngineSound() {
    const auto source = [](const char* name, const char* clip, bool loop, float volume) {
        return fmt::format(
            "    - {{name: {}, AudioSource: {{clip: sounds/{}, loop: {}, playOnAwake: {}, volume: {}, spatialBlend: 1, "
            "minDistance: 4, maxDistance: 60, output: sounds/Mixer/Engine}}}}\n",
            name, clip, loop, loop, volume);
    };
    return "- name: EngineSound\n"
           "  CarSoundSettings: {Idle: ./Idle, Low: ./Low, High: ./High, Gear: ./Gear, Crash: ./Crash}\n"
           "  children:\n" +
           source("Idle", "EngineIdle", true, 1) + source("Low", "EngineLow", true, 0.5f) +
           source("High", "EngineHigh", true, 0) + source("Gear", "GearShift", false, 0.7f) +
           source("Crash", "Crash", false, 1);
}

std::string TemplateYaml(const CarDescription& spec, const Node& data, const CarParts& parts, const Tune& tune,
                         const std::string& far) {
    const std::string& name = spec.name;
    const std::string materials = MaterialsOf(name, parts);
    const Node& collider = data["collider"];
    const Vec3 shellCentre = Triple(collider["centre"]);
    const Vec3 shellSize = Triple(collider["size"]);
    const float radius = spec.size.wheelRadius;
    const float length = spec.size.length;
    const Vec3 seat = parts.places.count("SeatDriver") ? parts.places.at("SeatDriver") : Vec3(0.4f, 0.6f, 0);

    std::string out = fmt::format(
        R"(# Baked from cars/{0}.yaml; edit the description or vehicle/CarTuning.yaml instead.
name: {0}
Rigidbody: {{mass: {1}, angularDrag: 0.05, interpolation: Interpolate}}
VehicleControl:
  carWheels:
    wheels: {{frontRight: ./WheelFR, frontLeft: ./WheelFL, backRight: ./WheelRR, backLeft: ./WheelRL}}
    setting: {{Radius: {2}, Weight: 1000, Distance: {3}}}
  carSetting:
    springs: {4}
    dampers: {5}
    carPower: {6}
    shiftPower: {7}
    brakePower: {8}
    maxSteerAngle: {9}
    shiftCentre: [0, {10}, 0]
    LimitForwardSpeed: {21}
    hitGround:
      - {{tag: Street, grounded: false, brakeSound: sounds/TyreSqueal, groundSound: sounds/TyreRoll, brakeColor: "#d0d0d0a0"}}
  carSounds: {{IdleEngine: ./EngineSound/Idle, LowEngine: ./EngineSound/Low, HighEngine: ./EngineSound/High,
              switchGear: ./EngineSound/Gear, CrashSound: ./EngineSound/Crash}}
  carParticles: {{brakeParticlePerfab: "res:vehicle/WheelSmoke"}}
  headLights: [./Lamps/HighBeamLeft, ./Lamps/HighBeamRight]
  dipperLights: ./Lamps/DippedBeam
  brakeLightsObj: [./Lamps/TailLeft, ./Lamps/TailRight]
  reverseLights: [./Lamps/ReverseLeft, ./Lamps/ReverseRight]
  leftBlinker: [./Blinkers/BlinkerFrontLeft, ./Blinkers/BlinkerRearLeft]
  rightBlinker: [./Blinkers/BlinkerFrontRight, ./Blinkers/BlinkerRearRight]
CustomPlayerController: {{}}
VehicleCharacterSettings: {{initialPos: [{20}, 0, 0], distanceToDoor: 0.45}}
Cars:
  carName: {0}
  body: ./Body
  leftDoor: ./DoorLeft
  rightDoor: ./DoorRight
  SkidMarksPrefab: "res:vehicle/SkidMarks"
  SkidMarkWidth: {11}
  interiorPoint2: ./BonnetView
  isHeavyVehicle: {12}
  isAutorizedVehicle: {22}
children:
- name: Body
  MeshRenderer: {13}
  children:
    - {{name: Shell, tag: Car, position: {14}, BoxCollider: {{size: {15}, material: {{friction: 0.3}}}}}}
- {{name: DoorLeft, position: {16}, MeshRenderer: {17}}}
- {{name: DoorRight, position: {18}, MeshRenderer: {19}}}
)",
        name, tune.mass, radius, Travel, tune.springs, tune.dampers, tune.carPower, tune.carPower * 1.25f,
        tune.brakePower, tune.lock, tune.centre, spec.size.wheelWidth, tune.heavy,
        Part(name, "Body", materials, {far, ".."}), V(shellCentre), V(shellSize), V(parts.places.at("DoorLeft")),
        Part(name, "DoorLeft", materials, {far, ".."}), V(parts.places.at("DoorRight")),
        Part(name, "DoorRight", materials, {far, ".."}), spec.size.width / 2 + 0.6f, tune.limit, tune.authorised);
    for (const char* wheel : Wheels) {
        // The wheel collider hangs from here; resting half-way down its travel, the wheel sits on the model's hub.
        const Vec3 hub = parts.places.at(wheel) + Vec3(0, Travel / 2, 0);
        out += fmt::format("- {{name: {}, position: {}, children: [{{name: RimMount, MeshRenderer: {}}}]}}\n", wheel,
                           V(hub), Part(name, wheel, materials, {far, "../.."}));
    }
    for (const char* marker : {"SpoilerAnchor", "SeatDriver", "SeatPassenger"})
        if (parts.places.count(marker))
            out += fmt::format("- {{name: {}, position: {}}}\n", marker, V(parts.places.at(marker)));
    // The driver's eye point is not the root's interior point: with one, the camera button would only step the
    // stored view, since no button shows the inside, and the view from behind would never change.
    out += fmt::format("- {{name: DriverView, position: {}}}\n", V(seat + Vec3(0, 0.55f, 0.1f)));
    out += fmt::format("- {{name: BonnetView, position: {}}}\n",
                       V({0, shellCentre.y + shellSize.y / 2 + 0.1f, length * 0.25f}));
    out += Lamps(parts);
    out += EngineSound();
    out += "- {name: Customisation, from: garage/CarCustomisation}\n";
    return out;
}

/// A flat disc facing forward and back, for lamp glows.
std::string GlowDisc() {
    BakedMesh disc;
    constexpr int Sides = 14;
    for (const float facing : {1.f, -1.f}) {
        const uint32_t centre = static_cast<uint32_t>(disc.corners.size());
        disc.corners.push_back({Vec3(0), {0, 0, facing}, {0.5f, 0.5f}});
        for (int k = 0; k < Sides; ++k) {
            const float a = 2 * Pi * static_cast<float>(k) / Sides;
            disc.corners.push_back({{0.5f * std::cos(a), 0.5f * std::sin(a), 0}, {0, 0, facing}, {0, 0}});
        }
        BakedMesh::Part& part =
            disc.parts.empty() ? disc.parts.emplace_back(BakedMesh::Part{"Glow", {}}) : disc.parts[0];
        for (int k = 0; k < Sides; ++k) {
            const uint32_t a = centre + 1 + static_cast<uint32_t>(k),
                           b = centre + 1 + static_cast<uint32_t>((k + 1) % Sides);
            // Clockwise seen from the side the disc faces.
            if (facing > 0)
                part.indices.insert(part.indices.end(), {centre, b, a});
            else
                part.indices.insert(part.indices.end(), {centre, a, b});
        }
    }
    return WriteGlb(disc);
}

}  // namespace

void PlanPeople(Bakery& bakery) {
    for (const std::string& file : bakery.Claim("people", ".mesh.yaml")) {
        const std::string mesh = file.substr(0, file.size() - std::string_view(".mesh.yaml").size());
        bakery.AddJob(file, {file}, [&bakery, file, mesh](Output& output) {
            output.Write(mesh + ".glb", MeshFromShapes(bakery.ReadYaml(file)));
        });
    }
    for (const std::string& file : bakery.Claim("people", ".svg")) {
        bakery.AddJob(file, {file}, [&bakery, file](Output& output) {
            output.Write(WithoutExtension(file) + ".png", RenderSvg(bakery.ReadBytes(file)));
        });
    }
}

std::vector<std::string> CarTemplateInputs(const Bakery& bakery, const std::string& name) {
    const std::string file = "cars/" + name + ".yaml";
    const Node description = bakery.ReadYaml(file);
    if (!description["body"].IsString()) throw ContentError(file + ": the car names no body");
    return {file, "cars/bodies/" + description["body"].AsString() + ".yaml", std::string(Tuning)};
}

std::map<std::string, std::string> CarTemplateFiles(const Bakery& bakery, const std::string& name, bool downloadable) {
    const std::vector<std::string> inputs = CarTemplateInputs(bakery, name);
    const CarDescription spec = ReadCarDescription(name, bakery.ReadYaml(inputs[0]), bakery.ReadYaml(inputs[1]));
    const BakedCar baked = BakeCar(spec);
    const CarParts parts = SplitCar(baked.near);
    std::map<std::string, std::string> files;
    for (const auto& [node, bytes] : parts.files) files[fmt::format("CarsPrefab/parts/{}/{}.glb", name, node)] = bytes;
    for (const auto& [slot, finish] : parts.finishes)
        files[fmt::format("CarsPrefab/materials/{}/{}.json", name, slot)] = Json::Write(MaterialData(slot, finish));
    const Tune tune = TuneFor(bakery.ReadYaml(std::string(Tuning)), spec.bodyName, name);
    // A downloaded car's bundle holds no far model; the game's own cars have theirs beside the parked ones.
    const std::string far = downloadable ? "" : "cars/" + name + "_far";
    std::string yaml = TemplateYaml(spec, baked.data, parts, tune, far);
    if (downloadable) {
        // A downloaded car takes its lamps from the shared bundle beside it, not from the installed game.
        yaml = Replace(yaml, "CarsPrefab/parts/Glow", std::string(CommonParts) + "Glow");
        yaml = Replace(yaml, "vehicle/materials/", std::string(CommonParts) + "materials/");
    }
    Result<Node> parsed = ParseYaml(yaml);
    if (!parsed) throw ContentError("the template does not read back: " + parsed.Error());
    files[std::string(Prefabs) + name + ".json"] = Json::Write(*parsed);
    return files;
}

std::map<std::string, std::string> CommonCarFiles(const Bakery& bakery) {
    std::map<std::string, std::string> files{{std::string(CommonParts) + "Glow.glb", GlowDisc()}};
    for (const char* lamp : LampMaterials)
        files[fmt::format("{}materials/{}.json", CommonParts, lamp)] =
            Json::Write(bakery.ReadYaml(fmt::format("vehicle/materials/{}.yaml", lamp)));
    return files;
}

void PlanCarTemplates(Bakery& bakery, const std::filesystem::path& content) {
    PlanPeople(bakery);
    bakery.AddJob("CarsPrefab/parts/Glow", {},
                  [](Output& output) { output.Write("CarsPrefab/parts/Glow.glb", GlowDisc()); });
    std::vector<std::filesystem::path> descriptions;
    for (const auto& entry : std::filesystem::directory_iterator(content / "cars"))
        if (entry.path().extension() == ".yaml") descriptions.push_back(entry.path());
    std::ranges::sort(descriptions);
    // A car the catalogue marks as a bundle comes only by download: its template is packed into its bundle.
    std::set<std::string> downloaded;
    const Node catalogue = bakery.ReadYaml("catalogue/Cars.yaml");
    for (const Node& car : catalogue["cars"].Items())
        if (car["bundle"].AsBool(false)) downloaded.insert(car["name"].AsString());
    for (const std::filesystem::path& path : descriptions) {
        const std::string name = path.stem().string();
        if (downloaded.contains(name)) continue;
        const Node description = bakery.ReadYaml("cars/" + name + ".yaml");
        if (!description["body"].IsString()) continue;  // the fleet's own job reports it
        bakery.AddJob(std::string(Prefabs) + name, CarTemplateInputs(bakery, name), [&bakery, name](Output& output) {
            for (const auto& [file, bytes] : CarTemplateFiles(bakery, name, false)) output.Write(file, bytes);
        });
    }
}

}  // namespace kerbside
