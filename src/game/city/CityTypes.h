#pragma once

namespace kerbside {

class TypeRegistry;

/// The town's components, for scene files.
void RegisterCityTypes(TypeRegistry& types);

}  // namespace kerbside
