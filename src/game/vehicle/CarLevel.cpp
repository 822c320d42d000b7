/*
 * Answers the car's questions about its level from the game manager and the HUD, and gives false,
 * null or no action when the one asked for is absent; GameOver reads a static flag and needs
 * neither.
 */
#include "game/vehicle/CarLevel.h"

#include "game/play/GamePlayManager.h"
#include "game/play/UIManager.h"

namespace kerbside::CarLevel {

bool Exists() { return GamePlayManager::gameManager != nullptr; }
bool GameOver() { return GamePlayManager::gameOver; }

VehicleControl* PlayerCar() {
    return GamePlayManager::gameManager ? GamePlayManager::gameManager->myCar.Get() : nullptr;
}

void ClearIgnoredRule() {
    if (GamePlayManager::gameManager) GamePlayManager::gameManager->ignoredRule = false;
}

void UpdateHeadlightButton(int state) {
    if (UIManager::ui) UIManager::ui->UpdateHeadlightButton(state);
}

bool EngineStarted() { return UIManager::ui && UIManager::ui->engineStarted; }

}  // namespace kerbside::CarLevel
