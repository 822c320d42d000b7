/*
 * Adds the parts round the wheels to the body mesh, chosen by the trim's arches value. For an axle
 * and side it walks an arc about the hub, gathers a path with its outward and sideways directions,
 * and sweeps a small cross-section along it. Mudguards follow the wheel's radius, lips the body's
 * arch opening. A value not tested here gets the thin painted lip.
 */
#include "bake/cars/CarModel.h"

namespace kerbside {

/// A lip round each wheel arch, or a mudguard over the wheel.
void AddArches(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const std::string& kind = described.trim.arches;
    const int steps = frame.detail.small ? 10 : 4;
    for (const bool front : {true, false}) {
        if (kind == "rearfenders" && front) {
            // Bare front wheels hang on a beam across the car.
            const Vec3 hub = frame.Hub(true, true);
            // The beam stops half a wheel's width short of each hub: with hubs 0.7 either side and
            // wheels 0.2 wide it is 1.2 long.
            model.body.Box("Chrome", {0, hub.y, hub.z}, {hub.x * 2 - described.size.wheelWidth, 0.05f, 0.06f});
            continue;
        }
        const bool fender = kind == "fenders" || kind == "rearfenders";
        for (const float sign : {-1.f, 1.f}) {
            const Vec3 hub = frame.Hub(front, sign > 0);
            const float radius = fender ? frame.WheelRadius(front) + 0.06f : frame.ArchRadius(front) + 0.005f;
            // Angles are in half turns from straight ahead over the top: 0.5 is above the hub and
            // 1 directly behind it. The front mudguard's 1.2 therefore ends below hub height at
            // the back.
            const float from = fender ? (front ? 0.1f : -0.15f) : -0.05f, to = fender ? (front ? 1.2f : 1.05f) : 1.05f;
            std::vector<Vec3> path, radial, across;
            for (int k = 0; k <= steps; ++k) {
                const float angle = Pi * (from + (to - from) * float(k) / float(steps));
                const Vec3 out(0, std::sin(angle), std::cos(angle));
                const Vec3 at = hub + out * radius;
                // A lip follows the body's width at each point, drawn in by 1.5%, which roots it
                // just inside the side.
                const float x = fender ? hub.x : sign * (frame.At(at.z).halfWidth * 0.985f);
                path.push_back({x, at.y, at.z});
                radial.push_back(out);
                across.push_back({sign, 0, 0});
            }
            std::vector<Vec2> section;
            std::string slot = "Paint";
            if (fender) {
                section = RoundedRectangle({0.02f, described.size.wheelWidth / 2 + 0.05f}, 0.018f, 2);
            } else if (kind == "flares") {
                section = RoundedRectangle({0.05f, 0.045f}, 0.03f, 2);
                for (Vec2& p : section) p += Vec2(0.02f, 0.02f);
                slot = "Trim";
            } else {
                section = RoundedRectangle({0.02f, 0.018f}, 0.012f, 1);
                for (Vec2& p : section) p += Vec2(0.012f, 0);
                slot = kind == "trim" ? "Trim" : "Paint";
            }
            model.body.Sweep(slot, path, radial, across, section);
            if (fender && front) {
                // A running board joins the front mudguard to the rear one.
                const float rear = frame.Hub(false, true).z + frame.WheelRadius(false) + 0.04f;
                const float start = hub.z - frame.WheelRadius(true) - 0.04f;
                // Forward is +z, so start is the larger: hubs at 1.3 and -1.3 with wheels of
                // radius 0.3 give 0.96 and -0.96, a board 1.92 long.
                model.body.Box("Trim", {hub.x * 0.97f, described.size.rideHeight + 0.04f, (start + rear) / 2},
                               {described.size.wheelWidth + 0.06f, 0.03f, start - rear});
            }
        }
    }
}

}  // namespace kerbside
