#pragma once

#include <string>
#include <vector>

#include "engine/core/Errors.h"
#include "engine/core/Node.h"
#include "game/catalogue/CarRecord.h"

namespace kerbside {

/// The designers' view of a catalogue text: its cars as an editable list, sorted by category and garage number, and
/// the catalogue's root object rebuilt from that list. The game never uses it.
class CarData {
public:
    /// Fills `cardata` from `txtCD`.
    Status LoadValues();
    /// Rebuilds `_carDynamicData` from `cardata`.
    Status UpdateValues();
    /// Logs "Duplicate Value at <i> of <name>" for every record that shares its name with another, from both sides.
    /// Gives the lines.
    std::vector<std::string> CheckDuplicates() const;
    /// The car's place within its category, counted from 1; 0 when it is not there.
    int GetVehicleIndexinCategory(const std::string& carName) const;
    void CopyValues() {}
    /// Run whenever the asset is checked.
    void OnValidate() { isGaragePreview = false; }

    static constexpr size_t InitialCapacity = 50;

    std::vector<_DynamicCarProperties> cardata;
    bool isGaragePreview = false;
    /// The catalogue text being edited.
    std::string txtCD;
    std::string carDynamic_Data;
    Node _carDynamicData;

private:
    /// The decoded `txtCD`, or an empty root and the reason.
    Status ReadRoot();
};

}  // namespace kerbside
