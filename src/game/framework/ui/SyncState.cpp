/*
 * Reduces four flags to one look and lets subclasses paint it. Pointer and selection handlers set
 * their flag and call StateChanged, while the button's usability is polled in OnFrame. Both colour
 * subclasses read the scene's normal colours first and then call the base OnCreate, which paints
 * straight away. Their colour arrays are indexed by Look, so the order in the arrays must follow
 * the enum.
 */
#include "game/framework/ui/SyncState.h"

#include "engine/core/Log.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"

namespace kerbside {
namespace {

// A text draws a shadow only with an offset, and an outline only with a width.
bool HasShadow(const Text& text) { return text.ShadowOffset() != Vec2(0); }
bool HasOutline(const Text& text) { return text.OutlineWidth() > 0; }

}  // namespace

void SyncState::Describe(Type<SyncState>& type) {
    type.Method("OnSelect", &SyncState::OnSelect).Method("OnDeselect", &SyncState::OnDeselect);
}

void SyncState::OnCreate() {
    button = Get<Button>();
    IsInteractable = ButtonInteractable();
    // Paints the starting look, so a subclass must have its normal colours ready before it calls
    // this.
    StateChanged();
}

// An object without a button counts as usable, so it does not show the disabled look.
bool SyncState::ButtonInteractable() const { return !button || button->Interactable(); }

void SyncState::OnFrame() {
    // Repaints just when the answer flips, not on each frame; the two values differ past this
    // line, so inverting the flag brings it up to date.
    if (ButtonInteractable() == IsInteractable) return;
    IsInteractable = !IsInteractable;
    StateChanged();
}

void SyncState::OnPointerEnter(PointerData&) {
    IsPointerOver = true;
    StateChanged();
}

void SyncState::OnPointerExit(PointerData&) {
    IsPointerOver = false;
    StateChanged();
}

void SyncState::OnPointerDown(PointerData&) {
    IsPointerDown = true;
    StateChanged();
}

void SyncState::OnPointerUp(PointerData&) {
    IsPointerDown = false;
    StateChanged();
}

void SyncState::OnSelect() {
    IsSelected = true;
    StateChanged();
}

void SyncState::OnDeselect() {
    IsSelected = false;
    StateChanged();
}

// Disabled wins over the rest, and a press shows only while the pointer is over the object.
// Pressing and then sliding off gives Normal, or Highlighted if selected; sliding back before the
// release gives Pressed again.
SyncState::Look SyncState::CurrentLook() const {
    if (!IsInteractable) return Look::Disabled;
    if (IsPointerOver) return IsPointerDown ? Look::Pressed : Look::Highlighted;
    return IsSelected ? Look::Highlighted : Look::Normal;
}

void SyncStateImageColors::Describe(Type<SyncStateImageColors>& type) {
    type.Extends<SyncState>()
        .Field("DisabledColor", &SyncStateImageColors::DisabledColor)
        .Field("HighlightedColor", &SyncStateImageColors::HighlightedColor)
        .Field("PressedColor", &SyncStateImageColors::PressedColor)
        .Field("Images", &SyncStateImageColors::Images);
}

void SyncStateImageColors::OnCreate() {
    if (Images.empty() || !Images.front()) {
        Log::Warning("{}: needs at least one image", Whereabouts());
        return;
    }
    // Must be read before the base OnCreate, whose StateChanged tints the image; read afterwards,
    // a tint could be taken for the normal colour.
    normalColor = Images.front()->GetColor();
    SyncState::OnCreate();
}

void SyncStateImageColors::StateChanged() {
    // In the order of Look: Pressed is 2 and picks PressedColor.
    const Color colors[] = {normalColor, HighlightedColor, PressedColor, DisabledColor};
    for (const Ref<Image>& image : Images) {
        if (image) image->SetColor(colors[static_cast<int>(CurrentLook())]);
    }
}

void SyncStateTextColors::Describe(Type<SyncStateTextColors>& type) {
    type.Extends<SyncState>()
        .Field("DisabledTextColor", &SyncStateTextColors::DisabledTextColor)
        .Field("HighlightedTextColor", &SyncStateTextColors::HighlightedTextColor)
        .Field("PressedTextColor", &SyncStateTextColors::PressedTextColor)
        .Field("DisabledShadowColor", &SyncStateTextColors::DisabledShadowColor)
        .Field("HighlightedShadowColor", &SyncStateTextColors::HighlightedShadowColor)
        .Field("PressedShadowColor", &SyncStateTextColors::PressedShadowColor)
        .Field("DisabledOutlineColor", &SyncStateTextColors::DisabledOutlineColor)
        .Field("HighlightedOutlineColor", &SyncStateTextColors::HighlightedOutlineColor)
        .Field("PressedOutlineColor", &SyncStateTextColors::PressedOutlineColor);
}

void SyncStateTextColors::OnCreate() {
    // Inactive texts are included so that one shown later already has the colour of the present
    // look.
    texts = Owner().GetAllInChildren<Text>(Search::IncludeInactive);
    if (texts.empty()) {
        Log::Warning("{}: needs at least one text below it", Whereabouts());
        return;
    }
    normalTextColor = texts.front()->GetColor();
    // The first text that draws a shadow supplies the normal shadow colour for the whole group; if
    // none does, the default black stays. The outline colour below is found the same way and may
    // come from a different text.
    for (const Ref<Text>& text : texts) {
        if (HasShadow(*text)) {
            normalShadowColor = text->ShadowColor();
            break;
        }
    }
    for (const Ref<Text>& text : texts) {
        if (HasOutline(*text)) {
            normalOutlineColor = text->OutlineColor();
            break;
        }
    }
    SyncState::OnCreate();
}

void SyncStateTextColors::StateChanged() {
    const int look = static_cast<int>(CurrentLook());
    const Color textColors[] = {normalTextColor, HighlightedTextColor, PressedTextColor, DisabledTextColor};
    const Color shadowColors[] = {normalShadowColor, HighlightedShadowColor, PressedShadowColor, DisabledShadowColor};
    const Color outlineColors[] = {normalOutlineColor, HighlightedOutlineColor, PressedOutlineColor,
                                   DisabledOutlineColor};
    for (const Ref<Text>& text : texts) {
        if (!text) continue;
        text->SetColor(textColors[look]);
        // Passes back the text's own offset, and below its own width, so the colour alone changes;
        // a text without a shadow or outline does not gain one.
        if (HasShadow(*text)) text->SetShadow(shadowColors[look], text->ShadowOffset());
        if (HasOutline(*text)) text->SetOutline(outlineColors[look], text->OutlineWidth());
    }
}

}  // namespace kerbside
