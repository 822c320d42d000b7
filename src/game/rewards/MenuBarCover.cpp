/*
 * Fades the menu's bottom bar out and in through the canvas group above its buttons, which is
 * looked up anew on each call.
 */
#include "game/rewards/MenuBarCover.h"

#include "engine/scene/Object.h"
#include "engine/ui/Canvas.h"
#include "game/shell/MenuStates.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside::MenuBarCover {
namespace {

/// The group above the bar's tabs, in the menu only.
CanvasGroup* BarGroup() {
    if (!MenuBottomToggle::instance || !MenuBottomToggle::instance->MenuButtons) return nullptr;
    return MenuBottomToggle::instance->MenuButtons->Owner().GetInParents<CanvasGroup>().Get();
}

// Keeps no count of calls: one Show brings the bar back after several Hides.
void Set(bool shown) {
    CanvasGroup* group = BarGroup();
    if (!group) return;
    group->SetAlpha(shown ? 1.f : 0.f);
    group->SetInteractable(shown);
    group->SetBlocksRaycasts(shown);
}

}  // namespace

void Hide() { Set(false); }
void Show() { Set(true); }

}  // namespace kerbside::MenuBarCover
