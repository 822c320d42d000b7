/*
 * Sets the academy mode, the selected world and level, and the lesson scene, and only then starts
 * loading, so the selection is in place before the scenes open.
 */
#include "game/play/LessonOpener.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void LessonOpener::Describe(Type<LessonOpener>& type) {
    type.Field("level", &LessonOpener::level).Field("scenes", &LessonOpener::scenes);
}

void LessonOpener::OnStart() {
    VeskGameConstants::gameMode.Set(GameMode::Academy);
    if (GameManager::IsActive()) {
        GameManager& game = *GameManager::Instance;
        game.Worlds().SetSelected(1);
        game.Levels().SetSelected(level);
    }
    // The second entry is the lesson; a shorter list leaves the earlier value standing.
    if (scenes.size() > 1) VeskGameConstants::LevelSceneToLoad = scenes[1];
    LoadingMultipleScenes::LoadScenes(scenes);
}

}  // namespace kerbside
