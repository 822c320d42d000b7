#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class Graphic;
class Image;

/// How a control shows that it is hovered, pressed or disabled.
enum class Transition { none, colorTint, spriteSwap };

/// The colour of the target graphic in each state. The normal colour replaces the graphic's own.
struct ControlColors {
    static void Describe(Type<ControlColors>& type);

    Color normal = Colors::White;
    Color highlighted{0.96f, 0.96f, 0.96f};
    Color pressed{0.78f, 0.78f, 0.78f};
    Color disabled{0.78f, 0.78f, 0.78f, 0.5f};
    float fadeSeconds = 0.08f;  ///< real seconds from one colour to the next
};

/// The sprite of the target image in each state; an empty one keeps the normal sprite.
struct ControlSprites {
    static void Describe(Type<ControlSprites>& type);

    Asset<Sprite> highlighted;
    Asset<Sprite> pressed;
    Asset<Sprite> disabled;
};

/// The base of every control that a pointer presses: it follows hover and press and shows the state on its target
/// graphic. A control is interactable when its own flag is set and every canvas group above lets it be.
class Selectable : public Component,
                   public PointerEnterHandler,
                   public PointerExitHandler,
                   public PointerDownHandler,
                   public PointerUpHandler {
public:
    enum class State { normal, highlighted, pressed, disabled };

    static void Describe(Type<Selectable>& type);

    bool Interactable() const { return interactable; }
    void SetInteractable(bool value);
    /// Its own flag and the canvas groups' together.
    bool IsInteractable() const;
    State CurrentState() const;

    /// The sprites of the states, for a sprite swap.
    ControlSprites& Sprites() { return sprites; }
    Ref<Graphic> TargetGraphic() const { return targetGraphic; }
    void SetTargetGraphic(Ref<Graphic> value) { targetGraphic = value; }

    void OnPointerEnter(PointerData& pointer) override;
    void OnPointerExit(PointerData& pointer) override;
    void OnPointerDown(PointerData& pointer) override;
    void OnPointerUp(PointerData& pointer) override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

    bool IsPointerDown() const { return pointerDown; }

private:
    void ShowState(bool instantly);
    Color Tint() const;

    bool interactable = true;
    Transition transition = Transition::colorTint;
    Ref<Graphic> targetGraphic;
    ControlColors colors;
    ControlSprites sprites;

    bool hovered = false;
    bool pointerDown = false;
    State shown = State::normal;
    Asset<Sprite> normalSprite;
    Color fadeFrom = Colors::White;
    float fadeSeconds = 0;  ///< real seconds into the present fade
};

}  // namespace kerbside
