#include "game/gamestructure/GameStructureTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/buttons/CreateGameItemButtons.h"
#include "game/gamestructure/components/EnableBasedUponGameUnlocked.h"
#include "game/gamestructure/components/ItemKinds.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/objects/ObjectComponents.h"
#include "game/gamestructure/objects/RunOnce.h"

namespace kerbside {

void RegisterGameStructureTypes(TypeRegistry& types) {
    types.Add<GameManager, LevelManager>().Add<GameItem, Level, World, Player, Character, GenericGameItem>();
    types.Add<LevelGameItemContext, WorldGameItemContext, PlayerGameItemContext, CharacterGameItemContext,
              GenericGameItemManager, EnableBasedUponGameUnlocked>();
    types.Add<EnableBasedUponFlag, EnableGameObjectOnce, EnableComponentOnce, AutoDestructWhenNoChildren,
              GenericCallbackFunctions>();
    types.Add<LevelButton, WorldButton, PlayerButton, CharacterButton, GenericGameItemButton>();
    types.Add<CreateLevelButtons, CreateWorldButtons, CreateCharacterButtons, CreateGenericGameItemButtons>();
}

}  // namespace kerbside
