/*
 * Keeps two facts about the pointer, whether it hovers and whether it pressed here, and derives
 * the control's state from them and from whether it is interactable. The pointer handlers only set
 * flags. OnFrame compares the derived state with the one last shown and calls ShowState on a
 * difference, which starts a colour fade or swaps the sprite.
 */
#include "engine/ui/controls/Selectable.h"

#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Ui.h"

namespace kerbside {

void ControlColors::Describe(Type<ControlColors>& type) {
    type.Field("normal", &ControlColors::normal)
        .Field("highlighted", &ControlColors::highlighted)
        .Field("pressed", &ControlColors::pressed)
        .Field("disabled", &ControlColors::disabled)
        .Field("fadeSeconds", &ControlColors::fadeSeconds);
}

void ControlSprites::Describe(Type<ControlSprites>& type) {
    type.Field("highlighted", &ControlSprites::highlighted)
        .Field("pressed", &ControlSprites::pressed)
        .Field("disabled", &ControlSprites::disabled);
}

void Selectable::Describe(Type<Selectable>& type) {
    type.Property("interactable", &Selectable::Interactable, &Selectable::SetInteractable)
        .Field("transition", &Selectable::transition)
        .Field("targetGraphic", &Selectable::targetGraphic)
        .Field("colors", &Selectable::colors)
        .Field("sprites", &Selectable::sprites)
        .Method("SetInteractable", &Selectable::SetInteractable);
}

void Selectable::SetInteractable(bool value) { interactable = value; }

bool Selectable::IsInteractable() const { return interactable && Ui::IsInteractable(Owner()); }

// Disabled wins over the pointer. A held pointer that slides off shows normal, and pressed again
// once it comes back.
Selectable::State Selectable::CurrentState() const {
    if (!IsInteractable()) return State::disabled;
    if (pointerDown && hovered) return State::pressed;
    return hovered ? State::highlighted : State::normal;
}

void Selectable::OnPointerEnter(PointerData&) { hovered = true; }
void Selectable::OnPointerExit(PointerData&) { hovered = false; }
// A press made while disabled doesn't count, even if the control becomes interactable before the
// release.
void Selectable::OnPointerDown(PointerData&) { pointerDown = IsInteractable(); }
void Selectable::OnPointerUp(PointerData&) { pointerDown = false; }

void Selectable::OnCreate() {
    if (!targetGraphic) targetGraphic = Get<Graphic>();
    // Remembered before any swap, as the sprite to return to.
    if (const Ref<Image> image = targetGraphic.As<Image>()) normalSprite = image->GetSprite();
}

void Selectable::OnEnable() { ShowState(true); }

void Selectable::OnDisable() {
    // Forgets the pointer, so that the control doesn't come back hovered or pressed.
    hovered = pointerDown = false;
    ShowState(true);
}

void Selectable::OnFrame() {
    // Compared every frame because a canvas group can change the state without any call to this
    // control.
    if (CurrentState() != shown) ShowState(false);
    if (transition != Transition::colorTint || !targetGraphic || fadeSeconds >= colors.fadeSeconds) return;
    fadeSeconds += Time::RealDelta();
    targetGraphic->SetColor(Lerp(fadeFrom, Tint(), fadeSeconds / colors.fadeSeconds));
}

Color Selectable::Tint() const {
    // The order must match State, whose number picks the entry. The sprites in ShowState follow
    // the same order.
    return std::array{colors.normal, colors.highlighted, colors.pressed, colors.disabled}[static_cast<int>(shown)];
}

void Selectable::ShowState(bool instantly) {
    shown = CurrentState();
    if (!targetGraphic) return;
    if (transition == Transition::colorTint) {
        // Fades from the colour on show, so a change in the middle of a fade doesn't jump.
        fadeFrom = targetGraphic->GetColor();
        fadeSeconds = 0;
        if (instantly || colors.fadeSeconds <= 0) {
            // Marks the fade as finished, so OnFrame leaves the colour alone.
            fadeSeconds = colors.fadeSeconds;
            targetGraphic->SetColor(Tint());
        }
    } else if (transition == Transition::spriteSwap) {
        const Ref<Image> image = targetGraphic.As<Image>();
        if (!image) return;
        const Asset<Sprite> swapped =
            std::array{normalSprite, sprites.highlighted, sprites.pressed, sprites.disabled}[static_cast<int>(shown)];
        image->SetSprite(swapped ? swapped : normalSprite);
    }
}

}  // namespace kerbside
