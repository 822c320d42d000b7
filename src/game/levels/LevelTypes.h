#pragma once

namespace kerbside {

class TypeRegistry;

/// Lessons, chapters and their loaders, for scene files.
void RegisterLevelTypes(TypeRegistry& types);

}  // namespace kerbside
