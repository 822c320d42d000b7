/*
 * Turns a car's fractional description into cross-sections of its lower body in metres. At reads
 * the profile curves at one z and fits the result round the wheels and the rounded ends, Ring
 * draws that section as an outline, and EndSurface scans such outlines inward to find the nose or
 * tail. Sections are cut afresh for each query from the description and detail the frame refers
 * to, so both must outlive it.
 */
#include "bake/cars/CarFrame.h"

#include <set>

namespace kerbside {
namespace {

constexpr float TuckUnder = 0.04f;      ///< the sill sits in from the widest point, fraction of the half-width
constexpr float SideBulge = 0.025f;     ///< the side swells out by this fraction of the half-width
constexpr float BottomEdge = 0.05f;     ///< m, radius of the sill's edge
constexpr float DeepestValley = 0.1f;   ///< m, how far a bonnet may sit below the wings either side of it
constexpr float WingThickness = 0.06f;  ///< m, of the body over the top of a wheel arch

}  // namespace

CarFrame::CarFrame(const CarDescription& carSpec, const Detail& cut) : described(carSpec), detail(cut) {
    // `axle` is the share of the length ahead of the front axle: a length of 4, a wheelbase of 2.5
    // and an `axle` of 0.2 put the nose at 1.25 + 0.8 = 2.05 and the tail at -1.95.
    noseZ = described.size.wheelbase / 2 + described.body.axle * described.size.length;
    tailZ = noseZ - described.size.length;
}

Vec3 CarFrame::Hub(bool front, bool right) const {
    return {(right ? 0.5f : -0.5f) * described.size.track, WheelRadius(front),
            (front ? 0.5f : -0.5f) * described.size.wheelbase};
}

float CarFrame::EndInset(float z) const {
    const float radius = described.body.round;
    const float fromEnd = std::min(noseZ - z, z - tailZ);
    if (radius <= 0 || fromEnd >= radius) return 0;
    // A quarter circle: with a radius of 0.2, a point 0.04 from the end has d = 0.16 and an inset
    // of 0.2 - 0.12 = 0.08. At the end itself, and past it, the inset is the whole radius.
    const float d = radius - std::max(fromEnd, 0.f);
    return radius - std::sqrt(std::max(radius * radius - d * d, 0.f));
}

float CarFrame::ArchTop(float z) const {
    float top = 0;
    for (const bool front : {true, false}) {
        const Vec3 hub = Hub(front, true);
        const float reach = ArchRadius(front), along = z - hub.z;
        if (std::abs(along) < reach) top = std::max(top, hub.y + std::sqrt(reach * reach - along * along) * 0.96f);
    }
    return top;
}

Section CarFrame::At(float z) const {
    const CarSize& size = described.size;
    const float station = std::clamp(StationAt(z), 0.f, 1.f);
    Section s;
    s.z = z;
    s.halfWidth = described.body.plan.At(station) * size.width / 2;
    s.top = described.body.top.At(station) * size.height;
    s.bottom = size.rideHeight + described.body.bottom.At(station) * size.height;
    // The wings swell over the wheels wherever the bonnet or deck would come too close to them.
    // The bonnet between them may stay a little lower.
    const float arch = ArchTop(z), bonnet = s.top;
    // `bonnet` keeps the height from before this lift. Away from the ends, a bonnet at 0.7 over an
    // arch at 0.8 gives a top of 0.86, while the middle is held at 0.84, the least thickness above
    // the raised underside.
    s.bottom = std::max(s.bottom, arch);
    if (arch > 0) s.top = std::max(s.top, arch + WingThickness);
    const float inset = EndInset(z);
    s.halfWidth -= inset;
    s.top -= inset * 0.5f;
    s.bottom += inset * 0.5f;
    // Keeps the section at least 4 cm thick, so that the lower bound of the clamp below can't pass
    // its upper one, which std::clamp does not allow.
    s.top = std::max(s.top, s.bottom + 0.04f);
    s.middle = std::clamp(bonnet - inset * 0.5f, std::max(s.top - DeepestValley, s.bottom + 0.04f), s.top);
    const float height = s.top - s.bottom;
    s.tumble = described.body.tumble * s.halfWidth;
    s.shoulder = std::min(described.body.shoulder * height, (s.halfWidth - s.tumble) * 0.8f);
    return s;
}

// The number of points depends on the detail and `plain` alone, not on the section, so rings cut
// at different stations match point for point.
HalfRing CarFrame::Ring(const Section& s, bool plain) const {
    const int sideRows = plain ? 0 : detail.sideRows, shoulderPoints = plain ? 1 : detail.shoulderPoints;
    HalfRing ring;
    auto& p = ring.points;
    const float height = s.top - s.bottom;
    const float bottomEdge = std::min(BottomEdge, height * 0.25f);
    const float sill = s.halfWidth * (1 - TuckUnder);
    const float topSide = s.halfWidth - s.tumble;
    const float sideTop = s.top - s.shoulder;
    p.push_back({0, s.bottom});
    p.push_back({sill - bottomEdge, s.bottom});
    ring.sideFrom = p.size();
    p.push_back({sill, s.bottom + bottomEdge});
    for (int k = 1; k <= sideRows; ++k) {
        const float t = float(k) / float(sideRows + 1);
        const float y = s.bottom + bottomEdge + (sideTop - s.bottom - bottomEdge) * t;
        const float x = sill + (topSide - sill) * t + SideBulge * s.halfWidth * std::sin(Pi * t);
        p.push_back({x, y});
    }
    p.push_back({topSide, sideTop});
    ring.sideTo = p.size() - 1;
    for (int k = 1; k <= shoulderPoints; ++k) {
        const float angle = Pi / 2 * float(k) / float(shoulderPoints + 1);
        p.push_back({topSide - s.shoulder * (1 - std::cos(angle)), sideTop + s.shoulder * std::sin(angle)});
    }
    const float crown = 0.015f * s.halfWidth;
    p.push_back({topSide - s.shoulder, s.top});
    p.push_back({(topSide - s.shoulder) * 0.5f, (s.top + s.middle) * 0.5f + crown * 0.75f});
    p.push_back({0, s.middle + crown});
    return ring;
}

float CarFrame::HalfWidthAt(const Section& section, float y) const {
    const HalfRing ring = Ring(section);
    const auto& p = ring.points;
    if (y < p.front().y || y > p.back().y) return -1;
    for (size_t k = 1; k < p.size(); ++k) {
        // Only a rising segment counts, so the flat underside is passed over and nothing is
        // divided by zero.
        if (y <= p[k].y && p[k].y > p[k - 1].y) {
            const float t = (y - p[k - 1].y) / (p[k].y - p[k - 1].y);
            return p[k - 1].x + (p[k].x - p[k - 1].x) * t;
        }
    }
    return p.back().x;
}

float CarFrame::EndSurface(bool front, float x, float y) const {
    const float step = 0.005f, end = front ? noseZ : tailZ, inward = front ? -1.f : 1.f;
    // Walks in 5 mm at a time until the outline is wide enough at this height. The -1 from
    // HalfWidthAt never passes the test, and a point not met within half the length falls back to
    // the end plane.
    for (float d = 0; d < described.size.length / 2; d += step) {
        const float z = end + inward * d;
        if (HalfWidthAt(At(z), y) >= std::abs(x)) return z;
    }
    return end;
}

Vec3 CarFrame::EndNormal(bool front, float x, float y) const {
    // The samples lie 8 cm apart because EndSurface moves in 5 mm steps: over that span one step
    // shifts the slope by only about 0.06.
    const float delta = 0.04f, sign = front ? 1.f : -1.f;
    const float dzdx = (EndSurface(front, x + delta, y) - EndSurface(front, x - delta, y)) / (2 * delta);
    const float dzdy = (EndSurface(front, x, y + delta) - EndSurface(front, x, y - delta)) / (2 * delta);
    return Normalized(Vec3(-dzdx, -dzdy, 1) * sign);
}

std::vector<float> CarFrame::Stations(const std::vector<float>& extra) const {
    std::set<float> zs;
    const float length = described.size.length;
    for (int k = 0; k <= detail.baseSections; ++k) zs.insert(tailZ + length * float(k) / float(detail.baseSections));
    for (const bool front : {true, false}) {
        const float hub = Hub(front, true).z, reach = ArchRadius(front);
        for (int k = 0; k <= detail.archSections; ++k) {
            // Cosine spacing crowds the sections towards both edges of the arch, where its circle
            // is steepest.
            const float angle = Pi * float(k) / float(detail.archSections);
            zs.insert(hub - reach * std::cos(angle));
        }
    }
    const float radius = described.body.round;
    for (int k = 1; k < detail.endSections; ++k) {
        const float d = radius * (1 - std::cos(Pi / 2 * float(k) / float(detail.endSections)));
        zs.insert(noseZ - d);
        zs.insert(tailZ + d);
    }
    for (const float z : extra) zs.insert(z);
    std::vector<float> sorted;
    for (const float z : zs) {
        if (z < tailZ || z > noseZ) continue;
        // A station less than 12 mm past the last one kept is dropped, `extra` ones included.
        if (!sorted.empty() && z - sorted.back() < 0.012f) continue;
        sorted.push_back(z);
    }
    // The nose station may have been dropped by the spacing rule or have missed noseZ by rounding;
    // the body must still reach it.
    if (sorted.back() < noseZ - 1e-4f) sorted.push_back(noseZ);
    return sorted;
}

}  // namespace kerbside
