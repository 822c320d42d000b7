#include "bake/cars/CarModel.h"

namespace kerbside {
namespace {

constexpr float PillarWidth = 0.08f;  ///< m
constexpr float SealHeight = 0.05f;   ///< m, the strip between the belt and the glass

/// The glasshouse in half rings: a seal on the belt, the side glass leaning in, a rounded roof edge, the roof.
struct GlassRing {
    std::vector<Vec2> points;  // belt, top of the seal, top of the glass, the roof's edge in three, middle of the roof
};

float Rise(float t) { return t * (1.5f - 0.5f * t); }

/// The fraction of the full glass height at a station: rising up the windscreen, level, falling down the rear glass.
float GlassHeight(const BodyProfile::Cabin& cabin, float station) {
    if (station < cabin.roof)
        return Rise(std::clamp((station - cabin.screen) / std::max(cabin.roof - cabin.screen, 1e-4f), 0.f, 1.f));
    if (station <= cabin.roofEnd) return 1;
    return Rise(std::clamp((cabin.tail - station) / std::max(cabin.tail - cabin.roofEnd, 1e-4f), 0.f, 1.f));
}

}  // namespace

void AddGlasshouse(const CarFrame& frame, CarModel& model) {
    const CarSpec& spec = frame.spec;
    const BodyProfile::Cabin& cabin = spec.body.cabin;
    const float length = spec.size.length;
    const float glassFrom = cabin.glassFrom >= 0 ? cabin.glassFrom : cabin.screen + 0.5f * (cabin.roof - cabin.screen);
    const float glassTo = cabin.glassTo >= 0 ? cabin.glassTo : cabin.roofEnd + 0.2f * (cabin.tail - cabin.roofEnd);

    std::vector<float> stations;
    const int n = std::max(frame.detail.glassSections / 4, 2);
    const float end = cabin.open ? cabin.roof : cabin.tail;
    for (int k = 0; k <= n; ++k) stations.push_back(cabin.screen + (cabin.roof - cabin.screen) * float(k) / float(n));
    if (!cabin.open) {
        const int middle = std::max(frame.detail.glassSections / 2, 2);
        for (int k = 1; k < middle; ++k)
            stations.push_back(cabin.roof + (cabin.roofEnd - cabin.roof) * float(k) / float(middle));
        for (int k = 0; k <= n; ++k)
            stations.push_back(cabin.roofEnd + (cabin.tail - cabin.roofEnd) * float(k) / float(n));
    }
    std::vector<float> pillars;
    for (int k = 1; k <= cabin.pillars; ++k)
        pillars.push_back(glassFrom + (glassTo - glassFrom) * float(k) / float(cabin.pillars + 1));
    const float halfPillar = PillarWidth / 2 / length;
    for (const float pillar : pillars) {
        stations.push_back(pillar - halfPillar);
        stations.push_back(pillar + halfPillar);
    }
    stations.push_back(glassFrom);
    stations.push_back(glassTo);
    std::ranges::sort(stations);
    std::erase_if(stations, [&](float s) { return s < cabin.screen || s > end; });
    stations.erase(std::unique(stations.begin(), stations.end(), [](float a, float b) { return b - a < 1e-4f; }),
                   stations.end());

    const float roofY = frame.RoofY();
    MeshBuilder::Grid grid;
    std::vector<float> rowStations;
    for (auto it = stations.rbegin(); it != stations.rend(); ++it) {
        const float station = *it, z = frame.ZAt(station);
        const Section below = frame.At(z);
        const float belt = below.top;
        const float beltHalf = below.halfWidth - below.tumble - below.shoulder * 0.5f;
        const float full = std::max(roofY - belt, 0.05f);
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
        grid.push_back(std::move(ring));
        rowStations.push_back(station);
    }

    // Cars with chrome bumpers, or with no grille to carry it, wear a bright line under the glass.
    const std::string seal = spec.trim.bumpers == "chrome" || spec.trim.grille == "none" ? "Chrome" : "Trim";
    const auto slotOf = [&](size_t i, size_t j) -> std::string {
        const float station = (rowStations[i] + rowStations[i + 1]) / 2;
        const size_t k = std::min(j, 14 - j - 1);  // the segment counted from the belt, on either side
        if (k == 0) return cabin.open ? "Paint" : seal;
        if (k == 2) return cabin.open ? "" : "Paint";
        if (k == 1) {
            if (cabin.open) return "";
            if (station < glassFrom || station > glassTo) return "Paint";
            for (const float pillar : pillars) {
                if (std::abs(station - pillar) < halfPillar) return "Trim";
            }
            return "Glass";
        }
        if (k <= 4) return "Paint";
        if (k == 5 && station > cabin.roof && station < cabin.roofEnd) return "Paint";
        const bool roof = station > cabin.roof && station < cabin.roofEnd;
        if (!roof) return "Glass";
        return spec.trim.stripes == "centre" ? "Decal" : "Paint";
    };
    model.body.Surface(grid, slotOf, [&](Vec3 p) { return Vec3(p.x, p.y - spec.size.height * 0.5f, 0); });

    if (!frame.detail.small) return;
    const float seatStation = std::min(cabin.screen + (cabin.roof - cabin.screen) * 1.1f + 0.25f / length, cabin.tail);
    const float seatZ = frame.ZAt(seatStation);
    const Section atSeat = frame.At(seatZ);
    const float seatX = (atSeat.halfWidth - atSeat.shoulder) * 0.5f;
    const float belt = atSeat.top;
    // Seat backs rise above the belt, but never through a low roof.
    const float headroom = std::clamp(frame.RoofY() - belt - 0.12f, 0.1f, 0.5f);
    for (const float x : {-seatX, seatX}) {
        model.body.Box("Interior", {x, belt - 0.25f + (headroom - 0.08f + 0.25f) / 2, seatZ - 0.3f},
                       {0.46f, headroom - 0.08f + 0.25f, 0.12f}, {0, 0.25f, 1});
        model.body.Box("Interior", {x, belt + headroom - 0.04f, seatZ - 0.35f}, {0.26f, 0.14f, 0.1f});
    }
    const float screenZ = frame.ZAt(cabin.screen);
    const Section atScreen = frame.At(screenZ);
    model.body.Box("Interior", {0, atScreen.top + 0.02f, screenZ - 0.2f},
                   {(atScreen.halfWidth - atScreen.shoulder) * 1.8f, 0.12f, 0.4f});
    model.markers.push_back({"SeatDriver", {-seatX, belt - 0.3f, seatZ - 0.2f}});
    model.markers.push_back({"SeatPassenger", {seatX, belt - 0.3f, seatZ - 0.2f}});
}

}  // namespace kerbside
