/*
 * Builds a car by passing one model through each part builder in turn, then counts its triangles
 * or joins its parts into one mesh.
 */
#include "bake/cars/CarModel.h"

namespace kerbside {

CarModel MakeCarModel(const CarFrame& frame) {
    CarModel model;
    AddBody(frame, model);
    AddGlasshouse(frame, model);
    AddBlocks(frame, model);
    AddLamps(frame, model);
    AddTrim(frame, model);
    AddWheels(frame, model);
    return model;
}

size_t CarModel::TriangleCount() const {
    // Doors count here at any detail, so the total can exceed that of a merged far model.
    size_t count = body.TriangleCount() + doors[0].TriangleCount() + doors[1].TriangleCount();
    for (const auto& axle : wheels) count += axle[0].TriangleCount() + axle[1].TriangleCount();
    return count;
}

MeshBuilder CarModel::Merged(const CarFrame& frame) const {
    MeshBuilder all;
    all.Append(body);
    // Shut doors lie over the body's own sides, so from afar they add nothing.
    if (frame.detail.small) {
        for (const int side : {0, 1}) all.Append(doors[side], hinges[side]);
    }
    // Wheels are modelled about their own centre, so each is moved out to its hub.
    for (const bool front : {true, false}) {
        for (const bool right : {false, true})
            all.Append(wheels[front ? 0 : 1][right ? 1 : 0], frame.Hub(front, right));
    }
    return all;
}

}  // namespace kerbside
