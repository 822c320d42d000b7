#pragma once

namespace kerbside {

class TypeRegistry;

/// The level hub, the HUD, parking spots and the other in-level components, for scene files.
void RegisterPlayTypes(TypeRegistry& types);

}  // namespace kerbside
