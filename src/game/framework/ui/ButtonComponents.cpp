/*
 * Gives buttons their actions on click, namely quitting, changing scene and opening an address,
 * and sizes a grid's cells to its box. The click classes override one handler and read their
 * settings from described fields, while the grid sizing runs once at start.
 */
#include "game/framework/ui/ButtonComponents.h"

#include <cmath>

#include "engine/platform/Links.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

void OnButtonClickExit::OnClick() { Engine::Current().RequestQuit(); }

void OnButtonClickLoadScene::Describe(Type<OnButtonClickLoadScene>& type) {
    type.Extends<OnButtonClick>().Field("SceneName", &OnButtonClickLoadScene::SceneName);
}

void OnButtonClickLoadScene::OnClick() {
    // A click while the scene is already loaded does nothing, so it does not restart that scene.
    if (!Scenes::IsLoaded(SceneName)) GameManager::LoadSceneWithTransitions(SceneName);
}

void OnButtonClickLoadUrl::Describe(Type<OnButtonClickLoadUrl>& type) {
    type.Extends<OnButtonClick>()
        .Field("AndroidUrl", &OnButtonClickLoadUrl::AndroidUrl)
        .Field("DesktopUrl", &OnButtonClickLoadUrl::DesktopUrl)
        .Field("IOsUrl", &OnButtonClickLoadUrl::IOsUrl);
}

void OnButtonClickLoadUrl::OnClick() { Links::Open(AndroidUrl); }

void GridlayoutSizeWidthToFill::OnStart() {
    const Ref<GridLayout> grid = Get<GridLayout>();
    const Ref<UiRect> box = Get<UiRect>();
    // The column count is a divisor below, so a grid without a fixed count is left as it is.
    if (!grid || !box || grid->ConstraintCount() < 1) return;
    const int columns = grid->ConstraintCount();
    // Takes one gap more than there are columns, which leaves room at both sides. A width of 400
    // with gaps of 10 and 3 columns leaves 360, so cells are 120 wide; the division drops any
    // remainder.
    const int free = static_cast<int>(box->Size().x - grid->Spacing().x * static_cast<float>(columns + 1));
    grid->SetCellSize({static_cast<float>(free / columns), grid->CellSize().y});
}

}  // namespace kerbside
