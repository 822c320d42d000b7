/*
 * Answers whether the run is a development one, from the engine's options, and acts on it: when
 * created in any other run, DevOnly hides its object or, given a leaveTo scene, loads that.
 */
#include "game/devtools/DevOnly.h"

#include "engine/core/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"

namespace kerbside {

bool IsDevelopmentRun() { return Engine::Current().Options().dev; }

void DevOnly::Describe(Type<DevOnly>& type) { type.Field("leaveTo", &DevOnly::leaveTo); }

void DevOnly::OnCreate() {
    if (IsDevelopmentRun()) return;
    if (leaveTo.empty()) {
        Owner().SetActive(false);
        return;
    }
    Log::Info("Test scenes open only in a development run");
    Scenes::Load(leaveTo);
}

}  // namespace kerbside
