#pragma once

#include "bake/city/Sink.h"

namespace kerbside::city {

/// Faceted solids built straight into a district's tiles, so that hundreds of street trees, lamps and signs cost a
/// few draws a tile. Positions are metres in the world; `turn` is degrees about +Y, 0 facing +Z.
struct Solids {
    Sink& sink;

    /// An upright prism standing on `base`.
    void Cylinder(const std::string& slot, Vec3 base, float radius, float height, int sides);
    /// A ball `across` metres in radius and `tall` metres high about its centre, at one point `uv` of its texture.
    void Ball(const std::string& slot, Vec3 centre, float across, float tall, int sides, Vec2 uv = {0.5f, 0.5f});
    void Box(const std::string& slot, Vec3 centre, Vec3 size, float turn);
    /// A flat face upright at `centre`, facing along -Z turned by `turn`, its outline in metres across (x) and up (y);
    /// each corner takes the texture point of its place in the `cell` of a picture, (u0, v0, u1, v1).
    void Face(const std::string& slot, Vec3 centre, float turn, const std::vector<Vec2>& outline, Vec4 cell,
              float half);
};

/// The shapes of the district's street furniture, each standing on `at` and facing along -Z turned by `turn`.
/// `leaves` is "Leaves" or "LeavesDark": the shade, both drawn from one picture so that a tile's trees are one draw.
void StreetTree(Solids& solids, Vec3 at, float turn, const std::string& leaves);
void StreetLamp(Solids& solids, Vec3 at, float turn);
/// A sign whose face is one of "Stop", "GiveWay", "NoEntry", "OneWay", "Speed30", "Speed50" or "Speed60".
void StreetSign(Solids& solids, Vec3 at, float turn, const std::string& face);

/// The same, as few triangles as still read from afar.
void FarTree(Solids& solids, Vec3 at, const std::string& leaves);
void FarLamp(Solids& solids, Vec3 at);
void FarSign(Solids& solids, Vec3 at, float turn, const std::string& face);

}  // namespace kerbside::city
