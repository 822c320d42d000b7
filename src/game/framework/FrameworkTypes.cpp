#include "game/framework/FrameworkTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/dialogs/DialogComponents.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/framework/dialogs/Settings.h"
#include "game/framework/display/DisplayEffects.h"
#include "game/framework/freeprize/FreePrizeManager.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/framework/localisation/LocalisationComponents.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/framework/social/GameFeedback.h"
#include "game/framework/ui/ButtonComponents.h"
#include "game/framework/ui/ScrollRectEnsureVisible.h"
#include "game/framework/ui/SyncState.h"
#include "game/framework/ui/TextSizing.h"

namespace kerbside {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<CoreUpdateManager>();
    types.Add<DialogInstance>();
    types.Add<DialogManager>();
    types.Add<PauseWindow>();
    types.Add<Settings>();
    types.Add<ShowDialogOnce>();
    types.Add<OnButtonClickShowSettings>();
    types.Add<OnButtonClickSwapDialogInstance>();
    types.Add<DialogCallbackShowButtons>();
    types.Add<OnButtonClickExit>();
    types.Add<OnButtonClickLoadScene>();
    types.Add<OnButtonClickLoadUrl>();
    types.Add<GridlayoutSizeWidthToFill>();
    types.Add<SyncStateImageColors>();
    types.Add<SyncStateTextColors>();
    types.Add<MatchTextSizes>();
    types.Add<ScaleTextBasedOnScreenSize>();
    types.Add<ScrollRectEnsureVisible>();
    types.Add<FreePrizeManager>();
    types.Add<EnableIfPrizeAvailable>();
    types.Add<TimeToFreePrizeDisplay>();
    types.Add<OnButtonClickShowFreePrizeDialog>();
    types.Add<ShowGameFeedback>();
    types.Add<EnableBasedUponModulusOfGamesPlayed>();
    types.Add<EnableBasedUponModulusOfLevelsPlayed>();
    types.Add<EnableBasedUponNumberOfGamesPlayed>();
    types.Add<EnableBasedUponNumberOfLevelsPlayed>();
    types.Add<GameConstants>();
    types.Add<SceneMode>();
    types.Add<LevelOfDetail>();
    types.Add<AutoDestructWhenParticleSystemFinished>();
    types.Add<LocaliseText>();
    types.Add<LocaliseImage>();
    types.Add<OnButtonClickSetLanguage>();
    types.Add<EnableIfLanguage>();
    types.Add<EnableIfMultipleLanguages>();
}

}  // namespace kerbside
