#pragma once

#include "engine/core/Math.h"
#include "game/framework/ui/OnButtonClick.h"

namespace kerbside {

class GridLayout;
class UiRect;

/// The menus' achievements button: the achievement list online, the no-internet popup offline.
class OnButtonClickGameCenter : public OnButtonClick {
public:
    void OnClick() override;
};

/// On the settings screen: labels the button "Achievements", frees the grid and moves the more-games button.
class GameCenterAcheivementsSwap : public Component {
public:
    static void Describe(Type<GameCenterAcheivementsSwap>& type);

    Ref<Object> gameCenterText, achievementsText;
    Ref<GridLayout> settingsGridLayout;
    Ref<UiRect> playMoreGamesButton;
    Vec2 playMoreGamesButtonPos;  ///< canvas units

private:
    void OnStart() override;
};

}  // namespace kerbside
