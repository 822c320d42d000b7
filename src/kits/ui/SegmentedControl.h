#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

class SegmentedControl;
class UiRect;

/// One choice of a SegmentedControl. The segments of a control are siblings below it, in order. Its `label` takes the
/// control's selected or normal text colour, and its `selectedMark` shows only while it is the chosen one.
class Segment : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Segment>& type);

    /// Its place among the control's segments; -1 outside a control.
    int Index() const;
    bool IsSelected() const;
    void OnPointerClick(PointerData& pointer) override;

private:
    friend class SegmentedControl;

    void OnEnable() override;
    void OnDisable() override;
    void Show(bool selected, Color labelColor);

    Ref<Graphic> label;
    Ref<Object> selectedMark;
    Ref<SegmentedControl> control;
};

/// A row of segments of which one at most is chosen, like the tabs of a shop or the swatches of a palette. A tap on a
/// segment chooses it; with `allowSwitchingOff` a tap on the chosen one leaves none (-1). Choosing from code raises
/// `onValueChanged` when the choice changes. An optional `highlight` box glides behind the chosen segment.
class SegmentedControl : public Component {
public:
    static void Describe(Type<SegmentedControl>& type);

    int SelectedIndex() const { return selectedIndex; }
    /// -1 clears the choice; any other number outside the segments is ignored.
    void SetSelectedIndex(int index);
    void SetSelectedIndexWithoutNotify(int index);
    bool AllowsSwitchingOff() const { return allowSwitchingOff; }
    void SetAllowsSwitchingOff(bool value) { allowSwitchingOff = value; }
    int SegmentCount() const { return static_cast<int>(segments.size()); }
    Ref<Segment> SegmentAt(int index) const;
    int IndexOf(const Segment& segment) const;
    Event<int>& OnValueChanged() { return onValueChanged; }

private:
    friend class Segment;

    void OnEnable() override;
    void OnLateFrame() override;
    void Join(Segment& segment);
    void Leave(const Segment& segment);
    void Tapped(const Segment& segment);
    void Select(int index, bool notify);
    void ShowSelection();

    int selectedIndex = -1;
    bool allowSwitchingOff = false;
    Color selectedTextColor = Colors::White;
    Color textColor{0.2f, 0.24f, 0.3f};
    Ref<UiRect> highlight;
    float glideSeconds = 0.15f;  ///< for the highlight to reach a newly chosen segment
    Event<int> onValueChanged;

    std::vector<Ref<Segment>> segments;  ///< in tree order
    Vec2 highlightVelocity{0};
    bool highlightPlaced = false;  ///< once it has stood behind a segment, it glides to the next
    bool gliding = false;          ///< towards a newly chosen segment; otherwise it keeps to its segment
};

}  // namespace kerbside
