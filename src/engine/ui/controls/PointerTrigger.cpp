/*
 * Registers the trigger's eight events under the names that scenes use to wire them. The handlers
 * that raise them are inline in the class, and only the drag events pass an argument.
 */
#include "engine/ui/controls/PointerTrigger.h"

#include "engine/scene/Type.h"

namespace kerbside {

void PointerTrigger::Describe(Type<PointerTrigger>& type) {
    type.Field("onPointerEnter", &PointerTrigger::onPointerEnter)
        .Field("onPointerExit", &PointerTrigger::onPointerExit)
        .Field("onPointerDown", &PointerTrigger::onPointerDown)
        .Field("onPointerUp", &PointerTrigger::onPointerUp)
        .Field("onClick", &PointerTrigger::onClick)
        .Field("onBeginDrag", &PointerTrigger::onBeginDrag)
        .Field("onDrag", &PointerTrigger::onDrag)
        .Field("onEndDrag", &PointerTrigger::onEndDrag);
}

}  // namespace kerbside
