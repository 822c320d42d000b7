#pragma once

#include <string>

#include "game/framework/ui/OnButtonClick.h"

namespace kerbside {

/// A button that quits the game.
class OnButtonClickExit : public OnButtonClick {
public:
    void OnClick() override;
};

/// A button that goes to a scene, unless it is already loaded.
class OnButtonClickLoadScene : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickLoadScene>& type);
    std::string SceneName;
    void OnClick() override;
};

/// A button that opens a web or store address. Only `AndroidUrl` is opened, on every platform.
class OnButtonClickLoadUrl : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickLoadUrl>& type);
    std::string AndroidUrl, DesktopUrl, IOsUrl;
    void OnClick() override;
};

/// Widens the cells of the grid on its object so that its columns fill its width.
class GridlayoutSizeWidthToFill : public Component {
private:
    void OnStart() override;
};

}  // namespace kerbside
