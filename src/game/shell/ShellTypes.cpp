#include "game/shell/ShellTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside {

void RegisterShellTypes(TypeRegistry& types) { types.Add<AudioManager, LoadingVisualiser>(); }

}  // namespace kerbside
