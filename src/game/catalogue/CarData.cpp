/*
 * Turns the catalogue text into an editable, sorted list and turns that list back into a root
 * object. `LoadValues` and `UpdateValues` both start with `ReadRoot`, which decodes `txtCD` into
 * `_carDynamicData`. Edits belong in `cardata` between the two calls; `txtCD` itself is never
 * written here.
 */
#include "game/catalogue/CarData.h"

#include <algorithm>

#include "engine/core/Json.h"
#include "engine/core/Log.h"

namespace kerbside {

Status CarData::ReadRoot() {
    Result<Node> root = Json::Parse(txtCD);
    if (!root || !root->IsMap()) {
        // An unreadable text also clears the previously decoded root, so no stale data remains
        // beside the failure.
        _carDynamicData = Node::Map{};
        return Failure{root ? std::string("the catalogue text is not an object") : root.Error()};
    }
    _carDynamicData = std::move(*root);
    return Success{};
}

Status CarData::LoadValues() {
    cardata.clear();
    cardata.reserve(InitialCapacity);
    if (Status read = ReadRoot(); !read) return read;
    try {
        // A record that does not read stops the loop, and the records before it stay in `cardata`,
        // still unsorted.
        for (const Node& car : _carDynamicData["Cardata"].Items()) cardata.emplace_back(car);
    } catch (const ContentError& error) {
        return Failure{error.what()};
    }
    std::ranges::stable_sort(cardata, [](const _DynamicCarProperties& a, const _DynamicCarProperties& b) {
        if (a._CarCategory != b._CarCategory) return a._CarCategory < b._CarCategory;
        // Within a category, garage number 3 comes before 7; cars with equal numbers keep the
        // order of the text.
        return a._CarNumbInGarage < b._CarNumbInGarage;
    });
    return Success{};
}

Status CarData::UpdateValues() {
    // Serves as a check that the text still decodes; on success the root it yields is replaced by
    // the one built below.
    if (Status read = ReadRoot(); !read) return read;
    Node::List cars;
    for (const _DynamicCarProperties& car : cardata) cars.push_back(car.Serialize());
    _carDynamicData = Node::Map{{"Cardata", std::move(cars)}, {"Version", 1.0}, {"Name", "Tazu"}};
    return Success{};
}

std::vector<std::string> CarData::CheckDuplicates() const {
    std::vector<std::string> lines;
    for (size_t i = 0; i < cardata.size(); ++i) {
        for (size_t j = 0; j < cardata.size(); ++j) {
            // Each pair is met from both sides: the same name at 0 and 2 gives one line for 0 and
            // one for 2, and three equal names give six lines.
            if (i == j || cardata[j]._CarName != cardata[i]._CarName) continue;
            // Two records without a name end the whole check, with the lines gathered so far.
            if (cardata[i]._CarName.empty()) return lines;
            lines.push_back(fmt::format("Duplicate Value at {} of {}", i, cardata[i]._CarName));
            Log::Info("{}", lines.back());
        }
    }
    return lines;
}

int CarData::GetVehicleIndexinCategory(const std::string& carName) const {
    const auto first = std::ranges::find(cardata, carName, &_DynamicCarProperties::_CarName);
    // The category for an unknown car is only a placeholder: the search below finds no such name
    // and the answer is 0.
    const VehicleCategory category = first == cardata.end() ? VehicleCategory::SUV : first->_CarCategory;
    std::vector<_DynamicCarProperties> inCategory;
    std::ranges::copy_if(cardata, std::back_inserter(inCategory),
                         [category](const auto& car) { return car._CarCategory == category; });
    // Sorted again because `cardata` may have been edited since loading. With garage numbers 2, 5
    // and 9 in the category, the car numbered 5 is in place 2.
    std::ranges::stable_sort(inCategory, {}, &_DynamicCarProperties::_CarNumbInGarage);
    const auto found = std::ranges::find(inCategory, carName, &_DynamicCarProperties::_CarName);
    return found == inCategory.end() ? 0 : static_cast<int>(found - inCategory.begin()) + 1;
}

}  // namespace kerbside
