#include "game/levels/LevelTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/levels/AcademyLevel.h"
#include "game/levels/LevelDataManager.h"
#include "game/levels/LoadDynamicData.h"

namespace kerbside {

void RegisterLevelTypes(TypeRegistry& types) {
    types.Add<AcademyLevel, TazuChapter, LoadDynamicData, LevelDataManager>();
}

}  // namespace kerbside
