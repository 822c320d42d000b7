#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/shell/BackKey.h"

namespace kerbside {

class RewardInterface;

class Button;
class Graphic;

/// A button anywhere that opens the free-gift screen: in the menu it chooses the bar's gift state, elsewhere it loads
/// the screen on top. `SourceForGA` says where from, for the gift multiplier and analytics.
class RewardButton : public Component {
public:
    static void Describe(Type<RewardButton>& type);
    void OpenRewardScreen();

    std::string SourceForGA = "home";

private:
    void OnCreate() override;

    Ref<Button> _button;
};

/// Names, on a free-gift button, where the button stands; it does nothing itself.
class FreeGiftButtonFireEvents : public Component {
public:
    static void Describe(Type<FreeGiftButtonFireEvents>& type);

    std::string source;
};

/// Lights a free-gift button's marker while a gift waits, checking twice a second.
class FreeGiftBlip : public Component {
public:
    static void Describe(Type<FreeGiftBlip>& type);
    void UpdateBlip();

    Ref<Graphic> blip;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Hide();
};

/// A "new" badge that fades once its button has been tapped `tapCount` times; new players never see it.
class NewIconBlip : public Component {
public:
    static void Describe(Type<NewIconBlip>& type);
    void UpdateBlip();

    std::string Key;
    int tapCount = 1;
    int tapcounter = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void Show();
};

/// Back on the free-gift screen when it is not a menu state (over the end screens): closes a no-internet popup, then
/// the scene on top, then the won panel or the screen itself, else leaves for the screen it names.
class RewardBackButtonFunction : public BackButtonFunction {
public:
    static void Describe(Type<RewardBackButtonFunction>& type);
    void GoBack() override;

private:
    static void LeaveScreen(RewardInterface& screen);
    void LeaveScene();
};

}  // namespace kerbside
