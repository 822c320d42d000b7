#pragma once

namespace kerbside {

class TypeRegistry;

/// The player car's components, its camera rig and its characters.
void RegisterVehicleTypes(TypeRegistry& types);

}  // namespace kerbside
