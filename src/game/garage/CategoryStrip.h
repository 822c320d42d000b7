#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class ScrollRect;
class Text;
class Toggle;
class UiRect;

/// The garage's category strip: the twelve categories as toggles on a scroll view that loops, under a centre marker.
/// The item nearest the centre grows a little and takes taps; once the strip has settled there within `snapDistance`
/// it switches that item's toggle on, which selects the category in the garage. Let go anywhere, the strip glides the
/// nearest item to the centre; asked to scroll (its arrows, or the garage's arrows past a category's first or last
/// car) it glides to the item asked for, round the loop from the last to the first.
class UIMagnifyScroller : public Component {
public:
    static void Describe(Type<UIMagnifyScroller>& type);

    static inline Ref<UIMagnifyScroller> _inst;

    /// The strip's item for the category, made the selected toggle; 0, with no toggle changed, when it has none.
    int GetCategoryNumberForGarage(VehicleCategory cat);
    void ScrollNext();
    void ScrollPrev();
    void ScrollToElement(int element);
    /// Puts the strip at once at the first item's length times `element`, plus one.
    void SnapToElement(int element);
    /// Glides the panel towards `position` along the axis; a requested scroll ends once within the centre tolerance.
    void ScrollingElements(float position);
    /// Every item's toggle back on call and off, then `toggle`'s on and closed to taps.
    void DisableToggle(const Ref<Object>& toggle);
    /// The item nearest the centre, counted from 1.
    int GetResults() const { return result; }
    bool IsButtonScroll() const { return isButtonScroll; }
    void SetIsButtonScroll(bool value) { isButtonScroll = value; }
    // Kept for the scene's toggles and the garage's category setter; the selection needs nothing more of them.
    void ResetToggles() {}
    void TogglePressed(const Ref<Object>& /*toggle*/) {}

    int currentElementNum = 0;  ///< the item the strip is to centre

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    void TakeElements();
    void StandOnCurrent();
    int Wrapped(int element) const;
    int Axis() const { return isVertical ? 1 : 0; }
    void Measure();
    void Grow(size_t i);
    void Settle(size_t i);
    int ElementToCentre();
    Ref<Toggle> ToggleOf(size_t i) const;

    Ref<UiRect> _scrollingPanel;
    std::vector<Ref<Object>> _arrayOfElements;
    Ref<UiRect> _center;
    bool isVertical = false;
    std::vector<float> distReposition;  ///< canvas units from the centre to each item, signed
    std::vector<float> distance;        ///< and unsigned
    int elementLength = 0;
    int minElementsNum = 0;  ///< the item nearest the centre
    int result = 0;
    bool isButtonScroll = false;
    bool Magnify = true;
    bool centerInteractable = true;
    bool OnlyOnClick = false;
    float snapDistance = 0;           ///< canvas units from the centre within which a settled item is selected
    float scrollSpeedThreshold = 15;  ///< canvas units a second below which the strip counts as settled
    float ScrollSpeed = 5.5f;         ///< share of the way covered per second
    float snapFactor = 0;             ///< shifts the resting place by a share of the item's length
    float _centerFactor = 3;          ///< a requested scroll ends within the first item's length over this
    Ref<ScrollRect> scrollRect;
};

/// One category of the strip: its toggle selects the category in the garage, and its label takes the category's name.
class CategoryButton : public Component {
public:
    static void Describe(Type<CategoryButton>& type);

    void SelectCategory();
    void SelectCategoryToggle(bool flag);
    /// Reports a tap on the category, with the car the garage shows.
    void SendFireBaseMessage();
    /// Names the object for its category and dresses the toggle with the category's label pictures, where they exist.
    void SetButtonImages();

    VehicleCategory CarCategory = VehicleCategory::SUV;
    Ref<Text> _text;
    Color SelectedTextColor = Colors::White;
    Color OriginalColor{0.2f, 0.24f, 0.3f};

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<Toggle> _catButton;
};

}  // namespace kerbside
