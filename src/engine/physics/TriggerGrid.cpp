/*
 * Files entries under every ground cell their bounds cover and gathers candidates by walking the
 * cells under a query. Each entry's cell range is remembered, so removal needs no bounds. Very
 * wide entries go in a separate list, and a stamp per entry keeps a query from reporting it twice.
 */
#include "engine/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

namespace kerbside {

// Floor keeps negative positions apart from positive ones: -4 metres is cell -1, 4 metres is cell
// 0. The clamp keeps the cast and later subtractions within int.
int TriggerGrid::CellOf(float metres) { return static_cast<int>(std::floor(Clamp(metres / CellSize, -1e8f, 1e8f))); }

void TriggerGrid::Insert(uint32_t entry, const Bounds& bounds) {
    // The old range must be used to clear its cells before it is overwritten.
    if (Contains(entry)) Remove(entry);
    if (entry >= places.size()) {
        places.resize(entry + 1);
        stamps.resize(entry + 1, 0);
    }
    Place& place = places[entry];
    place = {CellOf(bounds.min.x), CellOf(bounds.min.z), CellOf(bounds.max.x), CellOf(bounds.max.z), true, false};
    // A difference of 64 means 65 cells, so 64 is the widest span still filed.
    place.oversized = place.x1 - place.x0 >= MostCells || place.z1 - place.z0 >= MostCells;
    if (place.oversized) {
        oversized.push_back(entry);
        return;
    }
    for (int x = place.x0; x <= place.x1; ++x) {
        for (int z = place.z0; z <= place.z1; ++z) cells[Key(x, z)].push_back(entry);
    }
}

void TriggerGrid::Remove(uint32_t entry) {
    if (!Contains(entry)) return;
    Place& place = places[entry];
    place.filed = false;
    if (place.oversized) {
        std::erase(oversized, entry);
        return;
    }
    for (int x = place.x0; x <= place.x1; ++x) {
        for (int z = place.z0; z <= place.z1; ++z) {
            const auto cell = cells.find(Key(x, z));
            if (cell == cells.end()) continue;
            std::erase(cell->second, entry);
            // Dropping emptied cells keeps the map to occupied ground.
            if (cell->second.empty()) cells.erase(cell);
        }
    }
}

void TriggerGrid::Query(const Bounds& bounds, std::vector<uint32_t>& found) {
    // New stamps start at 0, so when the counter wraps they are cleared and 0 is skipped.
    if (++stamp == 0) {
        std::fill(stamps.begin(), stamps.end(), 0);
        stamp = 1;
    }
    const auto take = [&](uint32_t entry) {
        if (stamps[entry] == stamp) return;
        stamps[entry] = stamp;
        found.push_back(entry);
    };
    for (const uint32_t entry : oversized) take(entry);
    const int x0 = CellOf(bounds.min.x), x1 = CellOf(bounds.max.x);
    const int z0 = CellOf(bounds.min.z), z1 = CellOf(bounds.max.z);
    if (x1 - x0 >= MostCells || z1 - z0 >= MostCells) {
        // For a wide query, scanning the entries replaces thousands of cell lookups. Oversized
        // ones are already stamped.
        for (uint32_t entry = 0; entry < places.size(); ++entry) {
            if (places[entry].filed) take(entry);
        }
        return;
    }
    for (int x = x0; x <= x1; ++x) {
        for (int z = z0; z <= z1; ++z) {
            const auto cell = cells.find(Key(x, z));
            if (cell == cells.end()) continue;
            for (const uint32_t entry : cell->second) take(entry);
        }
    }
}

}  // namespace kerbside
