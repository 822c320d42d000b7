#pragma once

namespace kerbside {

class TypeRegistry;

void RegisterShellTypes(TypeRegistry& types);

}  // namespace kerbside
