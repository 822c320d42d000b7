/*
 * Hands the classes of the game-item model to the engine's type registry, so that scene files can
 * use them. It is one function of straight-line calls, each passing a list of classes to `Add` as
 * template arguments; the caller owns the registry, and no state is kept here. The lists are
 * resolved at compile time, so each class needs its header among the includes, and a removed or
 * misspelt one stops the build. A class left out raises no such error, so a new component has to
 * be entered by hand.
 */
#include "game/gamestructure/GameStructureTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/actions/ActionComponents.h"
#include "game/gamestructure/actions/GameActions.h"
#include "game/gamestructure/buttons/CreateGameItemButtons.h"
#include "game/gamestructure/buttons/UnlockGameItemButton.h"
#include "game/gamestructure/colliders/CollisionHandler.h"
#include "game/gamestructure/colliders/GenericCollider.h"
#include "game/gamestructure/components/CounterComponents.h"
#include "game/gamestructure/components/EnableBasedUponGameUnlocked.h"
#include "game/gamestructure/components/EnableOnChapter.h"
#include "game/gamestructure/components/ItemDisplays.h"
#include "game/gamestructure/components/ItemKinds.h"
#include "game/gamestructure/components/StatusComponents.h"
#include "game/gamestructure/conditions/GameConditions.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/objects/ObjectComponents.h"
#include "game/gamestructure/objects/RunOnce.h"
#include "game/gamestructure/weighting/DistanceWeightedItems.h"

namespace kerbside {

// Has to run before a scene that uses these types is loaded. NumberedLevelReference and MinMax
// have a Describe too but no entry below, because GameManager holds them by value inside its own
// fields.
void RegisterGameStructureTypes(TypeRegistry& types) {
    // `Add` returns something that can be added to again, hence the chain. Several scenes may each
    // contain a GameManager: the first one created becomes `Instance` and outlives scene loads,
    // while a later one destroys its whole object, along with whatever else sits on it.
    types.Add<GameManager, LevelManager>().Add<GameItem, Level, World, Player, Character, GenericGameItem>();
    types.Add<LevelGameItemContext, WorldGameItemContext, PlayerGameItemContext, CharacterGameItemContext,
              GenericGameItemManager, EnableBasedUponGameUnlocked>();
    types.Add<EnableBasedUponFlag, EnableGameObjectOnce, EnableComponentOnce, AutoDestructWhenNoChildren,
              GenericCallbackFunctions, DistanceWeight>();
    types.Add<GameConditionGameIsUnlocked, GameConditionLevelUnlocked, GameConditionLevelCoins, GameConditionLevelScore,
              GameConditionPlayerCoins, GameConditionPlayerLives, GameConditionPlayerScore, GameConditionPlayerHealth,
              GameConditionGameItemUnlocked, GameConditionGameItemCanUnlockWithCoins,
              GameConditionGameItemCanUnlockWithCompletion, GameConditionGameItemPlayerHasCoinsToUnlock,
              GameConditionGameItemCoins, GameConditionGameItemScore, GameConditionGameItemCounterAmount,
              GameConditionGameItemCounterAmountBest, GameConditionGameItemMatchesGameItem>();
    types.Add<GameActionPlayAudioClip, GameActionEnableGameObject, GameActionDisableGameObject,
              GameActionDestroyGameObject, GameActionPhysics2DRigidbodyType, GameActionInstantiatePrefab,
              GameActionSwapGameObjects, GameActionSetButtonInteractableState, GameActionAddPooledItem,
              GameActionPoolingInformation, GameActionChangeLevelCoins, GameActionChangeLevelScore, GameActionWinStar,
              GameActionWinLevel, GameActionLoseLevel, GameActionChangePlayerCoins, GameActionChangePlayerScore,
              GameActionChangePlayerLives, GameActionChangePlayerHealth, GameActionGameItemUnlock,
              GameActionGameItemSetCounterAmount, GameActionGameItemChangeCounterAmount>();
    types.Add<RunGameActions, ConditionalAction>();
    types.Add<CollisionHandler, GenericCollider, CoinCollider, PointsCollider, HealthCollider, StarCollider,
              WinLevelCollider, LoseLevelCollider>();
    // From here on most families repeat one component per kind of item, so a new kind needs an
    // entry in each family it should support. This family has five, the generic item included; the
    // prefab families below have four.
    types.Add<ShowLevelInfo, ShowWorldInfo, ShowPlayerInfo, ShowCharacterInfo, ShowGenericGameItemInfo>();
    types.Add<ShowLevelPrefab, ShowWorldPrefab, ShowPlayerPrefab, ShowCharacterPrefab>();
    types.Add<InstantiateLevelPrefab, InstantiateWorldPrefab, InstantiatePlayerPrefab, InstantiateCharacterPrefab>();
    // Four kinds for images and four for sprite renderers, plus a second image variant that exists
    // for levels alone: nine entries.
    types.Add<SetImageToLevelSprite, SetImageToLevelSpriteX, SetImageToWorldSprite, SetImageToPlayerSprite,
              SetImageToCharacterSprite, SetSpriteRendererToLevelSprite, SetSpriteRendererToWorldSprite,
              SetSpriteRendererToPlayerSprite, SetSpriteRendererToCharacterSprite>();
    // Position, rotation and scale for each of level, world, player and character: 3 x 4 = 12
    // entries.
    types.Add<SetPositionFromLevelVariable, SetPositionFromWorldVariable, SetPositionFromPlayerVariable,
              SetPositionFromCharacterVariable, SetRotationFromLevelVariable, SetRotationFromWorldVariable,
              SetRotationFromPlayerVariable, SetRotationFromCharacterVariable, SetScaleFromLevelVariable,
              SetScaleFromWorldVariable, SetScaleFromPlayerVariable, SetScaleFromCharacterVariable>();
    types.Add<SetGradientBackgroundFromLevelVariable, SetGradientBackgroundFromWorldVariable,
              SetGradientBackgroundFromPlayerVariable, SetGradientBackgroundFromCharacterVariable>();
    types.Add<EnableOnChapterSelected, EnableOnChapterUnlocked>();
    types.Add<ShowCounter, ShowLevelCounter, ShowWorldCounter, ShowPlayerCounter, ShowCharacterCounter,
              SetImageColorFromCounter, SetTextColorFromCounter, SetSpriteRendererColorFromCounter,
              SetImageFillFromCounter, SetCounter, ChangeCounterOverTime>();
    types.Add<ShowHealthImage, DecreaseLivesWhenHealthIsZero, OnLifeLostEnableGameobject, EnableBasedUponNumberOfLives,
              CreateLivesIcons, SetLives, SetHealth, EnableBasedUponNumberOfStarsWon, CreateStarIcons,
              StarsWonHandlerCoins, StarsWonHandlerScore>();
    // Coins, score and high score each have a level version. Lives have none: they are a counter
    // of the player, as GameManager::DefaultLives reads them.
    types.Add<ShowCoins, ShowScore, ShowHighScore, ShowLives, ShowLevelCoins, ShowLevelScore, ShowLevelHighScore>();
    types.Add<LevelButton, WorldButton, PlayerButton, CharacterButton, GenericGameItemButton>();
    // Players have a button in the list above but no entry here or in the next list. GameManager
    // likewise holds an unlock mode and a coin price for worlds, levels and characters, and none
    // for players.
    types.Add<UnlockLevelButton, UnlockWorldButton, UnlockCharacterButton, UnlockGenericGameItemButton>();
    types.Add<CreateLevelButtons, CreateWorldButtons, CreateCharacterButtons, CreateGenericGameItemButtons>();
}

}  // namespace kerbside
