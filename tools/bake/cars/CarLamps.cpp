/*
 * Lays the lamps, blinkers and grille onto the nose and tail of the body and records a marker for
 * each main lamp. AddLamps picks one size factor and one corner count for the whole car, FaceOf
 * measures the end being dressed, and positions are then taken as fractions of that face. Nearly
 * every shape goes through Inlay, which bends a flat outline onto the surface found by CarFrame.
 * Overlapping layers are kept apart by how far each stands proud of the body.
 */
#include "bake/cars/CarModel.h"

namespace kerbside {
namespace {

constexpr float LensProud = 0.006f;  ///< m, lamps and grilles stand off the body

/// A flat shape laid onto the nose or tail: each point is moved onto the surface, so it wraps round corners.
void Inlay(const CarFrame& frame, MeshBuilder& mesh, const std::string& slot, bool front, Vec2 centre,
           const std::vector<Vec2>& outline, float proud = LensProud) {
    // One normal, taken at the centre, serves the whole shape: it lifts each point by the same
    // offset and goes with each triangle, so the piece is shaded as one flat face even where it
    // wraps round a corner.
    const Vec3 normal = frame.EndNormal(front, centre.x, centre.y);
    const auto onSurface = [&](Vec2 p) { return Vec3(p.x, p.y, frame.EndSurface(front, p.x, p.y)) + normal * proud; };
    const Vec3 middle = onSurface(centre);
    // A fan of triangles about the centre, the modulo closing the last edge back to the first
    // point. The outline is relative to `centre` and must surround it, with each of its points in
    // plain view of it.
    for (size_t k = 0; k < outline.size(); ++k) {
        const Vec2 a = centre + outline[k], b = centre + outline[(k + 1) % outline.size()];
        mesh.Polygon(slot, {middle, onSurface(a), onSurface(b)}, normal);
    }
}

// Sizes are metres at a scale of 1. The word comes from either the front or the rear trim, and
// "twin" gives a single lens of the pair.
std::vector<Vec2> LampOutline(const std::string& kind, float scale, int corners) {
    if (kind == "round") return Ellipse(Vec2(0.085f) * scale, corners * 4);
    if (kind == "twin") return Ellipse(Vec2(0.07f) * scale, corners * 4);
    if (kind == "slim") return RoundedRectangle(Vec2(0.2f, 0.03f) * scale, 0.025f * scale, corners);
    if (kind == "tall") return RoundedRectangle(Vec2(0.07f, 0.12f) * scale, 0.03f * scale, corners);
    if (kind == "strip") return RoundedRectangle(Vec2(0.09f, 0.035f) * scale, 0.02f * scale, corners);
    // "wide" has no test of its own and ends here, as does any other word not matched above.
    return RoundedRectangle(Vec2(0.15f, 0.055f) * scale, 0.035f * scale, corners);
}

// The area at one end that lamps and grille are placed on, in metres; `bottom` and `top` are
// heights above the ground.
struct Face {
    float halfWidth, bottom, top;
};

Face FaceOf(const CarFrame& frame, bool front) {
    // Measured 6 cm in, since the rounding takes its full radius off the width at the very end.
    // With a radius of 0.2 the half-width loses 0.2 there, but only about 0.06 here.
    const float z = front ? frame.noseZ - 0.06f : frame.tailZ + 0.06f;
    const Section s = frame.At(z);
    return {s.halfWidth - s.shoulder * 0.4f, s.bottom, s.top};
}

/// Round lamps in chrome bowls standing either side of the bonnet, as on cars before wings swallowed them.
void LampPods(const CarFrame& frame, CarModel& model, float scale, int corners) {
    const Vec3 hub = frame.Hub(true, true);
    const float z = std::min(hub.z + frame.WheelRadius(true) * 0.5f, frame.noseZ - 0.05f);
    const Section s = frame.At(z);
    const float radius = 0.09f * scale, y = s.top - 0.02f;
    // The bowl clears the body's side by 0.6 of its radius, or stands further out if the wheel
    // does. With a half-width of 0.6, a radius of 0.09, a hub at 0.75 and a wheel 0.2 wide, that
    // is the larger of 0.654 and 0.55.
    const float x = std::max(s.halfWidth + radius * 0.6f, hub.x - frame.described.size.wheelWidth);
    for (const float sign : {-1.f, 1.f}) {
        const Vec3 lens(sign * x, y, z + 0.02f);
        const std::vector<Vec3> path{lens - Vec3(0, 0, 0.16f), lens};
        model.body.Sweep("Chrome", path, {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}},
                         Ellipse(Vec2(radius), corners * 4));
        std::vector<Vec3> glass;
        // The glass sits 3 mm ahead of the bowl's front, so the two don't share a plane and
        // flicker.
        for (const Vec2& p : Ellipse(Vec2(radius * 0.85f), corners * 4)) glass.push_back(lens + Vec3(p.x, p.y, 0.003f));
        model.body.Polygon("LampFront", glass, {0, 0, 1});
        // The bracket is centred between the body's side and the lamp, and is longer than the gap
        // so that it sinks into both.
        model.body.Box("Chrome", {sign * (x + s.halfWidth) / 2, y - radius, z - 0.08f},
                       {std::abs(x - s.halfWidth) + 0.04f, 0.03f, 0.04f});
        model.markers.push_back({sign < 0 ? "LampFrontLeft" : "LampFrontRight", lens});
        // The blinkers stay on the nose itself, so they are placed from the face and not from the
        // pod.
        const Face face = FaceOf(frame, true);
        const Vec2 blinker(sign * face.halfWidth * 0.75f, face.bottom + (face.top - face.bottom) * 0.45f);
        Inlay(frame, model.body, sign < 0 ? "BlinkerLeft" : "BlinkerRight", true, blinker,
              RoundedRectangle(Vec2(0.04f, 0.022f) * scale, 0.01f, corners));
    }
}

void FrontLamps(const CarFrame& frame, CarModel& model, float scale, int corners) {
    const CarTrim& trim = frame.described.trim;
    // Pods bring their own blinkers and markers, so nothing below may run for them as well.
    if (trim.frontLamps == "pods") return LampPods(frame, model, scale, corners);
    const Face face = FaceOf(frame, true);
    const float height = face.top - face.bottom;
    const float y = face.bottom + height * (trim.frontLamps == "slim" ? 0.8f : 0.66f);
    const float x = face.halfWidth * (trim.frontLamps == "slim" ? 0.66f : 0.7f);
    for (const float sign : {-1.f, 1.f}) {
        const Vec2 at(sign * x, y);
        // A dark housing round the lens gives the lamp an edge against the paint.
        if (frame.detail.small) {
            std::vector<Vec2> housing = trim.frontLamps == "twin"
                                            ? RoundedRectangle(Vec2(0.17f, 0.085f) * scale, 0.06f * scale, corners)
                                            : LampOutline(trim.frontLamps, scale, corners);
            // The housing is the lens outline grown by 18 percent, and at 3.6 mm proud it stays
            // behind the lens at 6 mm. For "twin" one wide housing backs both lenses.
            for (Vec2& p : housing) p *= 1.18f;
            Inlay(frame, model.body, "Trim", true, at, housing, LensProud * 0.6f);
        }
        if (trim.frontLamps == "twin") {
            // The centres are 16 cm apart and each lens has a radius of 7 cm, which leaves a 2 cm
            // gap at a scale of 1.
            Inlay(frame, model.body, "LampFront", true, at + Vec2(sign * 0.08f * scale, 0),
                  LampOutline("twin", scale, corners));
            Inlay(frame, model.body, "LampFront", true, at - Vec2(sign * 0.08f * scale, 0),
                  LampOutline("twin", scale, corners));
        } else {
            Inlay(frame, model.body, "LampFront", true, at, LampOutline(trim.frontLamps, scale, corners));
        }
        const std::string blinker = sign < 0 ? "BlinkerLeft" : "BlinkerRight";
        // Outboard of the lamp, but held inside the face: at a scale of 1 a half-width of 0.5 puts
        // the lamp at 0.35, and the blinker at 0.465 rather than 0.51.
        const Vec2 corner(sign * std::min(x + 0.16f * scale, face.halfWidth * 0.93f), y - 0.09f * scale);
        Inlay(frame, model.body, blinker, true, corner, RoundedRectangle(Vec2(0.045f, 0.025f) * scale, 0.01f, corners));
        // A "twin" pair shares one marker, midway between its lenses and on the body's surface.
        model.markers.push_back(
            {sign < 0 ? "LampFrontLeft" : "LampFrontRight", {at.x, at.y, frame.EndSurface(true, at.x, at.y)}});
    }
}

void RearLamps(const CarFrame& frame, CarModel& model, float scale, int corners) {
    const CarTrim& trim = frame.described.trim;
    const Face face = FaceOf(frame, false);
    const float height = face.top - face.bottom;
    const bool tall = trim.rearLamps == "tall";
    const float y = face.bottom + height * (tall ? 0.55f : 0.72f);
    const float x = face.halfWidth * (tall ? 0.86f : 0.72f);
    // The bar joins the two lamps across the tail; the loop still adds a small "strip" lamp at
    // each end of it.
    if (trim.rearLamps == "strip") {
        Inlay(frame, model.body, "LampRear", false, {0, y}, RoundedRectangle(Vec2(x, 0.025f * scale), 0.015f, corners));
    }
    for (const float sign : {-1.f, 1.f}) {
        const Vec2 at(sign * x, y);
        if (trim.rearLamps == "round") {
            Inlay(frame, model.body, "LampRear", false, at + Vec2(sign * 0.07f * scale, 0),
                  Ellipse(Vec2(0.06f) * scale, corners * 4));
            Inlay(frame, model.body, "LampRear", false, at - Vec2(sign * 0.07f * scale, 0),
                  Ellipse(Vec2(0.06f) * scale, corners * 4));
        } else {
            Inlay(frame, model.body, "LampRear", false, at, LampOutline(trim.rearLamps, scale, corners));
        }
        const std::string blinker = sign < 0 ? "BlinkerLeft" : "BlinkerRight";
        // A tall lamp needs the larger drop for the blinker to clear it. At a scale of 1 a round
        // lamp ends 6 cm below its centre and its blinker starts at 8.5 - 2.2 = 6.3 cm.
        const Vec2 below(at.x, y - (tall ? 0.17f : 0.085f) * scale);
        Inlay(frame, model.body, blinker, false, below, RoundedRectangle(Vec2(0.05f, 0.022f) * scale, 0.01f, corners));
        model.markers.push_back(
            {sign < 0 ? "LampRearLeft" : "LampRearRight", {at.x, at.y, frame.EndSurface(false, at.x, at.y)}});
    }
}

void Grille(const CarFrame& frame, CarModel& model, float scale, int corners) {
    const CarTrim& trim = frame.described.trim;
    const Face face = FaceOf(frame, true);
    const float height = face.top - face.bottom, width = face.halfWidth;
    const auto bars = [&](Vec2 at, Vec2 half, int count, bool upright) {
        for (int k = 0; k < count; ++k) {
            // Spreads the bars evenly between the edges without putting one on an edge: three bars
            // fall at -0.5, 0 and 0.5 of the half-size, two at -1/3 and 1/3.
            const float t = (float(k) + 1) / float(count + 1) * 2 - 1;
            const Vec2 offset = upright ? Vec2(t * half.x, 0) : Vec2(0, t * half.y);
            const Vec2 bar = upright ? Vec2(0.008f, half.y * 0.9f) : Vec2(half.x * 0.92f, 0.008f);
            Inlay(frame, model.body, upright ? "Trim" : "Chrome", true, at + offset, RoundedRectangle(bar, 0, 1),
                  LensProud * 2);
        }
    };
    if (trim.grille == "none") return;
    if (trim.grille == "tall") {
        const Vec2 at(0, face.bottom + height * 0.55f), half(width * 0.22f, height * 0.36f);
        Inlay(frame, model.body, "Chrome", true, at, RoundedRectangle(half, half.x * 0.5f, corners));
        bars(at, half * 0.85f, 5, true);
        return;
    }
    if (trim.grille == "bars") {
        const Vec2 at(0, face.bottom + height * 0.62f), half(width * 0.78f, height * 0.17f);
        Inlay(frame, model.body, "Chrome", true, at, RoundedRectangle(half + Vec2(0.02f), 0.03f, corners));
        // Three layers need three depths: the chrome surround at 6 mm, this dark panel at 9 mm and
        // the bars at 12 mm.
        Inlay(frame, model.body, "Trim", true, at, RoundedRectangle(half, 0.02f, corners), LensProud * 1.5f);
        bars(at, half, 2, false);
        return;
    }
    // "slots" and "mesh" share this path and differ only in proportions and bar count; they alone
    // get the lower intake.
    const bool mesh = trim.grille == "mesh";
    const Vec2 at(0, face.bottom + height * (mesh ? 0.55f : 0.6f));
    const Vec2 half(width * (mesh ? 0.42f : 0.36f), height * (mesh ? 0.16f : 0.08f));
    Inlay(frame, model.body, "Trim", true, at, RoundedRectangle(half, 0.03f * scale, corners));
    bars(at, half, mesh ? 3 : 2, false);
    // The intake in the bumper below.
    const Vec2 intake(0, face.bottom + height * 0.2f);
    Inlay(frame, model.body, "Trim", true, intake,
          RoundedRectangle(Vec2(width * 0.45f, height * 0.06f), 0.02f, corners));
}

}  // namespace

void AddLamps(const CarFrame& frame, CarModel& model) {
    // A car 1.8 m wide has a scale of 1. One of 1 m would get 0.56 and is held at 0.8, one of 3 m
    // would get 1.67 and is held at 1.4.
    const float scale = std::clamp(frame.described.size.width / 1.8f, 0.8f, 1.4f);
    const int corners = frame.detail.small ? 3 : 1;
    FrontLamps(frame, model, scale, corners);
    RearLamps(frame, model, scale, corners);
    Grille(frame, model, scale, corners);
}

}  // namespace kerbside
