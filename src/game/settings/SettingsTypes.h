#pragma once

namespace kerbside {

class TypeRegistry;

/// The settings screens, their widgets, the language pickers and the profile.
void RegisterSettingsTypes(TypeRegistry& types);

}  // namespace kerbside
