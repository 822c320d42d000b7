#pragma once

#include "engine/core/Node.h"

namespace kerbside {

/// Quoted scalars are text; plain ones are numbers or flags where they look like one. A failure names the line.
Result<Node> ParseYaml(std::string_view text);

}  // namespace kerbside
