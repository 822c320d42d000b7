#include "kits/Kits.h"

namespace kerbside {

void InstallKits([[maybe_unused]] Engine& engine) {}

}  // namespace kerbside
