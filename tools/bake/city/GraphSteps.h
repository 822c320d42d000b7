#pragma once

#include "bake/city/Graph.h"

// The steps of BuildGraph, in the order it takes them.
namespace kerbside::city {

/// Signalled junctions of three roads or more have zebras on every road in.
bool HasZebras(const Layout& layout, const std::string& node);
/// Metres from a road's `from` where traffic heading for one of its ends waits: behind the zebra, if there is one.
float StopStation(const Layout& layout, const Road& road, bool atFrom);
void AddLanes(const Layout& layout, Graph& graph);
void AddCrossings(const Layout& layout, Graph& graph);
/// Metres from the road's `from` to the middle of the zebra at one of its ends.
float CrossingStation(const Layout& layout, const Road& road, bool atFrom);
void AddBays(const Layout& layout, Graph& graph);
void AddFootpaths(const Layout& layout, Graph& graph);
void AddRoutes(const Layout& layout, Graph& graph);

}  // namespace kerbside::city
