#pragma once

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

/// A control that does something when tapped: a pointer that goes down and comes up on it, with no drag elsewhere in
/// between, raises `onClick`, unless it is not interactable.
///
///     - name: Play
///       from: ui/widgets/Button
///       set: {Button.onClick: [{target: /Menu, call: Menu.Play}], Label.Text.text: Play}
class Button : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Button>& type);

    Event<>& OnClick() { return onClick; }
    void OnPointerClick(PointerData& pointer) override;

private:
    Event<> onClick;
};

}  // namespace kerbside
