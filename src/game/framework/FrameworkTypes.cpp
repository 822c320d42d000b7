#include "game/framework/FrameworkTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/framework/localisation/LocalisationComponents.h"
#include "game/framework/loop/CoreUpdateManager.h"

namespace kerbside {

void RegisterFrameworkTypes(TypeRegistry& types) {
    types.Add<CoreUpdateManager>();
    types.Add<LocaliseText>();
    types.Add<LocaliseImage>();
    types.Add<OnButtonClickSetLanguage>();
    types.Add<EnableIfLanguage>();
    types.Add<EnableIfMultipleLanguages>();
}

}  // namespace kerbside
