/*
 * Adds the parts at a car's two ends to its body mesh: a bumper at the nose and one at the tail,
 * then a bull bar, spare wheel and exhaust pipes as the trim asks. AddBumpers is the way in;
 * sizes, outlines and level of detail come from the frame, and the results go into model.body
 * under material slot names. Only a frame with small details gets the spare wheel and pipes, and
 * its bumpers are built from more points.
 */
#include "bake/cars/CarModel.h"

#include <glm/gtc/matrix_transform.hpp>

namespace kerbside {
namespace {

std::string SlotFor(const std::string& finish) {
    if (finish == "chrome") return "Chrome";
    if (finish == "trim") return "Trim";
    return "Paint";
}

/// A bar that wraps round the nose or tail at `y`, from the arches across the end.
void Bumper(const CarFrame& frame, CarModel& model, bool front) {
    const CarDescription& described = frame.described;
    const float sign = front ? 1.f : -1.f, end = front ? frame.noseZ : frame.tailZ;
    const bool chrome = described.trim.bumpers == "chrome";
    // A car 1.45 m high gets a painted bar of 0.145 m or a chrome one of 0.087 m. At 4 m the
    // painted bar would be 0.4 m, so it is held to 0.24 m.
    const float height = std::clamp(described.size.height * (chrome ? 0.06f : 0.1f), 0.07f, 0.24f);
    const Section endSection = frame.At(end - sign * 0.05f);
    const float y = endSection.bottom + height / 2 + (chrome ? 0.05f : 0.02f);
    const float arch = frame.Hub(front, true).z + sign * frame.ArchRadius(front);
    // Leaves 3 cm before the wheel arch: 0.6 m between arch and end gives a reach of 0.57 m. The
    // limits hold for very short and very long overhangs.
    const float reach = std::clamp(std::abs(end - arch) - 0.03f, 0.05f, 0.7f);
    const float stand = chrome ? 0.06f : 0.02f;

    std::vector<Vec3> path;
    const int along = frame.detail.small ? 4 : 2;
    std::vector<Vec3> side;
    for (int k = 0; k <= along; ++k) {
        const float d = reach * (1 - std::sin(Pi / 2 * float(k) / float(along)));  // denser near the end
        const float z = end - sign * d;
        // The floor of 5 cm keeps x off the centre line where the body is very narrow at this
        // height.
        const float x = std::max(frame.HalfWidthAt(frame.At(z), y), 0.05f) + stand;
        side.push_back({x, y, z});
    }
    for (auto it = side.rbegin(); it != side.rend(); ++it) path.push_back({-it->x, it->y, it->z});
    path.push_back({0, y, end + sign * stand});
    for (const Vec3& p : side) path.push_back(p);
    if (!front) std::ranges::reverse(path);

    std::vector<Vec3> sides, ups;
    const Vec3 inner(0, y, end - sign * (reach + 1));
    for (size_t k = 0; k < path.size(); ++k) {
        const Vec3 tangent = path[std::min(k + 1, path.size() - 1)] - path[k == 0 ? 0 : k - 1];
        Vec3 out = Normalized(Cross({0, 1, 0}, tangent));
        // The cross product's sign depends on which way the path runs, so it is tested against a
        // point on the centre line, a metre further in than the reach.
        if (Dot(out, path[k] - inner) < 0) out = -out;
        sides.push_back(out);
        ups.push_back({0, 1, 0});
    }
    const float depth = chrome ? 0.03f : 0.04f;
    model.body.Sweep(
        SlotFor(described.trim.bumpers), path, sides, ups,
        RoundedRectangle({depth, height / 2}, std::min(depth, height / 2) * 0.8f, frame.detail.small ? 2 : 1));
}

/// A bull bar, a spare wheel on the tail and the exhaust pipes.
void FrontAndBack(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const Section nose = frame.At(frame.noseZ - 0.05f);
    if (described.trim.bullBar) {
        const float z = frame.noseZ + 0.1f, low = nose.bottom + 0.05f,
                    high = nose.bottom + (nose.top - nose.bottom) * 0.7f;
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Trim", {sign * nose.halfWidth * 0.45f, (low + high) / 2, z - 0.03f},
                           {0.06f, high - low, 0.06f});
        model.body.Box("Trim", {0, high, z}, {nose.halfWidth * 1.1f, 0.06f, 0.06f});
        model.body.Box("Trim", {0, low + 0.1f, z}, {nose.halfWidth * 1.3f, 0.08f, 0.08f});
    }
    const Section tail = frame.At(frame.tailZ + 0.05f);
    if (described.trim.spareWheel && frame.detail.small) {
        const MeshBuilder spare =
            MakeWheel(described.size.wheelRadius, described.size.wheelWidth, described.trim.spokes, true, frame.detail);
        // The wheel is turned first, so its axle lies along the car, then moved back until its
        // near face stands 2 cm behind the tail.
        const Mat4 place = glm::translate(Mat4(1), {0, (tail.bottom + tail.top) / 2,
                                                    frame.tailZ - described.size.wheelWidth / 2 - 0.02f}) *
                           glm::rotate(Mat4(1), Pi / 2, Vec3(0, 1, 0));
        model.body.Append(spare, place);
    }
    for (int k = 0; k < described.trim.exhausts && frame.detail.small; ++k) {
        // Several pipes spread evenly: two sit at -0.6 and 0.6 of the half-width, and a third goes
        // in the middle. A single pipe needs its own case, as the spread divides by the count less
        // one.
        const float x = described.trim.exhausts == 1
                            ? tail.halfWidth * 0.55f
                            : (float(k) / float(described.trim.exhausts - 1) * 2 - 1) * tail.halfWidth * 0.6f;
        const float y = described.size.rideHeight + 0.06f;
        const std::vector<Vec3> path = {{x, y, frame.tailZ + 0.3f}, {x, y, frame.tailZ + 0.03f}};
        model.body.Sweep("Chrome", path, {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, Ellipse(Vec2(0.035f), 8));
    }
}

}  // namespace

void AddBumpers(const CarFrame& frame, CarModel& model) {
    Bumper(frame, model, true);
    Bumper(frame, model, false);
    FrontAndBack(frame, model);
}

}  // namespace kerbside
