#pragma once

namespace kerbside {

class TypeRegistry;

/// The outside services' components, for scene files.
void RegisterServiceTypes(TypeRegistry& types);

}  // namespace kerbside
