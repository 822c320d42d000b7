#include "game/play/MainParker.h"

#include "engine/scene/Type.h"

namespace kerbside {

void MainParker::Describe(Type<MainParker>&) {}

}  // namespace kerbside
