#include "game/play/PlayTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/play/AllCarsContainer.h"
#include "game/play/CustomPlayerController.h"
#include "game/play/GamePlayManager.h"
#include "game/play/HudWheel.h"
#include "game/play/InGameHUD.h"
#include "game/play/LowerNotificationSystem.h"
#include "game/play/MainParker.h"
#include "game/play/RevivePopUp.h"
#include "game/play/TazuPauseWindow.h"
#include "game/play/TimeTrail.h"
#include "game/play/UIManager.h"

namespace kerbside {

void RegisterPlayTypes(TypeRegistry& types) {
    types.Add<GamePlayManager, UIManager, AllCarsContainer, MainParker, ParkCheck, Checkpointer, CheckpointCollision>();
    types.Add<CustomPlayerController, InGameHUD, CountDownTimer, RevivePopUp, TazuPauseWindow, TimeTrail, Tag>();
    types.Add<HudWheel, HudGauge, LowerNotificationSystem, LowerNotification, HideNotification, RewardToast>();
}

}  // namespace kerbside
