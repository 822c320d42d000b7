/*
 * Gives a graphic its box, adding a UiRect to the object when there is none, and by default tests
 * pointer hits against that box, edges included.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void Graphic::Describe(Type<Graphic>& type) {
    type.Field("color", &Graphic::color).Field("raycastTarget", &Graphic::raycastTarget);
}

UiRect& Graphic::Box() const {
    if (const Ref<UiRect> box = Get<UiRect>()) return *box;
    return Owner().Add<UiRect>();
}

bool Graphic::Hits(Vec2 local) const {
    const Rect box = Box().LocalRect();
    return local.x >= box.min.x && local.x <= box.max.x && local.y >= box.min.y && local.y <= box.max.y;
}

void Graphic::OnCreate() {
    if (!Get<UiRect>()) Owner().Add<UiRect>();
}

}  // namespace kerbside
