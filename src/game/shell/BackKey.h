#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kerbside {

class Button;
class SegmentedControl;

/// The back key's hub: the key and every on-screen back button raise `BackButtonPressed`, which the enabled back
/// handlers of the loaded screens hear. It also keeps the scene history that those handlers decide by. One
/// persistent instance.
class VeskBackButtonHelper : public Component {
public:
    static inline Ref<VeskBackButtonHelper> instance;
    static inline Event<> BackButtonPressed;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    static void SceneLoaded(const std::string& name, LoadMode mode);

    ListenerId sceneListener = ListenerId::None;
};

/// An on-screen back button: it takes the key's road.
class BackButton : public Component {
public:
    static void Describe(Type<BackButton>& type);
    static inline Ref<BackButton> instance;

    Ref<Button> button;

private:
    void OnCreate() override;
};

/// What back means on one screen: it closes what is open on top, then leaves for `SceneName` or the scene before.
/// Listens while enabled.
class BackButtonFunction : public Component {
public:
    static void Describe(Type<BackButtonFunction>& type);
    static inline Ref<BackButtonFunction> instance;

    virtual void GoBack();
    static bool isThisSceneLoaded(std::string_view name) { return Scenes::IsLoaded(name); }

    /// Objects that count as popups, the first to close first.
    std::vector<Ref<Object>> PopupsToDisable;
    /// Where back leads, when set.
    std::string SceneName;

protected:
    /// Destroys a no-internet popup when one is open.
    static bool CloseNoInternetPopup();
    bool CloseFirstPopup();
    static bool UnloadTopScene();
    /// The menu state of the current game mode.
    static void StoreModeMenuState();

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    ListenerId listener = ListenerId::None;
};

/// Back on the menu: closes what is open, returns the bar to the academy from the shop or more games, else goes
/// back to the title.
class MenuBackButtonFunction : public BackButtonFunction {
public:
    static void Describe(Type<MenuBackButtonFunction>& type);
    void GoBack() override;

    Ref<SegmentedControl> MenuButtons;
};

/// Back on the settings and profile screens.
class SettingsBackButtonFunction : public BackButtonFunction {
public:
    static void Describe(Type<SettingsBackButtonFunction>& type);
    void GoBack() override;

protected:
    /// The earlier scenes from which back returns to the academy menu.
    virtual bool LeadsToMenu(const std::string& previous) const;
};

/// Back on the more-games screen.
class AlsoPlayBackButtonFunction : public SettingsBackButtonFunction {
public:
    static void Describe(Type<AlsoPlayBackButtonFunction>& type);

protected:
    bool LeadsToMenu(const std::string& previous) const override;
};

}  // namespace kerbside
