#pragma once

#include "bake/city/Layout.h"
#include "bake/city/Sink.h"

namespace kerbside::city {

inline constexpr float KerbHeight = 0.15f;  // metres from the road to the top of the pavement
inline constexpr float KerbWidth = 0.25f;   // metres of kerbstone along the pavement's edge

/// The street surfaces: asphalt for each lane and junction, kerbs, pavements and car-park lots. Slots: "Asphalt",
/// "BikeLane", "Kerb", "Paving".
void LoftStreets(const Layout& layout, Sink& sink);

/// Helpers that turn to face the right way whatever order they are given.
void Flat(Sink& sink, const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
void Floor(Sink& sink, const std::string& slot, const std::vector<Vec2>& polygon, float height);
void Wall(Sink& sink, const std::string& slot, Vec2 a, Vec2 b, float bottom, float top, Vec2 facing);

}  // namespace kerbside::city
