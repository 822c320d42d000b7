#pragma once

namespace kerbside {

class TypeRegistry;

/// The garage's components: the hub, its HUD, strip, stand and cameras, and the customisation of cars.
void RegisterGarageTypes(TypeRegistry& types);

}  // namespace kerbside
