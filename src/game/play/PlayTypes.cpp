/*
 * Enters the in-level component classes in the type registry in one call. Registration needs each
 * class complete, which is why every header is included here. Several classes share a header:
 * ParkCheck, Checkpointer and CheckpointCollision come with MainParker.h, ResetLevel with
 * OlderLevelScreens.h and PausebannerHide with Pause.h.
 */
#include "game/play/PlayTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/play/AdjustPosition.h"
#include "game/play/AllCarsContainer.h"
#include "game/play/FreeDrivePickups.h"
#include "game/play/GamePlayManager.h"
#include "game/play/GuideArrow.h"
#include "game/play/InGameHUD.h"
#include "game/play/KeepReadable.h"
#include "game/play/KerbPassenger.h"
#include "game/play/LessonOpener.h"
#include "game/play/LevelEndZone.h"
#include "game/play/LowerNotificationSystem.h"
#include "game/play/MainParker.h"
#include "game/play/NightStart.h"
#include "game/play/OlderLevelScreens.h"
#include "game/play/Pause.h"
#include "game/play/RelayClock.h"
#include "game/play/RevivePopUp.h"
#include "game/play/SceneEffects.h"
#include "game/play/StreamingGates.h"
#include "game/play/TazuPauseWindow.h"
#include "game/play/TextureEffects.h"
#include "game/play/TimeTrail.h"
#include "game/play/Tutorials.h"
#include "game/play/UIManager.h"

namespace kerbside {

// A new in-level component needs both its include above and a place in one of these lists. Classes
// whose Describe exposes nothing, such as ParkCheck and PausebannerHide, are listed like the rest.
void RegisterPlayTypes(TypeRegistry& types) {
    types.Add<GamePlayManager, UIManager, AllCarsContainer, MainParker, ParkCheck, Checkpointer, CheckpointCollision>();
    types.Add<InGameHUD, CountDownTimer, RevivePopUp, TazuPauseWindow, TimeTrail, Tag, KerbPassenger, RelayClock>();
    types.Add<AdjustPosition, LevelEndZone, GamePlay, ResetLevel>();
    types.Add<CityGate, SeamlessLevelManager, WeatherParticles, StartStopParticles, ParticleSpawner, RotateDecales,
              RotateObject, CameraFacingBillboard, RandomObjectEnabler, ObjectEnableTrigger, TickmarkScript>();
    types.Add<ObstacleHider, ShadowIgnoreLayers, AutoDestruct, Tutorials, NightTutorial, MultipleNotificationCollider,
              EnableDisableObjectsFTUE>();
    types.Add<StarSpawner, StarObj, StarPickup, FreeDriveCoin, FreeDriveIntroManager, BlueprintCollector,
              BoundaryScript, DistanceCalculator, Pause, PausebannerHide>();
    // Registered under the explicit name "Key" rather than the name of its class, so scene data
    // has to say "Key"; renaming the C++ class leaves that name unchanged.
    types.AddAs<KeyPickup>("Key");
    types.Add<GuideArrow, KeepReadable, LessonOpener, LowerNotificationSystem, LowerNotification, HideNotification,
              RewardToast, NightStart>();
    types.Add<ParticleAttractor, AnimatedTextures, Tiled_Texture_Animation, ColorChanger, MaterialHack,
              StaticBatchingObjects>();
}

}  // namespace kerbside
