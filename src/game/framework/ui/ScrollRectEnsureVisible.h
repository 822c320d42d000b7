#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class ScrollRect;
class UiRect;

/// Scrolls the list on its object so that an item sits in the middle of the view, at once or over `Time` seconds.
class ScrollRectEnsureVisible : public Component {
public:
    static void Describe(Type<ScrollRectEnsureVisible>& type);

    float Time = 0.15f;  ///< seconds of real time; 0 jumps
    Ref<UiRect> Viewport;

    void CenterOnItem(const UiRect& target);
    void ScrollToPosition(Vec2 position, float seconds);
    /// 0 to 1 on each axis, from the bottom left.
    Vec2 GetScrollPosition() const;

private:
    void OnCreate() override;
    Task Glide(Vec2 from, Vec2 to, float seconds);

    Ref<ScrollRect> scrollRect;
};

}  // namespace kerbside
