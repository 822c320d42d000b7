#pragma once

#include "bake/city/Graph.h"
#include "bake/city/Sink.h"

namespace kerbside::city {

/// Road paint from the lanes, junctions, crossings and bays that traffic reads, so the two always agree: lane lines,
/// centre lines, stop and give-way lines, zebras, turn arrows, HOV diamonds and bay lines. Slots: "Paint" (white) and
/// "PaintYellow".
void PaintRoads(const Layout& layout, const Graph& graph, Sink& sink);

}  // namespace kerbside::city
