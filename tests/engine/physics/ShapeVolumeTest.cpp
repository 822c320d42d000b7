/*
 * Checks the overlap and cast functions of ShapeVolume by themselves, with no scene or physics
 * step. A table sets boxes, spheres and capsules against one fixed box, with many pairs placed
 * just inside or just outside touching. Two further tests cover round shapes against each other
 * and swept spheres, with distances that can be worked out by hand.
 */
#include <gtest/gtest.h>

#include "engine/physics/ShapeVolume.h"

namespace kerbside {
namespace {

// The last argument is half the size, so the faces lie at -0.5 and 0.5 and the sides are 1 long.
const ShapeVolume UnitBox = ShapeVolume::Box(Vec3(0), Quat(), Vec3(0.5f));

struct Pair {
    std::string_view what;
    ShapeVolume other;
    bool overlaps;
};

void PrintTo(const Pair& pair, std::ostream* out) { *out << pair.what; }

class ShapeVolumeOverlap : public testing::TestWithParam<Pair> {};

TEST_P(ShapeVolumeOverlap, AgainstTheUnitBox) {
    // Overlapping is symmetric, so every pair is tried in both orders.
    EXPECT_EQ(Overlaps(UnitBox, GetParam().other), GetParam().overlaps);
    EXPECT_EQ(Overlaps(GetParam().other, UnitBox), GetParam().overlaps) << "either way round";
}

// Cases near the corners are where bounds and face tests alone say yes wrongly.
INSTANTIATE_TEST_SUITE_P(
    Shapes, ShapeVolumeOverlap,
    testing::Values(
        Pair{"box face to face", ShapeVolume::Box({0.99f, 0, 0}, Quat(), Vec3(0.5f)), true},
        Pair{"box apart", ShapeVolume::Box({1.01f, 0, 0}, Quat(), Vec3(0.5f)), false},
        Pair{"turned box reaching in with a corner",
             ShapeVolume::Box({1.2f, 0, 0}, AngleAxis(45, Axis::Up), Vec3(0.5f)), true},
        Pair{"turned box off a corner", ShapeVolume::Box({1.1f, 0, 1.1f}, AngleAxis(45, Axis::Up), Vec3(0.5f)), false},
        // Edge against edge: of all the axes, only the edges' cross products separate the second pair.
        Pair{"edge into edge",
             ShapeVolume::Box({0.95f, 0.95f, 0}, AngleAxis(30, Axis::Right) * AngleAxis(30, Axis::Up), Vec3(0.5f)),
             true},
        Pair{"edge past edge",
             ShapeVolume::Box({1.08f, 1.08f, 0}, AngleAxis(30, Axis::Right) * AngleAxis(30, Axis::Up), Vec3(0.5f)),
             false},
        Pair{"sphere on a face", ShapeVolume::Sphere({0.9f, 0, 0}, 0.41f), true},
        Pair{"sphere off a corner", ShapeVolume::Sphere({0.8f, 0.8f, 0.8f}, 0.5f), false},
        Pair{"sphere touching a corner", ShapeVolume::Sphere({0.8f, 0.8f, 0.8f}, 0.53f), true},
        Pair{"capsule lying past a corner", ShapeVolume::Capsule({0.9f, 0.9f, -2}, {0.9f, 0.9f, 2}, 0.5f), false},
        Pair{"capsule lying along an edge", ShapeVolume::Capsule({0.8f, 0.8f, -2}, {0.8f, 0.8f, 2}, 0.5f), true},
        Pair{"capsule crossing the box", ShapeVolume::Capsule({-3, 0, 0}, {3, 0, 0}, 0.1f), true},
        Pair{"capsule end short of a face", ShapeVolume::Capsule({0.7f, 0, 0}, {3, 0, 0}, 0.1f), false}),
    [](const testing::TestParamInfo<Pair>& info) {
        std::string name;
        for (const char c : info.param.what) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST(ShapeVolumeTest, RoundShapesMeetByTheirRadii) {
    EXPECT_TRUE(Overlaps(ShapeVolume::Sphere({0, 0, 0}, 1), ShapeVolume::Sphere({1.9f, 0, 0}, 1)));
    EXPECT_FALSE(Overlaps(ShapeVolume::Sphere({0, 0, 0}, 1), ShapeVolume::Sphere({2.1f, 0, 0}, 1)));
    // At height 4 the capsule's side counts, 1.5 away against radii adding up to 1.6. The sphere
    // below is past the end of the segment at 5, and 1.7 away from it.
    EXPECT_TRUE(Overlaps(ShapeVolume::Capsule({0, 0, 0}, {0, 5, 0}, 1), ShapeVolume::Sphere({1.5f, 4, 0}, 0.6f)));
    EXPECT_FALSE(Overlaps(ShapeVolume::Capsule({0, 0, 0}, {0, 5, 0}, 1), ShapeVolume::Sphere({0, 6.7f, 0}, 0.6f)));
    // Crossed at right angles, 1.5 apart.
    EXPECT_TRUE(Overlaps(ShapeVolume::Capsule({-3, 0, 0}, {3, 0, 0}, 0.8f),
                         ShapeVolume::Capsule({0, 1.5f, -3}, {0, 1.5f, 3}, 0.8f)));
    // The radii now add up to 1.4, less than the gap, where 0.8 each gave 1.6.
    EXPECT_FALSE(Overlaps(ShapeVolume::Capsule({-3, 0, 0}, {3, 0, 0}, 0.7f),
                          ShapeVolume::Capsule({0, 1.5f, -3}, {0, 1.5f, 3}, 0.7f)));
}

TEST(ShapeVolumeTest, CastsEnterWhereTheSweptSphereFirstTouches) {
    const Ray along{{-5, 0, 0}, {1, 0, 0}};
    // From -5 to the face at -0.5 is 4.5. A sphere of 0.5 touches that much sooner, after 4, and a
    // reach of 4 without a radius ends short of the face.
    EXPECT_NEAR(*CastAgainst(UnitBox, along, 10), 4.5f, 1e-5);
    EXPECT_NEAR(*CastAgainst(UnitBox, along, 10, 0.5f), 4, 1e-5);
    EXPECT_FALSE(CastAgainst(UnitBox, along, 4));
    EXPECT_FALSE(CastAgainst(UnitBox, {{0, 0, 0}, {1, 0, 0}}, 10)) << "from inside";
    // Passing 0.3 beside an edge, a sphere of 0.4 meets the edge sqrt(0.4^2 - 0.3^2) early.
    EXPECT_NEAR(*CastAgainst(UnitBox, {{-5, 0.8f, 0}, {1, 0, 0}}, 10, 0.4f), 4.5f - std::sqrt(0.07f), 1e-4);
    // The centre passes the corner 0.3 off on both axes, 0.42 in all, so a sphere of 0.4 misses. A
    // box merely grown by 0.4 on each side would reach 0.9 and wrongly count as hit.
    EXPECT_FALSE(CastAgainst(UnitBox, {{-5, 0.8f, 0.8f}, {1, 0, 0}}, 10, 0.4f)) << "past a corner's rounding";
    EXPECT_NEAR(*CastAgainst(ShapeVolume::Sphere({0, 0, 0}, 1), along, 10), 4, 1e-5);
    EXPECT_NEAR(*CastAgainst(ShapeVolume::Capsule({0, -2, 0}, {0, 2, 0}, 1), along, 10), 4, 1e-5);
    // Straight down onto the rounded end, whose top is at 2 + 1 = 3, so 5 below the start at 8.
    EXPECT_NEAR(*CastAgainst(ShapeVolume::Capsule({0, -2, 0}, {0, 2, 0}, 1), {{0, 8, 0}, {0, -1, 0}}, 10), 5, 1e-5);
}

}  // namespace
}  // namespace kerbside
