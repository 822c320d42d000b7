#pragma once

#include <vector>

namespace kerbside {

struct Surface;

/// An opaque surface waiting to be painted: the program it needs and how far its bounds are from the eye.
struct OpaqueDraw {
    unsigned program = 0;  ///< the surface program's features
    float distance = 0;    ///< metres from the eye to the middle of its bounds
    const Surface* surface = nullptr;
};

/// Puts opaque draws in painting order: by program, the program whose surface is nearest first, and within a program
/// from near to far, so that the depth test turns away hidden pixels before they are shaded and each program is set
/// up once. Ties keep the order of collecting.
void SortFrontToBack(std::vector<OpaqueDraw>& draws);

}  // namespace kerbside
