#pragma once

// Part of the physics device: it brings in Bullet, so only the device's sources include it.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace kerbside {

/// One of a mesh's triangles, kept with its bounds, in the mesh's axes.
struct KeptTriangle {
    btVector3 corners[3];
    btVector3 low, high;
    int part = 0, index = 0;  ///< as Bullet numbers them
};

/// Keeps each triangle that a mesh offers it.
struct TriangleKeeper : btTriangleCallback {
    explicit TriangleKeeper(std::vector<KeptTriangle>& into) : into(into) {}
    void processTriangle(btVector3* corners, int part, int index) override {
        KeptTriangle& triangle = into.emplace_back();
        triangle.low = triangle.high = corners[0];
        for (int i = 0; i < 3; ++i) {
            triangle.corners[i] = corners[i];
            triangle.low.setMin(corners[i]);
            triangle.high.setMax(corners[i]);
        }
        triangle.part = part;
        triangle.index = index;
    }
    std::vector<KeptTriangle>& into;
};

/// Whether the box from `low` to `high` lies wholly inside the outer one.
inline bool BoxInside(const btVector3& low, const btVector3& high, const btVector3& outerLow,
                      const btVector3& outerHigh) {
    for (int axis = 0; axis < 3; ++axis) {
        if (low[axis] < outerLow[axis] || high[axis] > outerHigh[axis]) return false;
    }
    return true;
}

}  // namespace kerbside
