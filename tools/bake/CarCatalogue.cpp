/*
 * Turns the YAML list of cars into the game's catalogue, a table of titles, and downloadable
 * bundles with a manifest of their digests. PlanCarCatalogue adds two jobs: one writes the
 * catalogue through CatalogueOf and CarOf, the other zips the common files and each car marked
 * "bundle", then lists them through ListingOf. The description is read once while planning, to
 * learn the second job's inputs, and again in the first job. Mistakes in it throw ContentError.
 */
#include "bake/CarCatalogue.h"

#include <map>
#include <set>

#include <fmt/format.h>

#include "bake/Bakery.h"
#include "bake/cartemplates/CarTemplates.h"
#include "engine/core/Json.h"
#include "engine/core/Strings.h"

// g++ 12 mistakes the copy of a short string for an overread.
#pragma GCC diagnostic ignored "-Wstringop-overread"

namespace kerbside {
namespace {

constexpr std::string_view Source = "catalogue/Cars.yaml";
constexpr std::string_view CatalogueOutput = "Android/Car_Data_QX_ANDROID_1_1";
constexpr std::string_view TitlesOutput = "catalogue/CarTitles";
constexpr std::string_view BundleFolder = "bundles/";
constexpr std::string_view ManifestName = "Linux";
constexpr std::string_view CarCommon = "car_common";
// Goes into both the catalogue, as the end of A_name, and the manifest, so the two always agree on
// it.
constexpr int BundleVersion = 1;

// Each option has a bit of its own, so OptionsOf can pack a list into one number.
const std::map<std::string, int, std::less<>> OptionBits{
    {"COLORS", 1}, {"DECALS", 2}, {"RIMS", 4}, {"SPOILERS", 8}, {"NEONS", 16}};
const std::set<std::string, std::less<>> Categories{"SUV",    "SPORTS", "_911",  "SAVAGE",  "HATCHBACK", "CONCEPT",
                                                    "TRUCKS", "MUSCLE", "SEDAN", "VINTAGE", "BUS",       "HOTROD"};

int Flag(bool set) { return set ? 1 : 0; }

// The car's own value wins by being present, even if it is 0 or an empty list. It replaces the
// default whole: a car that lists one option does not also get the default ones.
const Node& Either(const Node& car, const Node& defaults, std::string_view key) {
    return car.Has(key) ? car[key] : defaults[key];
}

// COLORS with RIMS gives 1 | 4 = 5. A name given twice changes nothing, and an unknown one throws.
int OptionsOf(const Node& names) {
    int bits = 0;
    for (const Node& name : names.Items()) {
        const auto found = OptionBits.find(name.AsString());
        if (found == OptionBits.end()) throw ContentError("no customisation called " + name.AsString());
        bits |= found->second;
    }
    return bits;
}

// Checks one car and lays it out under the catalogue's keys. `number` is its place in the list,
// counted from 1.
Node CarOf(const Node& car, const Node& defaults, int number) {
    const std::string name = car["name"].AsString();
    const std::string category = car["category"].AsString();
    if (!Categories.contains(category)) throw ContentError(name + ": no category called " + category);
    const Node& price = car["price"];
    const bool free = car["free"].AsBool(false);
    const bool videos = price.Has("videos");
    // A price names the ways to get the car. One with only "videos" has a single member and is
    // refused below; "videos" with "coins" passes. A free car may leave the price out.
    if (!free && price.Members().empty()) throw ContentError(name + ": neither free nor priced");
    if (videos && price.Members().size() < 2) throw ContentError(name + ": videos must not be the only way to it");
    const int health = car["health"].AsInt();
    if (health < 3) throw ContentError(name + ": a car has at least 3 health");
    const bool bundle = car["bundle"].AsBool(false);
    const int testDrive = car["testDrive"].AsInt(0);

    // Each way to pay has a flag and a value: 2505 coins give U_Coin 1, Coin_Val 2505 and
    // LnCoin_Val 250, as the integer division drops the rest, while a way that is not named gives
    // 0 for both. A car "Taxi" with a bundle gets the A_name "Taxi_v1", one without gets an empty
    // string.
    return Node::Map{
        {"Name", name},
        {"A_name", bundle ? name + "_v" + std::to_string(BundleVersion) : std::string()},
        {"No", number},
        {"Hlth", health},
        {"Spd", car["speed"].AsInt()},
        {"Cam_Mrgn", Either(car, defaults, "camMargin").AsDouble()},
        {"Hgt_Off", Either(car, defaults, "heightOffset").AsDouble()},
        {"Typ", car["kind"].AsString()},
        {"IsU", Flag(free)},
        {"U_Coin", Flag(price.Has("coins"))},
        {"U_XP", Flag(price.Has("xp"))},
        {"U_BP", Flag(price.Has("blueprints"))},
        {"U_Key", Flag(price.Has("keys"))},
        {"U_Ad", Flag(videos)},
        {"Coin_Val", price["coins"].AsInt(0)},
        {"LnCoin_Val", price["coins"].AsInt(0) / 10},
        {"XP_Val", price["xp"].AsInt(0)},
        {"BP_Val", price["blueprints"].AsInt(0)},
        {"Key_Val", price["keys"].AsInt(0)},
        {"Ad_Val", price["videos"].AsInt(0)},
        {"IsAB", Flag(bundle)},
        {"Catgry", category},
        {"IsTD", Flag(testDrive > 0)},
        {"TDAds_Val", testDrive},
        {"Car_Bonus", car["bonus"].AsInt(0)},
        {"Cust_Op", OptionsOf(Either(car, defaults, "options"))},
        {"ColorPal", Either(car, defaults, "palette")},
        {"DecalPrc", Either(car, defaults, "decals")},
        {"RimPrc", Either(car, defaults, "rims")},
        {"SplrPrc", Either(car, defaults, "spoilers")},
        {"NeonPrc", Either(car, defaults, "neons")},
    };
}

std::vector<BundleEntry> EntriesOf(const std::map<std::string, std::string>& files) {
    std::vector<BundleEntry> entries;
    for (const auto& [name, bytes] : files) entries.push_back({name, bytes});
    return entries;
}

/// One bundle in the list that the game checks downloads against.
Node ListingOf(const std::string& name, const std::string& bytes, const std::vector<std::string>& dependencies) {
    // Size and digest are taken from `bytes`, so this must be the very string that is written to
    // the bundle's file.
    return Node::Map{{"name", name},
                     {"version", BundleVersion},
                     {"bytes", static_cast<double>(bytes.size())},
                     {"sha256", DigestOf(bytes)},
                     {"dependencies", Node::List(dependencies.begin(), dependencies.end())}};
}

}  // namespace

// Cars keep the order of the description and are numbered by it, so putting one in the middle
// shifts the "No" of those after it. A repeated name throws.
Node CatalogueOf(const Node& description) {
    const Node& defaults = description["defaults"];
    Node::List cars;
    std::set<std::string> names;
    for (const Node& car : description["cars"].Items()) {
        if (!names.insert(car["name"].AsString()).second) throw ContentError(car["name"].AsString() + " comes twice");
        cars.push_back(CarOf(car, defaults, static_cast<int>(cars.size()) + 1));
    }
    return Node::Map{{"Cardata", std::move(cars)},
                     {"Version", description["version"].AsDouble()},
                     {"Name", description["name"].AsString()}};
}

void PlanCarCatalogue(Bakery& bakery) {
    // Claiming the folder keeps Run from also converting Cars.yaml as it stands.
    const std::vector<std::string> sources = bakery.Claim("catalogue/", ".yaml");
    if (std::ranges::find(sources, Source) == sources.end()) return;

    bakery.AddJob(std::string(Source), {std::string(Source)}, [&bakery](Output& output) {
        const Node description = bakery.ReadYaml(std::string(Source));
        output.Write(std::string(CatalogueOutput) + ".json", Json::Write(CatalogueOf(description)));
        Node::Map titles;
        // Maps each car's name to its title, which the catalogue itself does not carry.
        for (const Node& car : description["cars"].Items()) titles.emplace_back(car["name"].AsString(), car["title"]);
        output.WriteData(std::string(TitlesOutput), titles);
    });

    std::vector<std::string> downloadable;
    std::vector<std::string> inputs{std::string(Source)};
    // Listed as inputs so that a change to a lamp's material redoes the bundles.
    for (const char* lamp : {"HeadLamp", "TailLamp", "ReverseLamp", "Blinker"})
        inputs.push_back(fmt::format("vehicle/materials/{}.yaml", lamp));
    // Inputs have to be known before a job is added, so this read happens during planning; an
    // error in the YAML is thrown from here and not gathered by Run.
    const Node description = bakery.ReadYaml(std::string(Source));
    for (const Node& car : description["cars"].Items()) {
        if (!car["bundle"].AsBool(false)) continue;
        downloadable.push_back(car["name"].AsString());
        for (std::string& input : CarTemplateInputs(bakery, downloadable.back())) inputs.push_back(std::move(input));
    }
    // Cars can share inputs. `unique` drops only neighbours, so the sort must come first.
    std::ranges::sort(inputs);
    inputs.erase(std::unique(inputs.begin(), inputs.end()), inputs.end());

    // One job makes all the bundles, because the manifest needs the digest of every one; a change
    // to one car's input therefore zips them all again. `downloadable` is copied, as the recipe
    // runs after this function has returned.
    bakery.AddJob("car bundles", inputs, [&bakery, downloadable](Output& output) {
        const std::string commonBytes = ZipOf(EntriesOf(CommonCarFiles(bakery)));
        output.Write(std::string(BundleFolder) + std::string(CarCommon), commonBytes);
        // The common bundle is listed first, without dependencies; each car's listing then names
        // it as the one it depends on.
        Node::List listings{ListingOf(std::string(CarCommon), commonBytes, {})};
        for (const std::string& name : downloadable) {
            const std::string bytes = ZipOf(EntriesOf(CarTemplateFiles(bakery, name, true)));
            // The file's name is in lower case while the listing keeps the car's own spelling:
            // "Taxi" is written to "bundles/taxi" and listed as "Taxi".
            output.Write(std::string(BundleFolder) + ToLower(name), bytes);
            listings.push_back(ListingOf(name, bytes, {std::string(CarCommon)}));
        }
        // Written last, once every bundle has its listing. It is JSON, though its name has no
        // extension.
        output.Write(std::string(BundleFolder) + std::string(ManifestName),
                     Json::Write(Node::Map{{"bundles", std::move(listings)}}, true));
    });
}

}  // namespace kerbside
