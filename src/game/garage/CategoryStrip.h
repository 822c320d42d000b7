#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class MagnifyScroller;
class Text;
class Toggle;

/// The garage's category strip: the twelve categories as toggles on a magnifying snap scroller. The item that comes to
/// rest at the centre switches its toggle on, which selects that category in the garage; the garage's arrows move
/// the strip on past a category's first or last car, wrapping round at the ends.
class UIMagnifyScroller : public Component {
public:
    static void Describe(Type<UIMagnifyScroller>& type);

    static inline Ref<UIMagnifyScroller> _inst;

    /// The strip's item for the category, or 0 when it has none.
    int GetCategoryNumberForGarage(VehicleCategory category) const;
    /// Marks the category's toggle as chosen, quietly, and glides it to the centre.
    void ShowCategory(VehicleCategory category);
    void ScrollNext();
    void ScrollPrev();
    void ScrollToElement(int element);

private:
    void OnCreate() override;
    void OnDestroy() override;

    Ref<MagnifyScroller> Scroller() const;
};

/// One category of the strip: its toggle selects the category in the garage, and its label takes the category's name.
class CategoryButton : public Component {
public:
    static void Describe(Type<CategoryButton>& type);

    void SelectCategory();
    void SelectCategoryToggle(bool on);
    /// Reports a tap on the category, with the car the garage shows.
    void SendFireBaseMessage();

    VehicleCategory CarCategory = VehicleCategory::SUV;
    Ref<Text> _text;
    Color SelectedTextColor = Colors::White;
    Color OriginalColor{0.2f, 0.24f, 0.3f};

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
