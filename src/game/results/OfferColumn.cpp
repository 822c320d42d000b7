/*
 * Reads the panels late in the frame and makes the layout skip the column when no set panel is
 * active.
 */
#include "game/results/OfferColumn.h"

#include <algorithm>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Layout.h"

namespace kerbside {

void OfferColumn::Describe(Type<OfferColumn>& type) { type.Field("panels", &OfferColumn::panels); }

void OfferColumn::OnLateFrame() {
    const bool shown =
        std::any_of(panels.begin(), panels.end(), [](const Ref<Object>& panel) { return panel && panel->IsActive(); });
    // Equal values mean the flag is stale; otherwise nothing is written.
    if (Ref<LayoutElement> element = Get<LayoutElement>(); element && element->IgnoresLayout() == shown)
        element->SetIgnoresLayout(!shown);
}

}  // namespace kerbside
