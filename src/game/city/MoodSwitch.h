#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Shows its object's children only in the town's moods that it lists: "day", "night" or "rain". The mood is "night"
/// while an object named "Night" is loaded, "rain" while one named "Rain" is, and "day" otherwise, so that loading the
/// scene "City_Night" or "City_Rain" on top of the town is all a lesson does to change the light. The day's sky and
/// sun stand under one, each district's lit windows under another.
class MoodSwitch : public Component {
public:
    static void Describe(Type<MoodSwitch>& type);

    /// "night", "rain" or "day", from what is loaded now.
    static std::string CurrentMood();

private:
    void OnStart() override;
    void OnFrame() override;
    void Apply();

    std::vector<std::string> moods;
    int framesToCheck = 0;
    int shown = -1;  ///< whether the children show now; -1 before the first look
};

}  // namespace kerbside
