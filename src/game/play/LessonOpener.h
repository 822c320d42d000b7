#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// A test aid: selects academy lesson `level` and opens its scenes through the loading screen, as a level tile would.
class LessonOpener : public Component {
public:
    static void Describe(Type<LessonOpener>& type);

    int level = 1;
    std::vector<std::string> scenes;  // the town first, then the lesson

private:
    void OnStart() override;
};

}  // namespace kerbside
