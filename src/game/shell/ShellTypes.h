#pragma once

namespace kerbside {

class TypeRegistry;

/// The start-up, menu and loading screens' components, for scene files.
void RegisterShellTypes(TypeRegistry& types);

}  // namespace kerbside
