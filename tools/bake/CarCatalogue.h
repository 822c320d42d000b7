#pragma once

#include <string>
#include <vector>

#include "engine/core/Node.h"

namespace kerbside {

class Bakery;

/// catalogue/Cars.yaml, the list of the game's cars in garage order, becomes the car catalogue the game ships
/// ("Android/Car_Data_QX_ANDROID_1_1.json") and the cars' titles ("catalogue/CarTitles.json"). Its downloadable
/// cars become bundles in "bundles/": one per car, named as the car in lower case, holding its whole template
/// "CarsPrefab/<name>" with its meshes and materials, the shared "car_common" with the lamps every downloadable car
/// takes from it, and the bundle list "bundles/Linux" that the game checks every download against.
///
///     defaults: {camMargin: 1.2, heightOffset: 0.55, options: [COLORS, RIMS], palette: ['#C8102E'],
///                decals: [{V: 1, C: 300}], rims: [...], spoilers: [...], neons: [...]}
///     cars:
///       - {name: ts_sed_007, title: Tessaro Civic Line, category: SEDAN, kind: SEDAN, health: 3, speed: 135,
///          free: true}
///       - {name: ts_bus_002, title: ..., price: {coins: 17850, videos: 7}, testDrive: 1, bonus: 70, bundle: true}
///
/// A price holds any of coins, blueprints, keys, xp and videos; a car with videos must also have another way.
void PlanCarCatalogue(Bakery& bakery);

/// The catalogue text's root object for the description. Throws ContentError for a faulty description.
Node CatalogueOf(const Node& description);

struct BundleEntry {
    std::string name;
    std::string bytes;
};
/// A zip of the entries, the same bytes for the same entries.
std::string ZipOf(std::vector<BundleEntry> entries);
/// Lower-case hexadecimal SHA-256.
std::string DigestOf(std::string_view bytes);

}  // namespace kerbside
