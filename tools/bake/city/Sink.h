#pragma once

#include <functional>
#include <map>

#include "bake/GlbFile.h"

namespace kerbside::city {

/// Gathers triangles into square tiles of the map, so that each tile can be drawn, batched and culled on its own.
/// Flat surfaces take their texture coordinates from the ground they lie on, so textures run on across pieces.
class Sink {
public:
    explicit Sink(float tileMetres = 80) : tileMetres(tileMetres) {}

    /// Metres per texture repeat of each slot's ground mapping.
    void SetRepeat(const std::string& slot, float metres) { repeats[slot] = metres; }

    /// A quad clockwise from the front (seen from above for ground), mapped from the ground.
    void Quad(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d);
    /// A quad with its own texture coordinates, for upright faces.
    void Quad(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec3 d, Vec2 uvA, Vec2 uvC);
    void Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c);
    void Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec2 uv);  ///< one texture point for all three
    void Triangle(const std::string& slot, Vec3 a, Vec3 b, Vec3 c, Vec2 uvA, Vec2 uvB, Vec2 uvC);
    /// A flat quad as a strip piece between two ground points on each side.
    void Strip(const std::string& slot, Vec2 leftA, Vec2 rightA, Vec2 leftB, Vec2 rightB, float height);

    /// Gives the corners of the last quad or triangle the normals that `normalAt` finds for their places, so that a
    /// faceted solid shades smoothly.
    void SmoothLast(const std::function<Vec3(Vec3)>& normalAt);

    /// Tiles keyed "x_z" by their index.
    const std::map<std::string, BakedMesh>& Tiles() const { return tiles; }
    /// Every tile in one mesh, a part for each slot, for a thing that is drawn whole.
    BakedMesh All() const;
    /// Everything in one mesh, as a collider reads it.
    BakedMesh Whole(const std::vector<std::string>& slots) const;
    size_t TriangleCount() const;

private:
    BakedMesh& TileOf(Vec3 centre);
    std::vector<uint32_t>& PartOf(BakedMesh& mesh, const std::string& slot);
    Vec2 Mapped(const std::string& slot, Vec3 point) const;

    float tileMetres;  ///< each tile's side
    BakedMesh* last = nullptr;
    size_t lastFirst = 0;  ///< the last piece's first corner in `last`
    std::map<std::string, float> repeats;
    std::map<std::string, BakedMesh> tiles;
};

}  // namespace kerbside::city
