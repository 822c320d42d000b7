/*
 * Gives other code a few static calls into the level loader, the advertising helpers and the
 * running level, so that callers need not include those classes.
 */
#include "game/shell/ShellSeams.h"

#include "game/play/GamePlayManager.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskPimocaching.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

bool locationAsked = false;

}  // namespace

void ShellSeams::LoadLevelScenes(const std::vector<std::string>& sceneNames) {
    LoadingMultipleScenes::LoadScenes(sceneNames);
}

void ShellSeams::HideBanner() { VeskAdHelper::ToggleBanner(false); }

void ShellSeams::AskLocationPermissionOnce() {
    // The exchange sets the flag and returns its old value: the first call sees false and goes on,
    // later ones see true and stop. The flag lives in memory, so it lasts for one run.
    if (std::exchange(locationAsked, true)) return;
    if (VeskAdHelper::instance) VeskAdHelper::instance->CheckPermission();
    if (VeskPimocaching::pimo) VeskPimocaching::pimo->CheckForPimo();
}

std::string ShellSeams::AdvertisingId() { return VeskGameConstants::advertising_ID; }

bool ShellSeams::IsInLevel() { return static_cast<bool>(GamePlayManager::gameManager); }

std::optional<float> ShellSeams::PlayerCarSpeed() {
    const Ref<GamePlayManager> hub = GamePlayManager::gameManager;
    // No value means no level or no car, while a car standing still gives 0.
    if (!hub || !hub->myCar) return std::nullopt;
    return hub->myCar->speed;
}

}  // namespace kerbside
