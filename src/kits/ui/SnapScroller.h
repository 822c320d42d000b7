#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class ScrollRect;
class UiRect;

/// Makes a scroll view a strip of items that comes to rest with one item centred: once the player lets go and the
/// strip has slowed below `snapSpeed`, it glides the nearest item to the centre (of `center`, or of the viewport) and
/// raises `onSnapped` with its index. The items are the active children of the scroll view's content, in order. The
/// strip moves along the scroll view's one axis, and past its ends it comes back to the first or last item.
class SnapScroller : public Component {
public:
    static void Describe(Type<SnapScroller>& type);

    /// The item that the strip last came to rest on; -1 before it has.
    int Selected() const { return selected; }
    /// The item nearest the centre now.
    int Nearest() const { return nearest; }
    int ItemCount() const;
    /// Glides to that item, wrapping round past either end.
    void ScrollTo(int index);
    void Next() { ScrollTo((requested >= 0 ? requested : nearest) + 1); }
    void Previous() { ScrollTo((requested >= 0 ? requested : nearest) - 1); }
    /// Puts that item at the centre at once.
    void SnapTo(int index);
    Event<int>& OnSnapped() { return onSnapped; }

protected:
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;
    /// After each frame's measure: signed canvas units from each item's centre to the strip's centre.
    virtual void Measured(const std::vector<Ref<UiRect>>& /*items*/, const std::vector<float>& /*offsets*/) {}
    virtual void Snapped(const UiRect& /*item*/) {}

    int Axis() const;

private:
    std::vector<Ref<UiRect>> Items() const;
    std::vector<float> Offsets(const std::vector<Ref<UiRect>>& items) const;
    void Move(float canvasUnits);
    void Settle(int index);

    Ref<UiRect> center;
    int startAt = -1;       ///< the item centred at start; -1 leaves the strip where it is
    float glideRate = 8;    ///< share of the way covered per second
    float snapSpeed = 200;  ///< canvas units per second
    Event<int> onSnapped;

    Ref<ScrollRect> scroll;
    int nearest = 0;
    int requested = -1;
    int selected = -1;
};

/// A SnapScroller whose items grow as they near the centre, up to `magnification` there, and of which only the
/// centred one takes taps (through a CanvasGroup on each item) when `centerInteractable`. An item that comes to rest
/// at the centre has its Toggle, if any, switched on.
class MagnifyScroller : public SnapScroller {
public:
    static void Describe(Type<MagnifyScroller>& type);

private:
    void Measured(const std::vector<Ref<UiRect>>& items, const std::vector<float>& offsets) override;
    void Snapped(const UiRect& item) override;

    float magnification = 1.25f;
    float reach = 0;  ///< canvas units from the centre at which growth starts; 0 takes an item's length
    bool centerInteractable = true;
};

}  // namespace kerbside
