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
    const CarSpec& spec = frame.spec;
    const float sign = front ? 1.f : -1.f, end = front ? frame.noseZ : frame.tailZ;
    const bool chrome = spec.trim.bumpers == "chrome";
    const float height = std::clamp(spec.size.height * (chrome ? 0.06f : 0.1f), 0.07f, 0.24f);
    const Section endSection = frame.At(end - sign * 0.05f);
    const float y = endSection.bottom + height / 2 + (chrome ? 0.05f : 0.02f);
    const float arch = frame.Hub(front, true).z + sign * frame.ArchRadius(front);
    const float reach = std::clamp(std::abs(end - arch) - 0.03f, 0.05f, 0.7f);
    const float stand = chrome ? 0.06f : 0.02f;

    std::vector<Vec3> path;
    const int along = frame.detail.small ? 4 : 2;
    std::vector<Vec3> side;
    for (int k = 0; k <= along; ++k) {
        const float d = reach * (1 - std::sin(Pi / 2 * float(k) / float(along)));  // denser near the end
        const float z = end - sign * d;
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
        if (Dot(out, path[k] - inner) < 0) out = -out;
        sides.push_back(out);
        ups.push_back({0, 1, 0});
    }
    const float depth = chrome ? 0.03f : 0.04f;
    model.body.Sweep(
        SlotFor(spec.trim.bumpers), path, sides, ups,
        RoundedRectangle({depth, height / 2}, std::min(depth, height / 2) * 0.8f, frame.detail.small ? 2 : 1));
}

/// A lip round each wheel arch, or a mudguard over the wheel.
void Arches(const CarFrame& frame, CarModel& model) {
    const CarSpec& spec = frame.spec;
    const std::string& kind = spec.trim.arches;
    const int steps = frame.detail.small ? 10 : 4;
    for (const bool front : {true, false}) {
        if (kind == "rearfenders" && front) {
            // Bare front wheels hang on a beam across the car.
            const Vec3 hub = frame.Hub(true, true);
            model.body.Box("Chrome", {0, hub.y, hub.z}, {hub.x * 2 - spec.size.wheelWidth, 0.05f, 0.06f});
            continue;
        }
        const bool fender = kind == "fenders" || kind == "rearfenders";
        for (const float sign : {-1.f, 1.f}) {
            const Vec3 hub = frame.Hub(front, sign > 0);
            const float radius = fender ? frame.WheelRadius(front) + 0.06f : frame.ArchRadius(front) + 0.005f;
            const float from = fender ? (front ? 0.1f : -0.15f) : -0.05f, to = fender ? (front ? 1.2f : 1.05f) : 1.05f;
            std::vector<Vec3> path, radial, across;
            for (int k = 0; k <= steps; ++k) {
                const float angle = Pi * (from + (to - from) * float(k) / float(steps));
                const Vec3 out(0, std::sin(angle), std::cos(angle));
                const Vec3 at = hub + out * radius;
                const float x = fender ? hub.x : sign * (frame.At(at.z).halfWidth * 0.985f);
                path.push_back({x, at.y, at.z});
                radial.push_back(out);
                across.push_back({sign, 0, 0});
            }
            std::vector<Vec2> section;
            std::string slot = "Paint";
            if (fender) {
                section = RoundedRectangle({0.02f, spec.size.wheelWidth / 2 + 0.05f}, 0.018f, 2);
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
                model.body.Box("Trim", {hub.x * 0.97f, spec.size.rideHeight + 0.04f, (start + rear) / 2},
                               {spec.size.wheelWidth + 0.06f, 0.03f, start - rear});
            }
        }
    }
}

void Mirrors(const CarFrame& frame, CarModel& model) {
    const BodyProfile::Cabin& cabin = frame.spec.body.cabin;
    const float z = frame.ZAt(cabin.screen) - 0.14f;
    const Section s = frame.At(z);
    const float scale = std::clamp(frame.spec.size.height / 1.45f, 0.9f, 1.6f);
    for (const float sign : {-1.f, 1.f}) {
        const float belt = s.halfWidth - s.tumble - s.shoulder * 0.5f;
        const Vec3 at(sign * (belt + 0.09f * scale), s.top + 0.06f * scale, z);
        model.body.Box("Paint", at, Vec3(0.13f, 0.09f, 0.08f) * scale);
        model.body.Polygon("Chrome",
                           {at + Vec3(-0.055f, -0.035f, -0.041f) * scale, at + Vec3(0.055f, -0.035f, -0.041f) * scale,
                            at + Vec3(0.055f, 0.035f, -0.041f) * scale, at + Vec3(-0.055f, 0.035f, -0.041f) * scale},
                           {0, 0, -1});
        model.body.Box("Trim", at + Vec3(-sign * 0.09f, -0.03f, 0.01f) * scale, Vec3(0.1f, 0.03f, 0.05f) * scale);
    }
}

/// Where a spoiler would sit: the roof's trailing edge on a hatch, or else the end of the boot deck.
Vec3 SpoilerAnchor(const CarFrame& frame) {
    const BodyProfile::Cabin& cabin = frame.spec.body.cabin;
    if (cabin.tail > 0.9f && !cabin.open) return {0, frame.RoofY(), frame.ZAt(cabin.roofEnd)};
    const float z = frame.tailZ + 0.08f;
    return {0, frame.At(z).top, z};
}

void Spoiler(const CarFrame& frame, CarModel& model, Vec3 anchor) {
    const std::string& kind = frame.spec.trim.spoiler;
    const float width = frame.At(anchor.z).halfWidth * 2;
    if (kind == "lip") {
        model.body.Box("Paint", anchor + Vec3(0, 0.0f, -0.03f), {width * 0.72f, 0.03f, 0.12f}, {0, 0.25f, 1});
    } else if (kind == "ducktail") {
        model.body.Box("Paint", anchor + Vec3(0, 0.04f, -0.02f), {width * 0.84f, 0.05f, 0.22f}, {0, 0.45f, 1});
    } else if (kind == "wing") {
        for (const float sign : {-1.f, 1.f}) {
            model.body.Box("Trim", anchor + Vec3(sign * width * 0.3f, 0.1f, 0), {0.03f, 0.2f, 0.09f});
            model.body.Box("Trim", anchor + Vec3(sign * width * 0.44f, 0.22f, -0.04f), {0.015f, 0.1f, 0.3f});
        }
        model.body.Box("Paint", anchor + Vec3(0, 0.22f, -0.04f), {width * 0.88f, 0.03f, 0.3f}, {0, 0.12f, 1});
    }
}

void RoofDetails(const CarFrame& frame, CarModel& model) {
    const CarSpec& spec = frame.spec;
    const BodyProfile::Cabin& cabin = spec.body.cabin;
    const float roofY = frame.RoofY();
    const float front = frame.ZAt(cabin.roof), back = frame.ZAt(cabin.roofEnd);
    const Section s = frame.At((front + back) / 2);
    const float roofHalf = (s.halfWidth - s.tumble - s.shoulder) * cabin.width;
    if (spec.trim.roofRack) {
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Trim", {sign * roofHalf * 0.8f, roofY + 0.05f, (front + back) / 2},
                           {0.04f, 0.05f, front - back});
        for (const float t : {0.25f, 0.75f})
            model.body.Box("Trim", {0, roofY + 0.08f, front + (back - front) * t}, {roofHalf * 1.7f, 0.03f, 0.05f});
    }
    const float barZ = front + (back - front) * 0.2f - 0.1f;
    if (spec.trim.lightBar) {
        model.body.Box("Trim", {0, roofY + 0.04f, barZ}, {roofHalf * 1.3f, 0.06f, 0.22f});
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Beacon", {sign * roofHalf * 0.34f, roofY + 0.1f, barZ}, {roofHalf * 0.6f, 0.08f, 0.2f});
    }
    if (spec.trim.sign) {
        model.body.Box("Trim", {0, roofY + 0.02f, barZ}, {0.5f, 0.03f, 0.16f});
        model.body.Box("Beacon", {0, roofY + 0.1f, barZ}, {0.46f, 0.14f, 0.12f});
    }
    if (spec.trim.ladder) {
        // Over the cab and along the whole body behind it.
        float top = roofY, to = back;
        for (const ShapeBlock& block : spec.body.blocks) {
            top = std::max(top, block.top * spec.size.height);
            to = std::min(to, frame.ZAt(block.to) + 0.2f);
        }
        const float from = front - 0.1f, y = top + 0.14f, half = 0.28f;
        for (const float sign : {-1.f, 1.f}) {
            model.body.Box("Chrome", {sign * half, y, (from + to) / 2}, {0.05f, 0.08f, from - to});
            for (const float z : {from - 0.3f, to + 0.3f})
                model.body.Box("Trim", {sign * half, (y + top) / 2, z}, {0.05f, y - top, 0.05f});
        }
        for (float z = to + 0.15f; z < from - 0.1f; z += 0.45f)
            model.body.Box("Chrome", {0, y, z}, {half * 2, 0.03f, 0.03f});
    }
}

void FrontAndBack(const CarFrame& frame, CarModel& model) {
    const CarSpec& spec = frame.spec;
    const Section nose = frame.At(frame.noseZ - 0.05f);
    if (spec.trim.bullBar) {
        const float z = frame.noseZ + 0.1f, low = nose.bottom + 0.05f,
                    high = nose.bottom + (nose.top - nose.bottom) * 0.7f;
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Trim", {sign * nose.halfWidth * 0.45f, (low + high) / 2, z - 0.03f},
                           {0.06f, high - low, 0.06f});
        model.body.Box("Trim", {0, high, z}, {nose.halfWidth * 1.1f, 0.06f, 0.06f});
        model.body.Box("Trim", {0, low + 0.1f, z}, {nose.halfWidth * 1.3f, 0.08f, 0.08f});
    }
    const Section tail = frame.At(frame.tailZ + 0.05f);
    if (spec.trim.spareWheel && frame.detail.small) {
        const MeshBuilder spare =
            MakeWheel(spec.size.wheelRadius, spec.size.wheelWidth, spec.trim.spokes, true, frame.detail);
        const Mat4 place =
            glm::translate(Mat4(1), {0, (tail.bottom + tail.top) / 2, frame.tailZ - spec.size.wheelWidth / 2 - 0.02f}) *
            glm::rotate(Mat4(1), Pi / 2, Vec3(0, 1, 0));
        model.body.Append(spare, place);
    }
    for (int k = 0; k < spec.trim.exhausts && frame.detail.small; ++k) {
        const float x = spec.trim.exhausts == 1
                            ? tail.halfWidth * 0.55f
                            : (float(k) / float(spec.trim.exhausts - 1) * 2 - 1) * tail.halfWidth * 0.6f;
        const float y = spec.size.rideHeight + 0.06f;
        const std::vector<Vec3> path = {{x, y, frame.tailZ + 0.3f}, {x, y, frame.tailZ + 0.03f}};
        model.body.Sweep("Chrome", path, {{1, 0, 0}, {1, 0, 0}}, {{0, 1, 0}, {0, 1, 0}}, Ellipse(Vec2(0.035f), 8));
    }
}

}  // namespace

void AddTrim(const CarFrame& frame, CarModel& model) {
    Bumper(frame, model, true);
    Bumper(frame, model, false);
    Arches(frame, model);
    if (frame.spec.trim.mirrors && frame.detail.small) Mirrors(frame, model);
    const Vec3 anchor = SpoilerAnchor(frame);
    Spoiler(frame, model, anchor);
    RoofDetails(frame, model);
    FrontAndBack(frame, model);
    model.markers.push_back({"SpoilerAnchor", anchor});
}

}  // namespace kerbside
