#pragma once

#include "bake/cars/CarModel.h"

namespace kerbside {

/// What the bake makes of one description.
struct BakedCar {
    std::string near;  ///< binary glTF, with the nodes the game moves
    std::string far;   ///< binary glTF, one mesh, for cars seen from afar
    Node data;         ///< sizes, wheels, collider and counts, for building the car's template
};

/// Lofts a car and writes it out. Throws ContentError for a description that cannot be built.
BakedCar BakeCar(const CarDescription& described);

}  // namespace kerbside
