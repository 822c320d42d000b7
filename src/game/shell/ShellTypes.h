#pragma once

namespace kerbside {

class TypeRegistry;

/// The loading screen, for scene files.
void RegisterShellTypes(TypeRegistry& types);

}  // namespace kerbside
