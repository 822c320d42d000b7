// The bake lists every bundle with the digest the game checks it by, so it takes the game's own digest code.
#include "engine/platform/Sha256.cpp"

#include "bake/CarCatalogue.h"

namespace kerbside {

std::string DigestOf(std::string_view bytes) { return Sha256::Of(bytes); }

}  // namespace kerbside
