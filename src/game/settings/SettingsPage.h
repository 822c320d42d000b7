#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// A settings page loaded on top of the menu's settings state ("Controls", "Sounds", "Language", "HowToPlay",
/// "Profile"): one page at a time, closed by its back button or the back key. Loaded alone, going back opens the menu.
class SettingsPage : public Component {
public:
    static void Describe(Type<SettingsPage>& type);

    /// Opens a page, closing the one open before.
    void Open(const std::string& page);
    /// Leaves the menu for a scene of its own, such as a test scene.
    void OpenAlone(const std::string& scene);
    /// Opens the game's page in the store, to rate it.
    void RateGame();
    /// Closes the page that holds this component.
    void Close();

    /// The scene this component belongs to, when it is a page; empty on the hub that opens pages.
    std::string page;
    /// Hidden when the installation names no store page to rate the game on.
    Ref<Object> rateButton;

private:
    void OnStart() override;
    void OnFrame() override;

    static inline std::string openPage;
};

}  // namespace kerbside
