#pragma once

#include "bake/cars/CarFrame.h"
#include "bake/cars/MeshBuilder.h"

namespace kerbside {

/// A car lofted from its description, ready to be written out. Metres, in the frame of CarFrame.
struct CarModel {
    struct Marker {
        std::string name;
        Vec3 position{0};
    };

    MeshBuilder body;
    /// Each door is drawn about its hinge, which is where its node sits.
    MeshBuilder doors[2];  ///< left, right
    Vec3 hinges[2]{Vec3(0), Vec3(0)};
    /// A rim and tyre about its hub, for [front, rear][left, right].
    MeshBuilder wheels[2][2];
    std::vector<Marker> markers;

    size_t TriangleCount() const;
    /// Everything in one mesh, wheels and doors in place: how the far model is drawn.
    MeshBuilder Merged(const CarFrame& frame) const;
};

CarModel MakeCarModel(const CarFrame& frame);

// The parts of MakeCarModel, one file each.
void AddBody(const CarFrame& frame, CarModel& model);
void AddGlasshouse(const CarFrame& frame, CarModel& model);
void AddBlocks(const CarFrame& frame, CarModel& model);
void AddLamps(const CarFrame& frame, CarModel& model);
void AddTrim(const CarFrame& frame, CarModel& model);
void AddBumpers(const CarFrame& frame, CarModel& model);
void AddArches(const CarFrame& frame, CarModel& model);
void AddWheels(const CarFrame& frame, CarModel& model);
/// A tyre on a spoked rim about the origin, its outer face towards +X when `facingRight`.
MeshBuilder MakeWheel(float radius, float width, int spokes, bool facingRight, const Detail& detail);

}  // namespace kerbside
