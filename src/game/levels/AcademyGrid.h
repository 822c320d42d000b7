#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class ScrollRect;
class Text;
class UiRect;
class TazuLevelButton;

/// The level grid's scroller: at start it glides to the player's frontier lesson, and as the player scrolls, the
/// bullets show the grade of the left-most lesson in view. A bullet's tap glides to its grade's first lesson.
class GridScroller : public Component {
public:
    static void Describe(Type<GridScroller>& type);

    static inline Ref<GridScroller> instance;

    int currentIndex() const { return _currentIndex; }
    void SetCurrentIndex(int index);
    bool CanMove() const { return canMove; }
    void SetCanMove(bool move) { canMove = move; }
    void OnScrolling();
    void OnCurrentScreenChange(int currentScreen);
    /// The position of the grade's first academy lesson, or 0.
    static int GetLevelIndex(int difficulty);
    void ChangeBulletsInfo(int targetScreen);
    int GetScreenNumber(float) const;

    /// The scroll factor, kept between runs.
    static float SnapFactor();
    static void SetSnapFactor(float factor);

    Ref<UiRect> _scrollingPanel;
    std::vector<Ref<Object>> _arrayOfElements;
    Ref<Object> Pagination;
    int rowCount = 2;
    int elementLength = 0;

private:
    static constexpr float Glide = 5.5f;         // share of the distance closed per second
    static constexpr float CloseEnough = 0.05f;  // canvas units

    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    /// Waits for the tile creator, which places the later tiles at the end of the first frame.
    Task SetUp();
    void CollectTiles();
    void GlideToCurrent();
    void StopGlide();
    bool InView(const Object& element) const;

    int _currentIndex = 0;
    bool canMove = false;
    /// Whether a glide that would hide its tile centres it (the frontier at set-up) or takes it to the left edge.
    bool centreWhenHidden = false;
    Ref<ScrollRect> scrollRect;
    std::vector<Ref<TazuLevelButton>> levelButtons;
};

/// One bullet under the grid, one per grade.
class GridLayoutPagination : public Component, public PointerClickHandler {
public:
    static void Describe(Type<GridLayoutPagination>& type);

    int page() const { return static_cast<int>(Difficulty); }
    int LevelIndex() const { return GridScroller::GetLevelIndex(page()); }
    void OnPointerClick(PointerData& pointer) override;
    void ChangeTextColor(bool isOn);

    ACADEMYDIFFICULTY Difficulty = ACADEMYDIFFICULTY::NOVICE;
    Ref<GridScroller> hss;
    Ref<Text> _buttonText;

private:
    void OnCreate() override;
};

/// Marks the academy menu; it does nothing by itself.
class AcademySelect : public Component {};

/// The back key on the level grid.
class AcademyLevelSelectBackButtonFunction : public Component {
public:
    static void Describe(Type<AcademyLevelSelectBackButtonFunction>& type);

    void GoBack();

    std::string SceneName;

private:
    void OnFrame() override;
};

}  // namespace kerbside
