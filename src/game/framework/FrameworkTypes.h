#pragma once

namespace kerbside {

class TypeRegistry;

/// The framework's components, for scene files.
void RegisterFrameworkTypes(TypeRegistry& types);

}  // namespace kerbside
