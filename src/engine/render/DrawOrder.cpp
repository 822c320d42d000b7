/*
 * Sorts in two passes: the first finds each program's nearest distance, the second compares by it.
 */
#include "engine/render/DrawOrder.h"

#include <algorithm>
#include <map>

namespace kerbside {

void SortFrontToBack(std::vector<OpaqueDraw>& draws) {
    std::map<unsigned, float> nearest;
    for (const OpaqueDraw& draw : draws) {
        const auto [entry, added] = nearest.try_emplace(draw.program, draw.distance);
        if (!added) entry->second = std::min(entry->second, draw.distance);
    }
    std::ranges::stable_sort(draws, [&](const OpaqueDraw& a, const OpaqueDraw& b) {
        if (a.program != b.program) {
            const float nearA = nearest.at(a.program), nearB = nearest.at(b.program);
            // Programs equally near are split by number, or their draws could mix. With program 1
            // at 5 and 20 m and program 2 at 8, the order is 5, 20, 8.
            return nearA != nearB ? nearA < nearB : a.program < b.program;
        }
        return a.distance < b.distance;
    });
}

}  // namespace kerbside
