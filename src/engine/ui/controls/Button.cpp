/*
 * Raises onClick for a click that the pointer events deliver, provided the button is interactable.
 */
#include "engine/ui/controls/Button.h"

#include "engine/scene/Type.h"

namespace kerbside {

void Button::Describe(Type<Button>& type) { type.Extends<Selectable>().Field("onClick", &Button::onClick); }

void Button::OnPointerClick(PointerData&) {
    if (IsInteractable()) onClick();
}

}  // namespace kerbside
