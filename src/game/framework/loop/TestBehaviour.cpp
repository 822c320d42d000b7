/*
 * Two running values advance, one in each loop pass, by a random rate times that loop's time step,
 * so progress follows elapsed time and not the number of calls. Until CoreAwake has drawn the
 * rates they are zero and the values stand still.
 */
#include "game/framework/loop/TestBehaviour.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr uint8_t UpdateOrder = 128;
constexpr uint8_t FixedOrder = 32;
constexpr float MinRate = 5, MaxRate = 10;  // per second
constexpr float Wrap = 4096;

// Adding 0.2 to 4095.9 gives about 0.1. The bound keeps the float fine enough for a small step to
// register.
float Advance(float value, float step) { return std::fmod(value + step, Wrap); }

}  // namespace

void TestBehaviour::Describe(Type<TestBehaviour>& type) {
    type.Field("UpdateValue", &TestBehaviour::UpdateValue)
        .Field("UpdateRand", &TestBehaviour::UpdateRand)
        .Field("FixedValue", &TestBehaviour::FixedValue)
        .Field("FixedRand", &TestBehaviour::FixedRand);
}

void TestBehaviour::CoreInitSetup() {
    UM_SETTINGS_UPDATE = {UpdateOrder, true, true};
    UM_SETTINGS_FIXEDUPDATE = {FixedOrder, true, true};
}

void TestBehaviour::CoreAwake() {
    UpdateRand = Random::Range(MinRate, MaxRate);
    FixedRand = Random::Range(MinRate, MaxRate);
}

void TestBehaviour::CoreUpdate() { UpdateValue = Advance(UpdateValue, UpdateRand * Time::Delta()); }

void TestBehaviour::CoreFixedUpdate() { FixedValue = Advance(FixedValue, FixedRand * Time::FixedDelta); }

}  // namespace kerbside
