/*
 * Ends the level as lost when a collider tagged "Car" enters while the hub has a player's car.
 */
#include "game/play/LevelEndZone.h"

#include "engine/physics/Collider.h"
#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LevelEndZone::Describe(Type<LevelEndZone>&) {}

void LevelEndZone::OnTriggerEnter(Collider& other) {
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    if (!other.HasTag("Car") || !hub || !hub->myCar) return;
    // Set before the call, so it already holds while the loss is handled.
    VeskGameConstants::gameOverByBrakefailRunway = true;
    hub->LoseTheGame();
}

}  // namespace kerbside
