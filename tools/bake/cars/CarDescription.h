#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "engine/core/Node.h"

namespace kerbside {

/// A curve along the car: (station, value) points with stations rising from 0 at the nose to 1 at the tail.
struct Curve {
    std::vector<Vec2> points;
    float At(float station) const;
};

/// A rounded box lofted along part of the car: a lorry's load, a bus's body, a pick-up's bed. Stations along the
/// length, heights as fractions of the height, `inset` as a fraction of the half-width.
struct ShapeBlock {
    float from = 0, to = 1;
    float bottom = 0, top = 1;
    float inset = 0;
    float round = 0.05f;  ///< m
    std::string slot = "Paint";
    bool hollow = false;  ///< walls round an open floor, as a pick-up's bed
};

/// The shape shared by a family of bodies, from content/cars/bodies/: a side silhouette, a plan and a glasshouse, all
/// as fractions of the car's own length, width and height, so one profile serves cars of many sizes.
struct BodyProfile {
    float axle = 0.2f;      ///< station of the front axle
    Curve top;              ///< bonnet, belt and boot deck, fraction of the height
    Curve bottom;           ///< above the ride height, fraction of the height
    Curve plan;             ///< half-width, fraction of the half-width
    float round = 0.2f;     ///< m, how far the nose and tail round off
    float shoulder = 0.3f;  ///< radius of the shoulder, fraction of the side's height
    float tumble = 0.05f;   ///< how far the sides lean in, fraction of the half-width

    struct Cabin {
        float screen = 0.33f, roof = 0.45f, roofEnd = 0.7f, tail = 0.8f;  ///< stations
        float height = 1;                                                 ///< roof, fraction of the height
        float width = 0.8f;                                               ///< roof half-width, fraction of the belt's
        float corner = 0.35f;  ///< radius of the roof's edge, fraction of the glass's height
        int pillars = 1;       ///< between the front and rear glass
        bool open = false;     ///< a windscreen and no roof
        float glassFrom = -1;  ///< station where the side glass starts; below 0, just behind the windscreen
        float glassTo = -1;    ///< station where it ends; below 0, just ahead of the rear glass
        float glassTop = 1;    ///< the side glass's top, fraction of the way to the roof's edge; above it, paint
    } cabin;

    float arch = 1.18f;        ///< wheel arch radius over the wheel's
    float doorFrom = -1;       ///< station; below 0, just behind the front arch
    float doorLength = 1.05f;  ///< m
    std::vector<ShapeBlock> blocks;
};

struct CarSize {
    float length = 4.6f, width = 1.8f, height = 1.45f;  ///< m, over the body
    float wheelbase = 2.7f, track = 1.55f;              ///< m, between hubs
    float wheelRadius = 0.4f, rearWheelRadius = 0.4f;   ///< m
    float wheelWidth = 0.22f;                           ///< m
    float rideHeight = 0.15f;                           ///< m, ground to sill
};

/// The trim a description asks for; each is a word from a short list, or a flag.
struct CarTrim {
    std::string frontLamps = "wide";  ///< wide, round, slim, twin, tall, pods (standing on the wings)
    std::string rearLamps = "wide";   ///< wide, round, strip, tall
    std::string grille = "slots";     ///< slots, mesh, tall, bars, none
    std::string bumpers = "paint";    ///< paint, trim, chrome
    std::string arches = "paint";     ///< paint, trim, flares, fenders, rearfenders
    std::string spoiler = "none";     ///< none, lip, wing, ducktail
    std::string stripes = "none";     ///< none, centre, side, band, check
    Color stripeColor = Colors::White;
    bool roofRack = false, ladder = false, bullBar = false, spareWheel = false, sign = false, mirrors = true;
    bool boom = false;  ///< a recovery boom over the tail, with its hook and wheel lift
    bool lightBar = false;
    Color beaconColor = Colors::Blue;
    int spokes = 5;
    int exhausts = 1;
};

/// One car's description, from content/cars/<name>.yaml.
struct CarDescription {
    std::string name;
    std::string displayName;
    std::string category;
    std::string bodyName;
    BodyProfile body;
    CarSize size;
    Color paint;
    CarTrim trim;
};

extern const std::vector<std::string> CarCategories;

/// Throws ContentError naming the field at fault.
BodyProfile ReadBodyProfile(const Node& profile);
/// `body` is the profile the description names. Throws ContentError naming the field at fault.
CarDescription ReadCarDescription(const std::string& name, const Node& description, const Node& body);

}  // namespace kerbside
