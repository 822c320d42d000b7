/*
 * Turns a map's data files into named routes and a footpath graph. Both Load functions fetch the
 * data and pass it to the Read of their type; if it is missing they return an empty list or a null
 * pointer, while a malformed footpath link throws a ContentError.
 */
#include "game/city/CityRoutes.h"

#include "engine/scene/Resources.h"

namespace kerbside {

std::vector<CityRoute> CityRoute::Load(const std::string& path) {
    const std::shared_ptr<const Node> data = Resources::LoadData(path);
    if (!data) return {};
    return Within(path, [&] { return Read(*data); });
}

std::vector<CityRoute> CityRoute::Read(const Node& data) {
    std::vector<CityRoute> routes;
    for (const Node& entry : data["routes"].Items()) {
        CityRoute route{entry["name"].AsString()};
        Within(route.name, [&] {
            for (const Node& lane : entry["lanes"].Items()) route.lanes.push_back(lane.AsString());
            route.path = Polyline::Read(entry["points"]);
        });
        routes.push_back(std::move(route));
    }
    return routes;
}

std::optional<CityRoute> CityRoute::Named(const std::string& path, const std::string& name) {
    // The list is a temporary of this call, so the match can be moved out of it. The first route
    // of that name wins.
    for (CityRoute& route : Load(path)) {
        if (route.name == name) return std::move(route);
    }
    return std::nullopt;
}

std::shared_ptr<const FootpathGraph> FootpathGraph::Load(const std::string& path) {
    const std::shared_ptr<const Node> data = Resources::LoadData(path);
    if (!data) return nullptr;
    return std::make_shared<const FootpathGraph>(Within(path, [&] { return Read(*data); }));
}

FootpathGraph FootpathGraph::Read(const Node& data) {
    FootpathGraph graph;
    const Polyline all = Polyline::Read(data["points"]);
    graph.points = all.Points();
    graph.links.resize(graph.points.size());
    for (const Node& entry : data["links"].Items()) {
        const Node::List& link = entry.Items();
        if (link.size() != 3) throw ContentError("a footpath link is [from, to, crossing]");
        const int a = link[0].AsInt(), b = link[1].AsInt();
        const int count = static_cast<int>(graph.points.size());
        if (a < 0 || b < 0 || a >= count || b >= count) throw ContentError("a footpath link names a point it lacks");
        // A link is stored at both ends: [0, 3, true] adds 3 to the links of point 0 and 0 to
        // those of point 3, each with the crossing flag.
        graph.links[a].push_back({b, link[2].AsBool()});
        graph.links[b].push_back({a, link[2].AsBool()});
    }
    return graph;
}

// Gives -1 for a graph without points. The comparison is strict, so of two points equally far away
// the one with the lower index is returned.
int FootpathGraph::Nearest(Vec3 point) const {
    int best = -1;
    float bestDistance = 1e30f;
    for (size_t i = 0; i < points.size(); ++i) {
        const float distance = glm::length(points[i] - point);
        if (distance < bestDistance) bestDistance = distance, best = static_cast<int>(i);
    }
    return best;
}

}  // namespace kerbside
