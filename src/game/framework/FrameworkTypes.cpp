/*
 * Hands the framework's component classes to the type registry, so that scene files can use them.
 * One function does it all: it passes the classes to the registry in themed groups, each a single
 * Add call that takes its classes as template arguments. That is why the headers of the components
 * are gathered here, while FrameworkTypes.h only forward-declares the registry and spares its
 * callers those includes. A class is described elsewhere, in its own Describe, which names its
 * fields and methods. A new component therefore needs its include and its name in a group here,
 * besides its Describe.
 */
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

// Registration only makes the types known to the registry passed in; no component is created here
// and no state is kept in this function. Each type stands in one group, chosen by use rather than
// by folder: TimeRemaining has its header under ui but is listed with the placement types. Shared
// bases such as RunOnce are not listed, as the classes built on them name them through Extends in
// Describe. GameObjectToGameObjectAnimation is not listed either, being a plain struct and no
// Component.
void RegisterFrameworkTypes(TypeRegistry& types) {
    // The update loop and memory.
    types.Add<CoreUpdateManager, TestBehaviour, HeapMemoryAllocation>();
    // Dialogs and the buttons that open and answer them.
    types.Add<DialogInstance, DialogManager, PauseWindow, GameOver, OnButtonClickPauseLevel, Settings, ShowDialogOnce,
              OnButtonClickShowSettings, OnButtonClickSwapDialogInstance, DialogCallbackShowButtons, OnButtonClickExit,
              OnButtonClickLoadScene, OnButtonClickLoadUrl>();
    // Layout, colours and text sizes of the UI.
    types.Add<GridlayoutSizeWidthToFill, SyncStateImageColors, SyncStateTextColors, MatchTextSizes, GradientBackground,
              GradientText, ScaleTextBasedOnScreenSize, ScrollRectEnsureVisible>();
    // The free prize, the feedback prompt and what shows by games or levels played.
    types.Add<FreePrizeManager, EnableIfPrizeAvailable, TimeToFreePrizeDisplay, OnButtonClickShowFreePrizeDialog,
              ShowGameFeedback, EnableBasedUponModulusOfGamesPlayed, EnableBasedUponModulusOfLevelsPlayed,
              EnableBasedUponNumberOfGamesPlayed, EnableBasedUponNumberOfLevelsPlayed>();
    types.Add<GameConstants, SceneMode>();
    // Display effects.
    types.Add<LevelOfDetail, AutoDestructWhenParticleSystemFinished, ParticlePlayer, ScrollMaterialComponent,
              SetSortingLayer, GradientBackgroundSplitMiddle, SetCubeUvs, SetQuadUvs>();
    // Placement on screen and in the world.
    types.Add<AlignScreenBounds, CenterInCamera, FixedMovement, FixedRotation, LookAtTransform, TimeRemaining,
              MoveWithTransform, ObjectDestroyer>();
    // Input, animation and audio.
    types.Add<OnMouseClickOrTapLoadScene, OnMouseClickOrTapLoadLevel, OnMouseClickOrTapSwapDialogInstance,
              OnButtonLoadScene, OnEscapeLoadScene, OnEscapeLoadLevel, OnEscapeQuit, SetAnimatorStartValues,
              SetBoolOnce, SetTriggerOnce, CopyBackgroundVolume, CopyGlobalEffectVolume, StartStopBackgroundMusic>();
    // Debugging aids. Listing them starts nothing: the two log copiers begin to listen when their
    // object is enabled, and DummyGameLoop makes its buttons in OnStart. MyDebug, which shares a
    // header with the log copiers, has no place here because its functions are called directly on
    // the class.
    types.Add<LogToDisk, LogToScreen, DummyGameLoop>();
    // The inert service wrappers and demo pieces, never started.
    types.Add<AdvertisingManager, ShowHideAdvert, Movement, SpawnCoins, ShowAdvert, OnButtonClickWatchAdvertForCoins,
              EnableIfSocialSdkPresent, EnableIfSocialPermissionsGranted, EnableIfSocialUserDataLoaded,
              OnButtonClickSocialAppRequest, OnButtonClickSocialShareLink, NetworkPlayManager, NetworkManagerCallbacks,
              SetupLocalNetworking, NetworkGameSetupInterfaceManager, NetworkGameSetupJoinButton,
              PlayerNetworkPlayManager>();
    // Localisation.
    types.Add<LocaliseText, LocaliseImage, LocaliseSpriteRenderer, OnButtonClickSetLanguage, EnableIfLanguage,
              EnableIfMultipleLanguages>();
}

}  // namespace kerbside
