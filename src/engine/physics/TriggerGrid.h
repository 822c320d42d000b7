#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/core/Shapes.h"

namespace kerbside {

/// Static volumes filed by the ground cells (x and z) that their bounds cover, so that a moving collider meets only
/// its neighbours. Entries are small numbers chosen by the caller.
class TriggerGrid {
public:
    void Insert(uint32_t entry, const Bounds& bounds);
    void Remove(uint32_t entry);
    bool Contains(uint32_t entry) const { return entry < places.size() && places[entry].filed; }
    /// Each entry whose cells meet the bounds, once, in no promised order. Callers test the bounds themselves.
    void Query(const Bounds& bounds, std::vector<uint32_t>& found);

private:
    static constexpr float CellSize = 8;  ///< metres
    static constexpr int MostCells = 64;  ///< along one axis; bigger volumes are kept apart and always tried

    struct Place {
        int x0 = 0, z0 = 0, x1 = -1, z1 = -1;
        bool filed = false;
        bool oversized = false;
    };
    static uint64_t Key(int x, int z) { return uint64_t(uint32_t(x)) << 32 | uint32_t(z); }
    static int CellOf(float metres);

    std::unordered_map<uint64_t, std::vector<uint32_t>> cells;
    std::vector<uint32_t> oversized;
    std::vector<Place> places;
    std::vector<uint32_t> stamps;
    uint32_t stamp = 0;
};

}  // namespace kerbside
