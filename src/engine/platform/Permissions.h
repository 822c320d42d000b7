#pragma once

#include <functional>
#include <string_view>

namespace kerbside {

/// The system's run-time permissions, such as coarse location, by their system names. A desktop asks the player for
/// none of them, so each is granted, and a request is answered at once.
namespace Permissions {

inline bool IsGranted(std::string_view /*permission*/) { return true; }
/// Whether the game should explain before it asks; never, as nothing is asked.
inline bool ShouldExplain(std::string_view /*permission*/) { return false; }
inline void Request(std::string_view permission, const std::function<void(bool granted)>& answered) {
    if (answered) answered(IsGranted(permission));
}

}  // namespace Permissions
}  // namespace kerbside
