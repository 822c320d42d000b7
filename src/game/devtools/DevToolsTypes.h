#pragma once

namespace kerbside {

class TypeRegistry;

/// The test scenes' harnesses and cheats.
void RegisterDevToolsTypes(TypeRegistry& types);

}  // namespace kerbside
