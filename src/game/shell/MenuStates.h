#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/ui/OnButtonClick.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Button;
class SegmentedControl;

/// The menu's bottom bar. Each segment is a menu state, a scene of the state's name kept on top of "Menu", one at a
/// time; choosing one also switches the game mode and the current world. One per "Menu" scene.
class MenuBottomToggle : public Component {
public:
    static void Describe(Type<MenuBottomToggle>& type);

    static inline Ref<MenuBottomToggle> instance;
    /// The state scene believed to be on top of "Menu"; it outlives a reload of "Menu".
    static inline std::string currentLoadedMenuScene;
    static inline int prevMenuState = 0;

    /// Switches to a state by its value; -1 is the stored state.
    void LoadMenu(int menu);
    void UpdateLevelData();
    static bool isSceneLoaded(std::string_view name);

    Ref<SegmentedControl> MenuButtons;

private:
    void OnCreate() override;
    static void SelectWorldOfMode();
};

/// A button that reopens the menu in a given state.
class OpenMenuState : public Component {
public:
    static void Describe(Type<OpenMenuState>& type);
    void LoadMenuState();

    MENUSTATE menu = MENUSTATE::Academy_Menu;
    Ref<Button> button;

private:
    void OnCreate() override;
};

/// Opens the more-games state of the menu.
class OnButtonClickMoreGames : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickMoreGames>& type);
    void OnClick() override;
};

/// Adds a scene on top of the current one, unless it is loaded already.
class OnButtonClickLoadSceneAdditive : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickLoadSceneAdditive>& type);
    void OnClick() override;

    std::string SceneName;
};

/// Opens the privacy policy, or says that the internet is needed.
class OnButtonClickPrivacyPolicy : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickPrivacyPolicy>& type);
    void OnClick() override;
};

}  // namespace kerbside
