#pragma once

namespace kerbside {

class TypeRegistry;

/// The win screen, its coin timer and experience, and the end screen, for scene files.
void RegisterResultTypes(TypeRegistry& types);

}  // namespace kerbside
