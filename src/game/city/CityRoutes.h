#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/city/Polyline.h"

namespace kerbside {

/// A named drive through the town, lane by lane, as the autopilot and lessons follow it.
struct CityRoute {
    std::string name;
    std::vector<std::string> lanes;  ///< the lanes' ids in order, through junctions too
    Polyline path;

    /// The map part's routes ("city/Downtown/Routes"); empty when there is no such file, ContentError when broken.
    static std::vector<CityRoute> Load(const std::string& path);
    static std::vector<CityRoute> Read(const Node& data);
    static std::optional<CityRoute> Named(const std::string& path, const std::string& name);
};

/// The pavements and crossings that people walk, as points linked in pairs ("city/Downtown/Footpaths").
class FootpathGraph {
public:
    struct Link {
        int to = 0;
        bool crossing = false;  ///< over a road, on a zebra or at a junction's mouth
    };

    static std::shared_ptr<const FootpathGraph> Load(const std::string& path);
    static FootpathGraph Read(const Node& data);

    const std::vector<Vec3>& Points() const { return points; }
    const std::vector<Link>& LinksFrom(int point) const { return links[point]; }
    /// -1 in an empty graph.
    int Nearest(Vec3 point) const;

private:
    std::vector<Vec3> points;
    std::vector<std::vector<Link>> links;
};

}  // namespace kerbside
