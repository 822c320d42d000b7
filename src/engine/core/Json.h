#pragma once

#include "engine/core/Node.h"

namespace kerbside::Json {

/// Safe on outside input. A failure gives the line and column.
Result<Node> Parse(std::string_view text);

/// On one line, or indented when `pretty`.
std::string Write(const Node& node, bool pretty = false);

}  // namespace kerbside::Json
