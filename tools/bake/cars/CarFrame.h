#pragma once

#include "bake/cars/CarDescription.h"

namespace kerbside {

/// How finely a model is cut; the far model uses the coarse one.
struct Detail {
    int sideRows = 2;        ///< points up each side of the body between its rounded edges
    int shoulderPoints = 2;  ///< points round the shoulder
    int baseSections = 22;   ///< sections along the body, before those added at the arches and ends
    int archSections = 8;
    int endSections = 4;
    int glassSections = 22;
    int wheelSides = 16;
    bool small = true;  ///< mirrors, spokes, seats, handles and the like
};

/// One cross-section of the lower body. Metres.
struct Section {
    float z = 0;
    float halfWidth = 0;  ///< at the widest, just below the shoulder
    float bottom = 0, top = 0;
    float middle = 0;    ///< the top at the middle, which between raised wings lies lower than at the edges
    float tumble = 0;    ///< how far the top edge leans in
    float shoulder = 0;  ///< radius
};

/// A ring of points round half a section, from the bottom middle up the right side to the top middle.
struct HalfRing {
    std::vector<Vec2> points;
    size_t sideFrom = 0, sideTo = 0;  ///< the points that make the flat of the side
};

/// The car's body in metres: the origin on the ground midway between the axles, +Z forward, +X right.
class CarFrame {
public:
    CarFrame(const CarDescription& described, const Detail& detail);

    const CarDescription& described;
    const Detail& detail;
    float noseZ = 0, tailZ = 0;

    float ZAt(float station) const { return noseZ - station * described.size.length; }
    float StationAt(float z) const { return (noseZ - z) / described.size.length; }
    Vec3 Hub(bool front, bool right) const;
    float WheelRadius(bool front) const { return front ? described.size.wheelRadius : described.size.rearWheelRadius; }
    float ArchRadius(bool front) const { return WheelRadius(front) * described.body.arch; }

    Section At(float z) const;
    /// The lowest a body may come at z without covering a wheel: the top of its arch, or 0 away from the wheels.
    float ArchTop(float z) const;
    /// `plain` leaves out the points that only a curved side needs, for boxes such as a lorry's load.
    HalfRing Ring(const Section& section, bool plain = false) const;
    /// The half-width of the section's outline at height `y`, or below 0 where the section does not reach.
    float HalfWidthAt(const Section& section, float y) const;
    /// Where the front (or rear) surface lies at (x, y), searching in from the end; and which way it faces.
    float EndSurface(bool front, float x, float y) const;
    Vec3 EndNormal(bool front, float x, float y) const;

    /// Body stations sorted from tail to nose, denser round the arches and ends, and on any `extra` z.
    std::vector<float> Stations(const std::vector<float>& extra) const;
    /// The height of the belt, where the glass begins, at z.
    float Belt(float z) const { return At(z).top; }
    float RoofY() const { return described.body.cabin.height * described.size.height; }
    float EndInset(float z) const;
};

}  // namespace kerbside
