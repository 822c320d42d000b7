/*
 * Two components that poll on a timer instead of every frame. LevelOfDetail measures a distance
 * and switches its versions on or off; the other watches the particle systems beneath its object
 * and then removes or hides a target. Each runs one looping task, which the first begins in
 * OnStart and the second on every enable.
 */
#include "game/framework/display/DisplayEffects.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"

namespace kerbside {
namespace {

constexpr float ParticleCheckSeconds = 0.5f;

}  // namespace

void LevelOfDetail::LevelOfDetailEntry::Describe(Type<LevelOfDetailEntry>& type) {
    type.Field("Target", &LevelOfDetailEntry::Target).Field("CutOffDistance", &LevelOfDetailEntry::CutOffDistance);
}

void LevelOfDetail::Describe(Type<LevelOfDetail>& type) {
    type.Field("LevelOfDetailEntries", &LevelOfDetail::LevelOfDetailEntries)
        .Field("DistanceFrom", &LevelOfDetail::DistanceFrom)
        .Field("DisableOutOfBounds", &LevelOfDetail::DisableOutOfBounds)
        .Field("CheckInterval", &LevelOfDetail::CheckInterval);
}

void LevelOfDetail::Check() {
    if (!DistanceFrom) return;
    const float distance = glm::distance(DistanceFrom->Position(), Owner().Position());
    const LevelOfDetailEntry* chosen = nullptr;
    for (const LevelOfDetailEntry& entry : LevelOfDetailEntries) {
        // The first match wins, which is why the entries must ascend. With cut-offs 10 and 30, a
        // distance of exactly 10 picks the second, and 30 picks none.
        if (entry.CutOffDistance > distance) {
            chosen = &entry;
            break;
        }
    }
    if (!chosen && !DisableOutOfBounds) return;
    for (const LevelOfDetailEntry& entry : LevelOfDetailEntries) {
        // Compares addresses of the entries in the list, so both loops must go by reference. With
        // nothing chosen, every target is hidden.
        if (entry.Target) entry.Target->SetActive(&entry == chosen);
    }
}

Task LevelOfDetail::Checking() {
    while (true) {
        // Checks before waiting, so the right version shows from the start.
        Check();
        co_await Seconds(CheckInterval);
    }
}

void AutoDestructWhenParticleSystemFinished::Describe(Type<AutoDestructWhenParticleSystemFinished>& type) {
    type.Field("OnlyDeactivate", &AutoDestructWhenParticleSystemFinished::OnlyDeactivate)
        .Field("GameObjectToDestruct", &AutoDestructWhenParticleSystemFinished::GameObjectToDestruct);
}

void AutoDestructWhenParticleSystemFinished::OnEnable() {
    if (!GameObjectToDestruct) GameObjectToDestruct = Owner();
    Start(WaitForTheEnd());
}

Task AutoDestructWhenParticleSystemFinished::WaitForTheEnd() {
    while (true) {
        // Waits before the first look, so an effect lasts at least this long, even with no
        // particle systems at all.
        co_await Seconds(ParticleCheckSeconds);
        bool alive = false;
        // Gathered afresh each round, so systems added meanwhile count too.
        for (const Ref<ParticleSystem>& system : Owner().GetAllInChildren<ParticleSystem>(Search::IncludeInactive)) {
            alive = alive || system->IsAlive();
        }
        if (alive) continue;
        // The target may have been destroyed by other code during the wait.
        if (!GameObjectToDestruct) co_return;
        if (OnlyDeactivate) {
            GameObjectToDestruct->SetActive(false);
        } else {
            GameObjectToDestruct->Destroy();
        }
        co_return;
    }
}

}  // namespace kerbside
