/*
 * Builds the car's lower body, its doors and any extra blocks. Sections along z become half rings,
 * which LoftOf mirrors into closed rings and stacks into a grid; the grid is skinned, with a paint
 * slot chosen for each quad, and capped at both ends. Grid row i and half ring i describe the same
 * section, and rows run from back to front, +z being forward. AddDoors reuses the body's loft, so
 * door and body share their stations.
 */
#include "bake/cars/CarModel.h"

namespace kerbside {
namespace {

constexpr float DoorProud = 0.006f;  ///< m, a door stands off the body so that its shut line shows
constexpr float DoorGap = 0.08f;     ///< m, between the front arch and the door

/// Joins a half ring and its mirror into one closed loop, bottom middle first and last.
std::vector<Vec3> FullRing(const HalfRing& half, float z) {
    std::vector<Vec3> ring;
    for (const Vec2& p : half.points) ring.push_back({p.x, p.y, z});
    // The mirror skips the top middle, which would be doubled, and ends on the bottom middle to
    // close the ring. A half of 5 points makes a ring of 9, where HalfIndex takes column 6 to 2 *
    // 5 - 2 - 6 = 2.
    for (size_t k = half.points.size() - 1; k-- > 0;) ring.push_back({-half.points[k].x, half.points[k].y, z});
    return ring;
}

/// The index in the half ring of a full ring's column.
size_t HalfIndex(size_t column, size_t halfCount) { return column < halfCount ? column : 2 * halfCount - 2 - column; }

/// Whether paint at this place takes the car's decal instead: stripes, a side band or a checked band. Bands stop at
/// the wheel arches, where the side is cut short and a band would step.
bool IsDecal(const CarFrame& frame, const HalfRing& half, size_t k, Vec3 centre, size_t row) {
    const CarTrim& trim = frame.described.trim;
    const float width = frame.described.size.width;
    const bool onSide = k >= half.sideFrom && k < half.sideTo && frame.ArchTop(centre.z) == 0;
    const bool onTop = k > half.sideTo;
    const float sideLow = half.points[half.sideFrom].y, sideHigh = half.points[half.sideTo].y;
    // Height up the side, 0 at its foot and 1 at its top: on a side from 0.4 to 0.9 m, 0.65 gives
    // 0.5, inside the "side" stripe. The 0.01 m floor prevents a division by zero on a side
    // without height.
    const float up = (centre.y - sideLow) / std::max(sideHigh - sideLow, 0.01f);
    if (trim.stripes == "centre")
        return onTop && std::abs(centre.x) > 0.04f * width && std::abs(centre.x) < 0.16f * width;
    if (trim.stripes == "side") return onSide && up > 0.45f && up < 0.75f;
    if (trim.stripes == "band") return onSide && up > 0.3f && up < 0.8f;
    // Check colours every other row, so the length of its squares follows the spacing of the
    // stations.
    if (trim.stripes == "check") return onSide && up > 0.45f && up < 0.85f && row % 2 == 0;
    // A car without stripes still has a side band for the garage's decals, painted like the body until one is chosen.
    return onSide && up > 0.4f && up < 0.72f;
}

struct Loft {
    MeshBuilder::Grid grid;
    std::vector<HalfRing> halves;
};

Loft LoftOf(const CarFrame& frame, const std::vector<Section>& sections, bool plain = false) {
    Loft loft;
    for (const Section& section : sections) {
        loft.halves.push_back(frame.Ring(section, plain));
        loft.grid.push_back(FullRing(loft.halves.back(), section.z));
    }
    return loft;
}

std::function<Vec3(Vec3)> AwayFromAxis(float middleY) {
    // z is left out, so the direction points straight out from the axis, not towards the ends.
    return [middleY](Vec3 p) { return Vec3(p.x, p.y - middleY, 0); };
}

void AddCaps(MeshBuilder& mesh, const Loft& loft, const std::string& slot) {
    for (const bool front : {false, true}) {
        const std::vector<Vec3>& row = front ? loft.grid.back() : loft.grid.front();
        Vec3 middle(0);
        // The last point repeats the first, so it is left out of the average.
        for (size_t k = 0; k + 1 < row.size(); ++k) middle += row[k];
        middle /= float(row.size() - 1);
        // A fan from the middle, a triangle at a time, keeps a ring that is not quite convex whole.
        for (size_t k = 0; k + 1 < row.size(); ++k)
            mesh.Polygon(slot, {middle, row[k], row[k + 1]}, {0, 0, front ? 1.f : -1.f});
    }
}

/// The index in the half ring of the lower end of the segment from column j to j + 1.
size_t SegmentOf(size_t j, size_t halfCount) { return std::min(HalfIndex(j, halfCount), HalfIndex(j + 1, halfCount)); }

/// Which paint a quad of the lower body takes.
std::string BodySlot(const CarFrame& frame, const Loft& loft, size_t i, size_t j) {
    const CarDescription& described = frame.described;
    const HalfRing& half = loft.halves[i];
    // j runs round the whole ring; k is the same place on the half, so left and right find the
    // same segment.
    const size_t k = SegmentOf(j, half.points.size());
    const Vec3 centre = (loft.grid[i][j] + loft.grid[i + 1][j + 1]) * 0.5f;
    const float station = frame.StationAt(centre.z);
    const BodyProfile::Cabin& cabin = described.body.cabin;
    // The deck inside the glasshouse is the cabin floor seen through the windows.
    const bool inCabin = station > cabin.screen && station < cabin.tail;
    // These are the topmost two segments of each half: with 12 points, k of 9 and 10. They are
    // tested first so that no stripe runs through the cabin.
    if (inCabin && k + 3 >= half.points.size()) return "Interior";
    if (k < half.sideFrom) return "Trim";
    const bool clad = described.trim.arches == "trim" || described.trim.arches == "flares";
    if (clad && k == half.sideFrom) return "Trim";
    if (IsDecal(frame, half, k, centre, i)) return "Decal";
    return "Paint";
}

void AddDoors(const CarFrame& frame, CarModel& model, const Loft& loft, const std::vector<float>& zs, float frontZ,
              float backZ) {
    for (const int side : {0, 1}) {
        const float sign = side == 1 ? 1.f : -1.f;
        MeshBuilder::Grid grid;
        std::vector<size_t> rows;
        for (size_t i = 0; i < zs.size(); ++i) {
            // AddBody asks for stations at both door edges, and the tolerance keeps rounding from
            // losing either row.
            if (zs[i] >= backZ - 1e-4f && zs[i] <= frontZ + 1e-4f) rows.push_back(i);
        }
        // One row makes no surface, so this side's door and hinge stay as they were.
        if (rows.size() < 2) continue;
        const HalfRing& half = loft.halves[rows.front()];
        const Vec3 low(0, half.points[half.sideFrom].y, 0), high(0, half.points[half.sideTo].y, 0);
        for (const size_t i : rows) {
            std::vector<Vec3> column;
            // Each row must yield the same number of side points, as the slot callback below pairs
            // columns of rows i and i + 1.
            for (size_t k = loft.halves[i].sideFrom; k <= loft.halves[i].sideTo; ++k) {
                const Vec2 p = loft.halves[i].points[k];
                column.push_back({sign * (p.x + DoorProud), p.y, zs[i]});
            }
            grid.push_back(std::move(column));
        }
        // Rows go from back to front, so the hinge sits on the door's front edge, halfway up.
        const Vec3 hinge(grid.back()[grid.back().size() / 2].x, (low.y + high.y) / 2, grid.back().front().z);
        for (auto& column : grid) {
            // The door is stored relative to its hinge, so that turning it about its own origin
            // swings it open.
            for (Vec3& p : column) p -= hinge;
        }
        MeshBuilder& door = model.doors[side];
        door.Surface(
            grid,
            [&](size_t i, size_t j) {
                // IsDecal works in car coordinates, so the hinge is added back; passing the body's
                // row number keeps a check in step with the body.
                const Vec3 centre = (grid[i][j] + grid[i + 1][j + 1]) * 0.5f + hinge;
                const HalfRing& at = loft.halves[rows[i]];
                return IsDecal(frame, at, at.sideFrom + j, centre, rows[i]) ? "Decal" : "Paint";
            },
            [sign](Vec3) { return Vec3(sign, 0, 0); });
        if (frame.detail.small) {
            const Vec3 handle = grid.front()[grid.front().size() * 3 / 4] + Vec3(sign * 0.012f, 0, 0.09f);
            door.Box("Chrome", handle, {0.02f, 0.03f, 0.14f});
        }
        model.hinges[side] = hinge;
    }
}

constexpr float WallThickness = 0.05f;  ///< m

void AddHollow(const CarFrame& frame, CarModel& model, const ShapeBlock& block, float front, float back) {
    const CarSize& size = frame.described.size;
    const float half = size.width / 2 * (1 - block.inset), low = block.bottom * size.height,
                high = block.top * size.height;
    const float middle = (front + back) / 2, length = front - back, t = WallThickness;
    for (const float sign : {-1.f, 1.f})
        model.body.Box(block.slot, {sign * (half - t / 2), (low + high) / 2, middle}, {t, high - low, length});
    // End walls and floor are shortened by two wall thicknesses to fit between the side walls
    // instead of overlapping them. The top stays open.
    model.body.Box(block.slot, {0, (low + high) / 2, front - t / 2}, {half * 2 - 2 * t, high - low, t});
    model.body.Box(block.slot, {0, (low + high) / 2, back + t / 2}, {half * 2 - 2 * t, high - low, t});
    model.body.Box("Interior", {0, low + 0.04f, middle}, {half * 2 - 2 * t, 0.04f, length - 2 * t});
}

}  // namespace

void AddBody(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const float frontArchBack = frame.Hub(true, true).z - frame.ArchRadius(true);
    const float doorFront = described.body.doorFrom >= 0 ? frame.ZAt(described.body.doorFrom) : frontArchBack - DoorGap;
    const float rearArchFront = frame.Hub(false, true).z + frame.ArchRadius(false);
    // Unless doorFrom places it, the door stops 3 cm short of the rear arch: from 0.82 with a
    // length of 2 it would reach -1.18, but an arch front at -0.9 holds it at -0.87. The -1e9
    // switches that limit off.
    const float doorBack =
        std::max(doorFront - described.body.doorLength, described.body.doorFrom >= 0 ? -1e9f : rearArchFront + 0.03f);

    const std::vector<float> zs = frame.Stations({doorFront, doorBack});
    std::vector<Section> sections;
    for (const float z : zs) sections.push_back(frame.At(z));
    const Loft loft = LoftOf(frame, sections);
    model.body.Surface(
        loft.grid, [&](size_t i, size_t j) { return BodySlot(frame, loft, i, j); },
        AwayFromAxis(described.size.height * 0.4f), true);
    AddCaps(model.body, loft, "Paint");
    AddDoors(frame, model, loft, zs, doorFront, doorBack);
}

void AddBlocks(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    for (const ShapeBlock& block : described.body.blocks) {
        const float front = frame.ZAt(block.from), back = frame.ZAt(block.to);
        if (block.hollow) {
            AddHollow(frame, model, block, front, back);
            continue;
        }
        // Capped at half the length, so the two rounded ends cannot overlap.
        const float radius = std::min(block.round, (front - back) / 2);
        std::vector<float> zs;
        const int ends = frame.detail.endSections;
        for (int k = 0; k <= ends; ++k) {
            // Stations crowd towards the end face, where the rounding turns fastest: for a radius
            // of 0.1 and 4 steps, d is 0, 0.008, 0.029, 0.062 and 0.1.
            const float d = radius * (1 - std::cos(Pi / 2 * float(k) / float(ends)));
            zs.push_back(back + d);
        }
        for (int k = ends; k >= 0; --k) {
            const float d = radius * (1 - std::cos(Pi / 2 * float(k) / float(ends)));
            zs.push_back(front - d);
        }
        // Stations over the arches, so that a block clears the wheels as the body does.
        for (const bool frontAxle : {true, false}) {
            const float hub = frame.Hub(frontAxle, true).z, reach = frame.ArchRadius(frontAxle);
            if (block.bottom * described.size.height > frame.WheelRadius(frontAxle) + reach) continue;
            const int count = std::max(frame.detail.archSections / 2, 2);
            for (int k = 0; k <= count; ++k) {
                const float z = hub - reach * std::cos(Pi * float(k) / float(count));
                if (z > back + radius && z < front - radius) zs.push_back(z);
            }
        }
        // The arch stations are added last and out of order, and the loft needs its rows back to
        // front.
        std::ranges::sort(zs);
        std::vector<Section> sections;
        for (const float z : zs) {
            const float fromEnd = std::min(front - z, z - back), d = radius - std::min(fromEnd, radius);
            // A quarter circle draws the section in towards the ends. With radius 0.1 the end face
            // is inset by 0.1, a section 5 cm in by 0.013, and from 0.1 on there is no inset.
            const float inset = radius - std::sqrt(std::max(radius * radius - d * d, 0.f));
            Section s;
            s.z = z;
            s.halfWidth = described.size.width / 2 * (1 - block.inset) - inset;
            s.bottom = std::max(block.bottom * described.size.height, frame.ArchTop(z)) + inset;
            s.top = block.top * described.size.height - inset;
            // An arch can lift the bottom past the top, so a thickness of at least 4 cm is kept.
            s.bottom = std::min(s.bottom, s.top - 0.04f);
            s.tumble = 0.01f * s.halfWidth;
            s.shoulder = std::min(block.round, (s.top - s.bottom) * 0.3f);
            s.middle = s.top;
            sections.push_back(s);
        }
        const Loft loft = LoftOf(frame, sections, block.slot != "Paint" || described.trim.stripes == "none");
        model.body.Surface(
            loft.grid,
            [&](size_t i, size_t j) {
                const HalfRing& half = loft.halves[i];
                const size_t k = SegmentOf(j, half.points.size());
                const Vec3 centre = (loft.grid[i][j] + loft.grid[i + 1][j + 1]) * 0.5f;
                if (block.slot == "Paint" && IsDecal(frame, half, k, centre, i)) return std::string("Decal");
                return block.slot;
            },
            AwayFromAxis((block.bottom + block.top) * 0.5f * described.size.height), true);
        AddCaps(model.body, loft, block.slot);
    }
}

}  // namespace kerbside
