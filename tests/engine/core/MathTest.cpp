/*
 * Pins down the conventions that callers of the maths rely on: the order and sign of Euler turns,
 * the range they read back in, clamping, rounding, and which ends a random range includes.
 * Rotations are checked by turning an axis and comparing the result.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <set>

#include "engine/core/Math.h"
#include "engine/core/Random.h"

namespace kerbside {
namespace {

void ExpectNear(Vec3 actual, Vec3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance) << "x";
    EXPECT_NEAR(actual.y, expected.y, tolerance) << "y";
    EXPECT_NEAR(actual.z, expected.z, tolerance) << "z";
}

TEST(MathTest, EulerAnglesTurnZThenXThenYAndPositiveXIsNoseDown) {
    struct Case {
        Vec3 degrees;
        Vec3 direction;
        Vec3 turned;
    };
    const Case cases[] = {
        {{90, 0, 0}, Axis::Forward, -Axis::Up},  // nose down
        {{0, 90, 0}, Axis::Forward, Axis::Right},
        {{0, 0, 90}, Axis::Right, Axis::Up},
        // X before Y: pitching down first leaves nothing for the turn to move.
        {{90, 90, 0}, Axis::Forward, -Axis::Up},
        // Z before X: the roll takes Right to Up, which the pitch then tips forward.
        {{90, 0, 90}, Axis::Right, Axis::Forward},
        // Z before Y: the roll takes Right to Up, which the turn leaves alone.
        {{0, 90, 90}, Axis::Right, Axis::Up},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.degrees.x << " " << c.degrees.y << " " << c.degrees.z);
        ExpectNear(FromEuler(c.degrees) * c.direction, c.turned);
    }
}

TEST(MathTest, EulerAnglesReadBackWithinZeroTo360) {
    // A tiny negative angle must give 0: adding 360 to -1e-6 rounds to exactly 360 in a float,
    // outside the range. At 90 degrees about X, the Y and Z turns share an axis, so many triples
    // describe the same rotation.
    const std::pair<Vec3, Vec3> cases[] = {
        {{0, 0, 0}, {0, 0, 0}},           {{10, 20, 30}, {10, 20, 30}}, {{-10, 0, 0}, {350, 0, 0}},
        {{0, -90, 0}, {0, 270, 0}},       {{0, 0, -1e-6f}, {0, 0, 0}},  {{0, 400, 0}, {0, 40, 0}},
        {{30, 200, 350}, {30, 200, 350}}, {{90, 0, 0}, {90, 0, 0}},
    };
    for (const auto& [given, readBack] : cases) {
        SCOPED_TRACE(testing::Message() << given.x << " " << given.y << " " << given.z);
        const Vec3 euler = ToEuler(FromEuler(given));
        ExpectNear(euler, readBack, 2e-3f);
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(euler[axis], 0);
            EXPECT_LT(euler[axis], 360);
        }
    }
}

TEST(MathTest, BlendsClampAndRoundingTakesHalvesToEven) {
    // A blend of 1.5 counts as 1 and one of -1 as 0, so results stay between the ends.
    EXPECT_EQ(Lerp(0.f, 10.f, 1.5f), 10);
    EXPECT_EQ(Lerp(0.f, 10.f, -1), 0);
    EXPECT_EQ(InverseLerp(0, 10, 20), 1);
    const std::pair<float, int> rounds[] = {{0.5f, 0}, {1.5f, 2}, {2.5f, 2}, {-0.5f, 0}, {-1.5f, -2}, {2.6f, 3}};
    for (const auto& [value, rounded] : rounds) EXPECT_EQ(RoundToInt(value), rounded) << value;
    // Takes the short way round: 10 - 350 = -340, and a full turn more gives 20.
    EXPECT_FLOAT_EQ(DeltaAngle(350, 10), 20);
    EXPECT_FLOAT_EQ(DeltaAngle(10, 350), -20);
}

TEST(MathTest, IntegerRandomRangesExcludeTheTop) {
    RandomSource random(42);
    // An empty range gives back its bound.
    EXPECT_EQ(random.Range(0, 0), 0);
    EXPECT_EQ(random.Range(5, 5), 5);
    std::set<int> seen;
    // With 10,000 draws over five values, a missing one means a wrong range and not bad luck; the
    // fixed seed makes runs repeat.
    for (int i = 0; i < 10'000; ++i) seen.insert(random.Range(-2, 3));
    EXPECT_EQ(seen, (std::set<int>{-2, -1, 0, 1, 2}));
    for (int i = 0; i < 1000; ++i) {
        // Unlike the integer range, this one may reach its top.
        const float value = random.Value();
        ASSERT_GE(value, 0);
        ASSERT_LE(value, 1);
    }
}

}  // namespace
}  // namespace kerbside
