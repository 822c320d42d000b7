#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

/// Raises scene-wired events for the pointer events of its object, for a control that needs no code of its own: a
/// pedal that presses on `onPointerDown` and lets go on `onPointerUp`. The drag events carry the pointer's screen
/// position in pixels.
///
///     - name: Accelerator
///       from: ui/widgets/Pedal
///       PointerTrigger: {onPointerDown: [{target: /Hud, call: Hud.Accelerate, with: 1}],
///                        onPointerUp: [{target: /Hud, call: Hud.Accelerate, with: 0}]}
class PointerTrigger : public Component,
                       public PointerEnterHandler,
                       public PointerExitHandler,
                       public PointerDownHandler,
                       public PointerUpHandler,
                       public PointerClickHandler,
                       public DragHandler {
public:
    static void Describe(Type<PointerTrigger>& type);

    void OnPointerEnter(PointerData&) override { onPointerEnter(); }
    void OnPointerExit(PointerData&) override { onPointerExit(); }
    void OnPointerDown(PointerData&) override { onPointerDown(); }
    void OnPointerUp(PointerData&) override { onPointerUp(); }
    void OnPointerClick(PointerData&) override { onClick(); }
    void OnBeginDrag(PointerData& pointer) override { onBeginDrag(pointer.position); }
    void OnDrag(PointerData& pointer) override { onDrag(pointer.position); }
    void OnEndDrag(PointerData& pointer) override { onEndDrag(pointer.position); }

    Event<> onPointerEnter, onPointerExit, onPointerDown, onPointerUp, onClick;
    Event<Vec2> onBeginDrag, onDrag, onEndDrag;
};

}  // namespace kerbside
