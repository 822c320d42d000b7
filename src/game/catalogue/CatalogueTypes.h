#pragma once

namespace kerbside {

class TypeRegistry;

/// The car catalogue, its presets and holders, and the car downloads, for scene files.
void RegisterCatalogueTypes(TypeRegistry& types);

}  // namespace kerbside
