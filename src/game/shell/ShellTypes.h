#pragma once

namespace kerbside {

class TypeRegistry;

/// The loading screen and the audio manager, for scene files.
void RegisterShellTypes(TypeRegistry& types);

}  // namespace kerbside
