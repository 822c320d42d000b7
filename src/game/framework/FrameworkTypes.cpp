#include "game/framework/FrameworkTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/animation/AnimationComponents.h"
#include "game/framework/audio/AudioComponents.h"
#include "game/framework/debugging/DummyGameLoop.h"
#include "game/framework/debugging/MyDebug.h"
#include "game/framework/dialogs/DialogComponents.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/dialogs/GameOver.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/framework/dialogs/Settings.h"
#include "game/framework/display/DisplayEffects.h"
#include "game/framework/display/GradientBackgroundSplitMiddle.h"
#include "game/framework/display/MeshUvs.h"
#include "game/framework/display/RendererEffects.h"
#include "game/framework/dormant/DemoComponents.h"
#include "game/framework/dormant/DormantServices.h"
#include "game/framework/dormant/NetworkPlay.h"
#include "game/framework/freeprize/FreePrizeManager.h"
#include "game/framework/input/InputComponents.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/framework/localisation/LocalisationComponents.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "game/framework/loop/TestBehaviour.h"
#include "game/framework/memory/HeapMemoryAllocation.h"
#include "game/framework/placement/Placement.h"
#include "game/framework/social/GameFeedback.h"
#include "game/framework/ui/ButtonComponents.h"
#include "game/framework/ui/GradientBackground.h"
#include "game/framework/ui/GradientText.h"
#include "game/framework/ui/ScrollRectEnsureVisible.h"
#include "game/framework/ui/SyncState.h"
#include "game/framework/ui/TextSizing.h"
#include "game/framework/ui/TimeRemaining.h"

namespace kerbside {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<CoreUpdateManager>();
    types.Add<TestBehaviour>();
    types.Add<HeapMemoryAllocation>();
    types.Add<DialogInstance>();
    types.Add<DialogManager>();
    types.Add<PauseWindow>();
    types.Add<GameOver>();
    types.Add<OnButtonClickPauseLevel>();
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
    types.Add<GradientBackground, GradientText>();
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
    types.Add<ParticlePlayer>();
    types.Add<ScrollMaterialComponent>();
    types.Add<SetSortingLayer>();
    types.Add<GradientBackgroundSplitMiddle>();
    types.Add<SetCubeUvs>();
    types.Add<SetQuadUvs>();
    types.Add<AlignScreenBounds>();
    types.Add<CenterInCamera>();
    types.Add<FixedMovement>();
    types.Add<FixedRotation>();
    types.Add<LookAtTransform>();
    types.Add<TimeRemaining>();
    types.Add<MoveWithTransform>();
    types.Add<ObjectDestroyer>();
    types.Add<OnMouseClickOrTapLoadScene>();
    types.Add<OnMouseClickOrTapLoadLevel>();
    types.Add<OnMouseClickOrTapSwapDialogInstance>();
    types.Add<OnButtonLoadScene>();
    types.Add<OnEscapeLoadScene>();
    types.Add<OnEscapeLoadLevel>();
    types.Add<OnEscapeQuit>();
    types.Add<SetAnimatorStartValues>();
    types.Add<SetBoolOnce>();
    types.Add<SetTriggerOnce>();
    types.Add<CopyBackgroundVolume>();
    types.Add<CopyGlobalEffectVolume>();
    types.Add<StartStopBackgroundMusic>();
    types.Add<LogToDisk>();
    types.Add<LogToScreen>();
    types.Add<DummyGameLoop>();
    types.Add<AdvertisingManager>();
    types.Add<ShowHideAdvert>();
    types.Add<Movement>();
    types.Add<SpawnCoins>();
    types.Add<ShowAdvert>();
    types.Add<OnButtonClickWatchAdvertForCoins>();
    types.Add<EnableIfSocialSdkPresent>();
    types.Add<EnableIfSocialPermissionsGranted>();
    types.Add<EnableIfSocialUserDataLoaded>();
    types.Add<OnButtonClickSocialAppRequest>();
    types.Add<OnButtonClickSocialShareLink>();
    types.Add<NetworkPlayManager>();
    types.Add<NetworkManagerCallbacks>();
    types.Add<SetupLocalNetworking>();
    types.Add<NetworkGameSetupInterfaceManager>();
    types.Add<NetworkGameSetupJoinButton>();
    types.Add<PlayerNetworkPlayManager>();
    types.Add<LocaliseText>();
    types.Add<LocaliseImage>();
    types.Add<LocaliseSpriteRenderer>();
    types.Add<OnButtonClickSetLanguage>();
    types.Add<EnableIfLanguage>();
    types.Add<EnableIfMultipleLanguages>();
}

}  // namespace kerbside
