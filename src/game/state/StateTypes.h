#pragma once

namespace kerbside {

class TypeRegistry;

/// The settings store, the wallet and the day counter, for scene files.
void RegisterStateTypes(TypeRegistry& types);

}  // namespace kerbside
