#include "bake/cars/CarModel.h"

namespace kerbside {
namespace {

constexpr float PillarWidth = 0.08f;  ///< m
constexpr float SealHeight = 0.05f;   ///< m, the strip between the belt and the glass
constexpr float FlatFront = 0.5f;     ///< m; a windscreen that leans back less than this stands upright
/// Segments up each side of a glasshouse ring: seal, glass, band, two round the roof's edge, two across the roof.
constexpr size_t RingSegments = 7;

float Rise(float t) { return t * (1.5f - 0.5f * t); }

/// The fraction of the full glass height at a station: rising up the windscreen, level, falling down the rear glass.
float GlassHeight(const BodyProfile::Cabin& cabin, float station) {
    if (station < cabin.roof)
        return Rise(std::clamp((station - cabin.screen) / std::max(cabin.roof - cabin.screen, 1e-4f), 0.f, 1.f));
    if (station <= cabin.roofEnd) return 1;
    return Rise(std::clamp((cabin.tail - station) / std::max(cabin.tail - cabin.roofEnd, 1e-4f), 0.f, 1.f));
}

/// Where the side glass runs and where its pillars stand, as stations.
struct Windows {
    float from = 0, to = 0;
    std::vector<float> pillars;
    float halfPillar = 0;

    explicit Windows(const CarDescription& described) {
        const BodyProfile::Cabin& cabin = described.body.cabin;
        from = cabin.glassFrom >= 0 ? cabin.glassFrom : cabin.screen + 0.5f * (cabin.roof - cabin.screen);
        to = cabin.glassTo >= 0 ? cabin.glassTo : cabin.roofEnd + 0.2f * (cabin.tail - cabin.roofEnd);
        for (int k = 1; k <= cabin.pillars; ++k)
            pillars.push_back(from + (to - from) * float(k) / float(cabin.pillars + 1));
        halfPillar = PillarWidth / 2 / described.size.length;
    }
    bool OnPillar(float station) const {
        return std::ranges::any_of(pillars, [&](float pillar) { return std::abs(station - pillar) < halfPillar; });
    }
};

/// Stations from the windscreen's foot to the rear glass's, with a pair at each pillar so its edges are straight.
std::vector<float> GlassStations(const BodyProfile::Cabin& cabin, const Windows& windows, const Detail& detail) {
    std::vector<float> stations;
    const auto spread = [&](float from, float to, int count, bool ends) {
        for (int k = ends ? 0 : 1; k <= (ends ? count : count - 1); ++k)
            stations.push_back(from + (to - from) * float(k) / float(count));
    };
    const int ramp = std::max(detail.glassSections / 4, 2);
    spread(cabin.screen, cabin.roof, ramp, true);
    if (!cabin.open) {
        spread(cabin.roof, cabin.roofEnd, std::max(detail.glassSections / 2, 2), false);
        spread(cabin.roofEnd, cabin.tail, ramp, true);
    }
    for (const float pillar : windows.pillars) {
        stations.push_back(pillar - windows.halfPillar);
        stations.push_back(pillar + windows.halfPillar);
    }
    stations.push_back(windows.from);
    stations.push_back(windows.to);
    std::ranges::sort(stations);
    const float end = cabin.open ? cabin.roof : cabin.tail;
    std::erase_if(stations, [&](float s) { return s < cabin.screen || s > end; });
    stations.erase(std::unique(stations.begin(), stations.end(), [](float a, float b) { return b - a < 1e-4f; }),
                   stations.end());
    std::ranges::reverse(stations);  // tail first, as z rises
    return stations;
}

/// The ring of the glasshouse at a station, from the belt on the right over the roof to the belt on the left.
std::vector<Vec3> GlassRing(const CarFrame& frame, float station) {
    const BodyProfile::Cabin& cabin = frame.described.body.cabin;
    const float z = frame.ZAt(station);
    const Section below = frame.At(z);
    const float belt = below.top;
    const float beltHalf = below.halfWidth - below.tumble - below.shoulder * 0.5f;
    const float full = std::max(frame.RoofY() - belt, 0.05f);
    const float height = full * GlassHeight(cabin, station);
    const float roofHalf = beltHalf * (1 - (1 - cabin.width) * height / full);
    const float corner = std::min(cabin.corner * full, std::min(height, roofHalf) * 0.9f);
    const float seal = std::min(SealHeight, height * 0.3f);
    const float crown = 0.02f * roofHalf * height / full;
    const auto side = [&](float y) { return beltHalf + (roofHalf - beltHalf) * (height > 0 ? y / height : 0); };
    const float glassTop = seal + (height - corner - seal) * cabin.glassTop;
    const std::vector<Vec2> half = {
        {beltHalf, belt},
        {side(seal), belt + seal},
        {side(glassTop), belt + glassTop},
        {side(height - corner), belt + height - corner},
        {roofHalf - corner * (1 - std::cos(Pi / 4)), belt + height - corner * (1 - std::sin(Pi / 4))},
        {roofHalf - corner, belt + height},
        {(roofHalf - corner) * 0.5f, belt + height + crown * 0.7f},
        {0, belt + height + crown}};
    std::vector<Vec3> ring;
    for (const Vec2& p : half) ring.push_back({p.x, p.y, z});
    for (size_t k = half.size() - 1; k-- > 0;) ring.push_back({-half[k].x, half[k].y, z});
    return ring;
}

/// The slot of the glasshouse's segment `k` (counted up from the belt) at a station.
std::string GlassSlot(const CarDescription& described, const Windows& windows, float station, size_t k) {
    const BodyProfile::Cabin& cabin = described.body.cabin;
    // Cars with chrome bumpers, or with no grille to carry it, wear a bright line under the glass.
    if (k == 0)
        return cabin.open                                                              ? "Paint"
               : described.trim.bumpers == "chrome" || described.trim.grille == "none" ? "Chrome"
                                                                                       : "Trim";
    if (k <= 2 && cabin.open) return "";
    if (k == 1) {
        if (station < windows.from || station > windows.to) return "Paint";
        return windows.OnPillar(station) ? "Trim" : "Glass";
    }
    if (k <= 4) return "Paint";
    const bool roof = station > cabin.roof && station < cabin.roofEnd;
    if (roof) return described.trim.stripes == "centre" ? "Decal" : "Paint";
    // Over a flat-fronted windscreen, a dark band: a bus's destination display, a lorry's sun visor.
    const float ramp = cabin.roof - cabin.screen;
    if (ramp * described.size.length < FlatFront && station < cabin.roof && station > cabin.roof - ramp * 0.25f)
        return "Trim";
    return "Glass";
}

/// Seats and a dashboard to see through the glass, and the markers where the driver and passenger sit.
void AddCabin(const CarFrame& frame, CarModel& model) {
    const BodyProfile::Cabin& cabin = frame.described.body.cabin;
    const float seatStation =
        std::min(cabin.screen + (cabin.roof - cabin.screen) * 1.1f + 0.25f / frame.described.size.length, cabin.tail);
    const float seatZ = frame.ZAt(seatStation);
    const Section atSeat = frame.At(seatZ);
    const float seatX = (atSeat.halfWidth - atSeat.shoulder) * 0.5f;
    const float belt = atSeat.top;
    // Seat backs rise above the belt, but never through a low roof.
    const float back = std::clamp(frame.RoofY() - belt - 0.12f, 0.1f, 0.5f) + 0.17f;
    for (const float x : {-seatX, seatX}) {
        model.body.Box("Interior", {x, belt - 0.25f + back / 2, seatZ - 0.3f}, {0.46f, back, 0.12f}, {0, 0.25f, 1});
        model.body.Box("Interior", {x, belt + back - 0.21f, seatZ - 0.35f}, {0.26f, 0.14f, 0.1f});
    }
    const float screenZ = frame.ZAt(cabin.screen);
    const Section atScreen = frame.At(screenZ);
    model.body.Box("Interior", {0, atScreen.top - 0.04f, screenZ - 0.3f},
                   {(atScreen.halfWidth - atScreen.shoulder) * 1.8f, 0.12f, 0.4f});
    model.markers.push_back({"SeatDriver", {-seatX, belt - 0.3f, seatZ - 0.2f}});
    model.markers.push_back({"SeatPassenger", {seatX, belt - 0.3f, seatZ - 0.2f}});
}

}  // namespace

void AddGlasshouse(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const Windows windows(described);
    const std::vector<float> stations = GlassStations(described.body.cabin, windows, frame.detail);
    MeshBuilder::Grid grid;
    for (const float station : stations) grid.push_back(GlassRing(frame, station));
    const auto slotOf = [&](size_t i, size_t j) {
        const size_t k = std::min(j, 2 * RingSegments - 1 - j);  // the same segment on either side
        return GlassSlot(described, windows, (stations[i] + stations[i + 1]) / 2, k);
    };
    model.body.Surface(grid, slotOf, [&](Vec3 p) { return Vec3(p.x, p.y - described.size.height * 0.5f, 0); });
    if (frame.detail.small) AddCabin(frame, model);
}

}  // namespace kerbside
