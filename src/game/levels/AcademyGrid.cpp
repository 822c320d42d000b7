#include "game/levels/AcademyGrid.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Toggle.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/levels/LevelDataManager.h"
#include "game/levels/LevelTiles.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view SnapFactorKey = "snapFactor";
constexpr int SnapHalvesAbove = 10;
constexpr float EdgeMargin = 24;  // canvas units between the view's left edge and a glided-to tile

const AcademyLevel* AcademyLevelAt(size_t index) {
    if (!GameManager::IsActive()) return nullptr;
    World* academy = GameManager::Instance->Worlds().GetItem(1);
    if (!academy) return nullptr;
    const auto& levels = academy->Levels().Items();
    return index < levels.size() ? dynamic_cast<const AcademyLevel*>(levels[index].get()) : nullptr;
}

}  // namespace

void GridScroller::Describe(Type<GridScroller>& type) {
    type.Field("_scrollingPanel", &GridScroller::_scrollingPanel)
        .Field("_arrayOfElements", &GridScroller::_arrayOfElements)
        .Field("Pagination", &GridScroller::Pagination)
        .Field("rowCount", &GridScroller::rowCount)
        .Method("OnCurrentScreenChange", &GridScroller::OnCurrentScreenChange);
}

float GridScroller::SnapFactor() { return Prefs::GetFloat(SnapFactorKey, 10); }

void GridScroller::SetSnapFactor(float factor) {
    Prefs::SetFloat(SnapFactorKey, factor);
    Prefs::Save();
}

void GridScroller::SetCurrentIndex(int index) {
    _currentIndex = index;
    centreWhenHidden = false;
    Log::Info("Grid index {}", index);
}

void GridScroller::OnCreate() {
    if (!instance) instance = this;
    scrollRect = Get<ScrollRect>();
    if (!_scrollingPanel && scrollRect) _scrollingPanel = scrollRect->Content();
}

void GridScroller::CollectTiles() {
    if (!_scrollingPanel) return;
    levelButtons = _scrollingPanel->Owner().GetAllInChildren<TazuLevelButton>(Search::IncludeInactive);
    // Only the tiles that exist: a grid may hold fewer lessons than the academy's full count.
    _arrayOfElements.clear();
    for (const Ref<TazuLevelButton>& tile : levelButtons) _arrayOfElements.push_back(&tile->Owner());
    elementLength = static_cast<int>(_arrayOfElements.size());
}

void GridScroller::OnStart() { Start(SetUp()); }

Task GridScroller::SetUp() {
    co_await EndOfFrame();
    co_await NextFrame();
    if (_arrayOfElements.empty()) CollectTiles();
    if (VeskGameConstants::gameMode() != GameMode::Academy || !LevelDataManager::instance) co_return;
    const int index = LevelDataManager::instance->GetLastUnlockedLevelRelative(GameMode::Academy) - 1;
    // Nothing unlocked leaves the grid where it is.
    if (LevelDataManager::instance->GetLastUnlockedLevel(GameMode::Academy) == 0 || index < 0 || index >= elementLength)
        co_return;
    SetCurrentIndex(index);
    SetSnapFactor(static_cast<float>(index > SnapHalvesAbove ? index / 2 : index));
    centreWhenHidden = true;
    canMove = true;
    ChangeBulletsInfo(GetScreenNumber(0));
}

void GridScroller::GlideToCurrent() {
    if (_currentIndex < 0 || _currentIndex >= elementLength || !_scrollingPanel) {
        canMove = false;
        return;
    }
    Ref<UiRect> element = _arrayOfElements[static_cast<size_t>(_currentIndex)]->Get<UiRect>();
    if (!element) return;
    // The glide aims by the stored scroll factor, which would leave the tile outside the view: half past the left
    // edge for the first few lessons, and far past the right edge once it is some dozens of lessons in. Where the
    // aim would hide it, the glide brings the frontier to the middle of the view, with the lessons won before it
    // beside it, and a grade's first lesson to the left edge; never before the first column.
    const float aimed = element->Size().x * SnapFactor() * 0.5f - element->AnchoredPosition().x;
    const float tileLeft = element->AnchoredPosition().x - element->Size().x * 0.5f;
    const float atLeftEdge = EdgeMargin - tileLeft;
    float target = std::max(aimed, atLeftEdge);
    if (const Ref<UiRect> view = scrollRect ? scrollRect->Viewport() : nullptr;
        view && target + tileLeft + element->Size().x > view->Size().x - EdgeMargin)
        target = centreWhenHidden ? (view->Size().x - element->Size().x) * 0.5f - tileLeft : atLeftEdge;
    target = std::min(0.f, target);
    Vec2 position = _scrollingPanel->AnchoredPosition();
    position.x = Lerp(position.x, target, Time::Delta() * Glide);
    _scrollingPanel->SetAnchoredPosition(position);
    if (std::abs(position.x - target) <= CloseEnough) StopGlide();
    // The content cannot go past its ends, so the glide also ends there.
    if (scrollRect && std::abs(_scrollingPanel->AnchoredPosition().x - position.x) > CloseEnough) StopGlide();
}

void GridScroller::StopGlide() {
    canMove = false;
    // The glide moves the content without a scroll speed, so the bullets are brought up here: to the grade of the
    // tile it went to, which may share its column with the last lesson of the grade before.
    const size_t index = static_cast<size_t>(_currentIndex);
    if (index >= levelButtons.size() || !levelButtons[index]) return;
    if (const auto* lesson = dynamic_cast<const AcademyLevel*>(levelButtons[index]->Item()))
        ChangeBulletsInfo(static_cast<int>(lesson->Difficulty));
}

void GridScroller::OnFrame() {
    if (_arrayOfElements.empty()) return;
    if (canMove) return GlideToCurrent();
    if (scrollRect && glm::length(scrollRect->Velocity()) >= 1) OnScrolling();
}

void GridScroller::OnScrolling() { ChangeBulletsInfo(GetScreenNumber(0)); }

void GridScroller::OnCurrentScreenChange(int currentScreen) {
    canMove = true;
    ChangeBulletsInfo(currentScreen);
}

bool GridScroller::InView(const Object& element) const {
    Ref<UiRect> rect = element.Get<UiRect>();
    Ref<UiRect> view = scrollRect ? scrollRect->Viewport() : nullptr;
    if (!rect || !view) return element.IsActive();
    const std::array<Vec2, 4> tile = rect->ScreenCorners(), frame = view->ScreenCorners();
    return tile[2].x > frame[0].x && tile[0].x < frame[2].x;
}

int GridScroller::GetScreenNumber(float) const {
    const World* world = GameManager::IsActive() ? GameManager::Instance->Worlds().Selected() : nullptr;
    if (!world || world->Number != 1) return 0;
    // The grade of the left-most tile in view.
    for (const Ref<TazuLevelButton>& tile : levelButtons) {
        if (!tile || !InView(tile->Owner())) continue;
        if (const auto* lesson = dynamic_cast<const AcademyLevel*>(tile->Item()))
            return static_cast<int>(lesson->Difficulty);
    }
    return 0;
}

int GridScroller::GetLevelIndex(int difficulty) {
    for (size_t index = 0;; ++index) {
        const AcademyLevel* lesson = AcademyLevelAt(index);
        if (!lesson) return 0;
        if (static_cast<int>(lesson->Difficulty) == difficulty) return static_cast<int>(index);
    }
}

void GridScroller::ChangeBulletsInfo(int targetScreen) {
    if (!Pagination) return;
    for (int i = 0; i < Pagination->ChildCount(); ++i)
        if (Ref<Toggle> toggle = Pagination->Child(i).Get<Toggle>()) toggle->SetIsOn(i == targetScreen);
}

void GridLayoutPagination::Describe(Type<GridLayoutPagination>& type) {
    type.Field("Difficulty", &GridLayoutPagination::Difficulty)
        .Field("hss", &GridLayoutPagination::hss)
        .Field("_buttonText", &GridLayoutPagination::_buttonText)
        .Method("ChangeTextColor", &GridLayoutPagination::ChangeTextColor);
}

void GridLayoutPagination::OnCreate() {
    if (_buttonText) _buttonText->SetText(DifficultyText(Difficulty));
}

void GridLayoutPagination::OnPointerClick(PointerData&) {
    if (!hss) return;
    hss->SetCurrentIndex(LevelIndex());
    hss->SetCanMove(true);
    hss->ChangeBulletsInfo(page());
}

void GridLayoutPagination::ChangeTextColor(bool isOn) {
    if (_buttonText) _buttonText->SetColor(isOn ? Color{0, 0, 0, 1} : Color{1, 1, 1, 1});
}

void AcademyLevelSelectBackButtonFunction::Describe(Type<AcademyLevelSelectBackButtonFunction>& type) {
    type.Field("SceneName", &AcademyLevelSelectBackButtonFunction::SceneName)
        .Method("GoBack", &AcademyLevelSelectBackButtonFunction::GoBack);
}

void AcademyLevelSelectBackButtonFunction::OnFrame() {
    if (Input::BackPressed()) GoBack();
}

void AcademyLevelSelectBackButtonFunction::GoBack() {
    if (VeskGameConstants::MainMenuState() == MENUSTATE::Shop_Menu) {
        VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
        Scenes::Unload("Shop_Menu");
        return;
    }
    if (!SceneName.empty())
        Scenes::Load(SceneName);
    else if (VeskGameConstants::PreviousScene() != "MainScene" && !VeskGameConstants::PreviousScene().empty())
        Scenes::Load(VeskGameConstants::PreviousScene());
}

}  // namespace kerbside
