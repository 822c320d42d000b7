#pragma once

namespace kerbside {

class TypeRegistry;

/// The start-up, level loading, menus, back key, audio, device set-up and small widgets, for scene files.
void RegisterShellTypes(TypeRegistry& types);

}  // namespace kerbside
