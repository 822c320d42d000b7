#pragma once

#include <map>
#include <string>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace kerbside {

/// One finish of a lofted car, as its model gives it.
struct PartFinish {
    Color color;
    Color emission;
    float gloss = 0;
};

/// A lofted car's model taken apart: one small model for each node that carries a mesh, placed at its own origin.
struct CarParts {
    std::map<std::string, std::string> files;    ///< by node name ("Body", "WheelFL"): binary glTF
    std::map<std::string, Vec3> places;          ///< by node name, in the engine's axes, metres from the root
    std::map<std::string, PartFinish> finishes;  ///< by material slot
};

/// Throws ContentError when the model cannot be read.
CarParts SplitCar(const std::string& model);

}  // namespace kerbside
