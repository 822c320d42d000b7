#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// Under --dev, F8 opens the list of the older and dormant screens ("OlderScreens"), which the player's road never
/// reaches; each of its buttons opens one of them.
class OlderScreens : public Component {
public:
    static void Describe(Type<OlderScreens>& type);
    static constexpr std::string_view ListScene = "OlderScreens";

    void Open(std::string scene);
    /// For a screen that closes itself by unloading, as the older shop does.
    void OpenOnTop(std::string scene);
    /// The calendar as the free gift would open it.
    void OpenCalendar();
    void Back();

    /// Only the one in the first scene listens for the key.
    bool listensForKey = false;
    /// A screen to open at once, for the templates that tests show to reach one.
    std::string openOnStart;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
