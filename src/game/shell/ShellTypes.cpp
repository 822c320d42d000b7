#include "game/shell/ShellTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside {

void RegisterShellTypes(TypeRegistry& types) { types.Add<LoadingVisualiser>(); }

}  // namespace kerbside
