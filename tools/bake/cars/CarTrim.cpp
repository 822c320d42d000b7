/*
 * Adds the parts that sit on the car's body: mirrors, a spoiler, roof equipment, a tow boom and
 * rear doors, built mainly from boxes in named slots of model.body. AddTrim runs the helpers,
 * which read the description and the body's outline from the CarFrame and append to the CarModel,
 * so none needs another's output. Z falls from nose to tail, which is why lengths are written as
 * front minus back. The spoiler's anchor is worked out once and serves both the spoiler and the
 * marker.
 */
#include "bake/cars/CarModel.h"

namespace kerbside {
namespace {

void Mirrors(const CarFrame& frame, CarModel& model) {
    const BodyProfile::Cabin& cabin = frame.described.body.cabin;
    const float z = frame.ZAt(cabin.screen) - 0.14f;
    const Section s = frame.At(z);
    // Mirrors grow with the car's height, within limits: 1.45 gives 1, while 2.9 would give 2 and
    // is held at 1.6.
    const float scale = std::clamp(frame.described.size.height / 1.45f, 0.9f, 1.6f);
    for (const float sign : {-1.f, 1.f}) {
        const float belt = s.halfWidth - s.tumble - s.shoulder * 0.5f;
        const Vec3 at(sign * (belt + 0.09f * scale), s.top + 0.06f * scale, z);
        model.body.Box("Paint", at, Vec3(0.13f, 0.09f, 0.08f) * scale);
        // The glass lies 0.041 behind the centre and the housing ends at 0.04, so the glass stays
        // just proud of it and the two faces don't coincide.
        model.body.Polygon("Chrome",
                           {at + Vec3(-0.055f, -0.035f, -0.041f) * scale, at + Vec3(0.055f, -0.035f, -0.041f) * scale,
                            at + Vec3(0.055f, 0.035f, -0.041f) * scale, at + Vec3(-0.055f, 0.035f, -0.041f) * scale},
                           {0, 0, -1});
        model.body.Box("Trim", at + Vec3(-sign * 0.09f, -0.03f, 0.01f) * scale, Vec3(0.1f, 0.03f, 0.05f) * scale);
    }
}

/// Where a spoiler would sit: the roof's trailing edge over a steep tailgate, or else the end of the boot deck.
bool OnRoof(const CarFrame& frame) {
    const BodyProfile::Cabin& cabin = frame.described.body.cabin;
    // The last test measures how far the rear window runs back from the roof's end. With length 4,
    // tail 0.95 and roofEnd 0.8 it is 0.6, so the spoiler goes on the roof; with roofEnd 0.65 it
    // is 1.2 and the boot deck is used.
    return cabin.tail > 0.9f && !cabin.open && (cabin.tail - cabin.roofEnd) * frame.described.size.length < 1;
}

Vec3 SpoilerAnchor(const CarFrame& frame) {
    if (OnRoof(frame)) return {0, frame.RoofY(), frame.ZAt(frame.described.body.cabin.roofEnd)};
    // Slightly ahead of the very end, so that the section is taken on the deck.
    const float z = frame.tailZ + 0.08f;
    return {0, frame.At(z).top, z};
}

// An unknown or empty kind matches no branch and adds nothing. The width comes from the body at
// the anchor, so each kind scales with the car.
void Spoiler(const CarFrame& frame, CarModel& model, Vec3 anchor) {
    const std::string& kind = frame.described.trim.spoiler;
    const float width = frame.At(anchor.z).halfWidth * 2;
    if (kind == "lip") {
        model.body.Box("Paint", anchor + Vec3(0, 0.0f, -0.03f), {width * 0.72f, 0.03f, 0.12f}, {0, 0.25f, 1});
    } else if (kind == "ducktail") {
        model.body.Box("Paint", anchor + Vec3(0, 0.04f, -0.02f), {width * 0.84f, 0.05f, 0.22f}, {0, 0.45f, 1});
    } else if (kind == "wing") {
        // On a roof the wing stands low, so it does not tower over the car.
        const float rise = OnRoof(frame) ? 0.08f : 0.22f;
        for (const float sign : {-1.f, 1.f}) {
            // Centred at half the rise, the post reaches exactly from the anchor up to the blade.
            model.body.Box("Trim", anchor + Vec3(sign * width * 0.3f, rise / 2, 0), {0.03f, rise, 0.09f});
            // End plates at 0.44 of the width to each side meet the tips of the blade below, which
            // is 0.88 wide in total.
            model.body.Box("Trim", anchor + Vec3(sign * width * 0.44f, rise, -0.04f), {0.015f, 0.1f, 0.3f});
        }
        model.body.Box("Paint", anchor + Vec3(0, rise, -0.04f), {width * 0.88f, 0.03f, 0.3f}, {0, 0.12f, 1});
    }
}

void RoofDetails(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const BodyProfile::Cabin& cabin = described.body.cabin;
    const float roofY = frame.RoofY();
    const float front = frame.ZAt(cabin.roof), back = frame.ZAt(cabin.roofEnd);
    const Section s = frame.At((front + back) / 2);
    // Half the width of the flat roof: the lean of the sides and the rounded shoulder are taken
    // off first, then the cabin's own share of the body's width is applied.
    const float roofHalf = (s.halfWidth - s.tumble - s.shoulder) * cabin.width;
    if (described.trim.roofRack) {
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Trim", {sign * roofHalf * 0.8f, roofY + 0.05f, (front + back) / 2},
                           {0.04f, 0.05f, front - back});
        for (const float t : {0.25f, 0.75f})
            model.body.Box("Trim", {0, roofY + 0.08f, front + (back - front) * t}, {roofHalf * 1.7f, 0.03f, 0.05f});
    }
    // A fifth of the way back along the roof and 0.1 further; the light bar and the sign both use
    // this place.
    const float barZ = front + (back - front) * 0.2f - 0.1f;
    if (described.trim.lightBar) {
        model.body.Box("Trim", {0, roofY + 0.04f, barZ}, {roofHalf * 1.3f, 0.06f, 0.22f});
        for (const float sign : {-1.f, 1.f})
            model.body.Box("Beacon", {sign * roofHalf * 0.34f, roofY + 0.1f, barZ}, {roofHalf * 0.6f, 0.08f, 0.2f});
    }
    if (described.trim.sign) {
        model.body.Box("Trim", {0, roofY + 0.02f, barZ}, {0.5f, 0.03f, 0.16f});
        model.body.Box("Beacon", {0, roofY + 0.1f, barZ}, {0.46f, 0.14f, 0.12f});
    }
    if (described.trim.ladder) {
        // Over the cab and along the whole body behind it.
        float top = roofY, to = back;
        for (const ShapeBlock& block : described.body.blocks) {
            // The ladder has to clear the tallest block, and to end near the rearmost one. Since z
            // falls towards the tail, the rearmost end is the smallest z; adding 0.2 stops the
            // ladder short of it. Without blocks it covers the roof alone.
            top = std::max(top, block.top * described.size.height);
            to = std::min(to, frame.ZAt(block.to) + 0.2f);
        }
        // Behind the beacons, which stay in sight on the cab roof.
        const float from = described.trim.lightBar ? barZ - 0.25f : front - 0.1f, y = top + 0.14f, half = 0.28f;
        for (const float sign : {-1.f, 1.f}) {
            model.body.Box("Chrome", {sign * half, y, (from + to) / 2}, {0.05f, 0.08f, from - to});
            for (const float z : {from - 0.3f, to + 0.3f})
                model.body.Box("Trim", {sign * half, (y + top) / 2, z}, {0.05f, y - top, 0.05f});
        }
        // Rungs start 0.15 in from the rear and stop before the front end. From -1 to 1 they land
        // at -0.85, -0.4, 0.05 and 0.5; the next, 0.95, is past the limit of 0.9.
        for (float z = to + 0.15f; z < from - 0.1f; z += 0.45f)
            model.body.Box("Chrome", {0, y, z}, {half * 2, 0.03f, 0.03f});
    }
}

/// A boom rising from a post behind the cab to beyond the tail, a hook hanging from it, and a wheel lift below.
void Boom(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    const float cabBack = frame.ZAt(described.body.cabin.tail) - 0.35f;
    const float deck = frame.At(cabBack).top, height = described.size.height;
    model.body.Box("Paint", {0, (deck + height * 0.9f) / 2, cabBack}, {0.3f, height * 0.9f - deck, 0.3f});
    // The foot lies at 0.86 of the height, below the post's top at 0.9, so the boom starts inside
    // the post and the joint is hidden.
    const Vec3 foot(0, height * 0.86f, cabBack), tip(0, height * 1.02f, frame.tailZ - 0.35f);
    const int steps = frame.detail.small ? 4 : 1;
    std::vector<Vec3> path, sides, ups;
    // Sweep needs one side and one up vector for each path point, so the three lists grow
    // together. The boom is straight; the extra steps only divide it into shorter pieces.
    for (int k = 0; k <= steps; ++k) {
        path.push_back(Lerp(foot, tip, float(k) / float(steps)));
        sides.push_back({1, 0, 0});
        ups.push_back(Normalized(Cross(tip - foot, Vec3(1, 0, 0))));
    }
    model.body.Sweep("Trim", path, sides, ups, RoundedRectangle({0.08f, 0.09f}, 0.03f, frame.detail.small ? 2 : 1));
    const float hook = described.size.rideHeight + 0.45f;
    // The cable hangs from the boom's tip down to the hook's height, so its centre is the mean of
    // the two and its length their difference.
    model.body.Box("Chrome", {0, (tip.y + hook) / 2, tip.z}, {0.02f, tip.y - hook, 0.02f});
    model.body.Box("Chrome", {0, hook - 0.04f, tip.z}, {0.05f, 0.1f, 0.08f});
    model.body.Box("Trim", {0, described.size.rideHeight + 0.1f, frame.tailZ - 0.25f},
                   {described.size.width * 0.7f, 0.08f, 0.5f});
}

/// Two doors in the flat back of a box body (a lorry's load, an ambulance's cabin): seams, a frame and handles.
void BoxDoors(const CarFrame& frame, CarModel& model) {
    const CarDescription& described = frame.described;
    for (const ShapeBlock& block : described.body.blocks) {
        // Only a closed block that reaches the tail has a back wall to carry doors.
        if (block.hollow || block.to < 0.99f) continue;
        const float back = frame.ZAt(block.to) - 0.005f;
        const float low = block.bottom * described.size.height, high = block.top * described.size.height;
        // Stays on the flat part of the wall, inside the rounded corners.
        const float half = described.size.width / 2 * (1 - block.inset) - block.round - 0.04f;
        // For a wall from 0.5 to 2.5 the margin is 0.12, the seam is 1.76 high and the handles sit
        // at 1.4.
        const float margin = (high - low) * 0.06f, middle = (low + high) / 2;
        model.body.Box("Trim", {0, middle, back}, {0.03f, high - low - 2 * margin, 0.02f});
        for (const float y : {low + margin, high - margin})
            model.body.Box("Trim", {0, y, back}, {half * 2, 0.03f, 0.02f});
        for (const float sign : {-1.f, 1.f}) {
            model.body.Box("Trim", {sign * half, middle, back}, {0.03f, high - low - 2 * margin, 0.02f});
            model.body.Box("Chrome", {sign * 0.09f, low + (high - low) * 0.45f, back - 0.015f}, {0.035f, 0.2f, 0.04f});
        }
    }
}

}  // namespace

void AddTrim(const CarFrame& frame, CarModel& model) {
    AddBumpers(frame, model);
    // Without small details, arches are built only for the two fender styles. Mirrors and box
    // doors are left out altogether at that level.
    if (frame.detail.small || frame.described.trim.arches == "fenders" || frame.described.trim.arches == "rearfenders")
        AddArches(frame, model);
    if (frame.described.trim.mirrors && frame.detail.small) Mirrors(frame, model);
    const Vec3 anchor = SpoilerAnchor(frame);
    Spoiler(frame, model, anchor);
    RoofDetails(frame, model);
    if (frame.described.trim.boom) Boom(frame, model);
    if (frame.detail.small) BoxDoors(frame, model);
    // The marker is written even when the car has no spoiler, at the same point a spoiler would
    // use.
    model.markers.push_back({"SpoilerAnchor", anchor});
}

}  // namespace kerbside
