#pragma once

namespace kerbside {

class TypeRegistry;

/// The rule zones, road signals and road events, for scene files.
void RegisterRuleTypes(TypeRegistry& types);

}  // namespace kerbside
