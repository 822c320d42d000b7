/*
 * Hands the component classes of the lesson and chapter screens, along with the level data
 * loaders, to the type registry it is given.
 */
#include "game/levels/LevelTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/AcademyGrid.h"
#include "game/levels/AcademyLevel.h"
#include "game/levels/ChapterReward.h"
#include "game/levels/ChapterUnlocks.h"
#include "game/levels/LevelDataManager.h"
#include "game/levels/LevelTiles.h"
#include "game/levels/LoadDynamicData.h"

namespace kerbside {

void RegisterLevelTypes(TypeRegistry& types) {
    // A new component takes two edits: its header above and its name in this template list.
    types.Add<AcademySelect, AcademyLevel, TazuChapter, LoadDynamicData, LevelDataManager, TazuLevelButton,
              AcademyDifficultyButton, GridScroller, GridLayoutPagination, AcademyLevelSelectBackButtonFunction,
              NotEnoughCoinsIAP, ShowUnlockChapterPopUp, ShowChapterRewardPopup>();
}

}  // namespace kerbside
