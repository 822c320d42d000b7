#pragma once

namespace kerbside {

class TypeRegistry;

/// The race mode's components and assets: the opponent, the race modes and matchmaking, and the race screens.
void RegisterRaceTypes(TypeRegistry& types);

}  // namespace kerbside
