#pragma once

namespace kerbside {

class TypeRegistry;

/// The game-item model's components, for scene files.
void RegisterGameStructureTypes(TypeRegistry& types);

}  // namespace kerbside
