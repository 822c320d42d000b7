#include "game/play/NightStart.h"

#include "engine/scene/Type.h"
#include "game/play/GamePlayManager.h"
#include "game/play/Tutorials.h"
#include "game/play/UIManager.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {

void NightStart::Describe(Type<NightStart>& type) { type.Field("tutorial", &NightStart::tutorial); }

void NightStart::OnFrame() {
    const Ref<GamePlayManager>& hub = GamePlayManager::gameManager;
    // The car puts its lamps out as it starts, and the intro covers the screen, so this waits for play.
    if (!hub || !hub->myCar || hub->currentGameState != AllGameStates::INGAME || !UIManager::ui) return;
    if (tutorial) {
        tutorial->Show();
    } else if (hub->myCar->isUpperHeadlight == 0) {
        UIManager::ui->ToggleUpperDipper();
    }
    SetEnabled(false);
}

}  // namespace kerbside
