#pragma once

#include <string>
#include <string_view>

#include <fmt/format.h>

#include "bake/Yaml.h"
#include "bake/lessons/Lessons.h"

namespace kerbside::lessons {

inline Node Parse(std::string_view yaml) {
    Result<Node> node = ParseYaml(yaml);
    if (!node) throw ContentError(node.Error());
    return *node;
}

/// The text of a course file with the shipped coins and grades, and its own data version, signs and counted-out
/// events.
inline std::string TestCourse(int version, std::string_view signs, std::string_view events) {
    return fmt::format(R"(
version: {}
coins: {{star1: [40, 2], star2: 1.6, star3: [90, 4], bonus: [1, 0.0033333]}}
grades:
  - {{grade: NOVICE, gift: 1.0, keys: 1}}
  - {{grade: SKILLED, gift: 1.1, keys: 2}}
  - {{grade: SEASONED, gift: 1.2, keys: 3}}
  - {{grade: PROFICIENT, gift: 1.3, keys: 4}}
  - {{grade: ADVANCED, gift: 1.4, keys: 5}}
  - {{grade: EXPERT, gift: 1.5, keys: 6}}
signs: {}
events: {}
)",
                       version, signs, events);
}

}  // namespace kerbside::lessons
