#pragma once

#include <string>
#include <string_view>

namespace kerbside {

/// Names of car bundles and their dependencies come from outside (the remote catalogue, the host's bundle list) and
/// become file names in the data folder and parts of addresses. Only a plain name passes: letters, digits, '_' and
/// '-', not beginning with '-', at most 64 characters, and none of the names the game keeps its own files under.
bool IsPlainBundleName(std::string_view name);

/// Percent-encodes every byte outside the unreserved set of an address.
std::string EscapeForAddress(std::string_view name);

}  // namespace kerbside
