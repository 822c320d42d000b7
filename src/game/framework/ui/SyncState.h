#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/scene/Component.h"
#include "engine/ui/controls/PointerHandlers.h"

namespace kerbside {

class Button;
class Image;
class Text;

/// Follows the state of the button on its object, hover, press, selection and whether it can be used, and shows it
/// through `StateChanged`.
class SyncState : public Component,
                  public PointerEnterHandler,
                  public PointerExitHandler,
                  public PointerDownHandler,
                  public PointerUpHandler {
public:
    static void Describe(Type<SyncState>& type);

    void OnPointerEnter(PointerData&) override;
    void OnPointerExit(PointerData&) override;
    void OnPointerDown(PointerData&) override;
    void OnPointerUp(PointerData&) override;
    void OnSelect();
    void OnDeselect();

    bool IsInteractable = true;
    bool IsPointerOver = false;
    bool IsPointerDown = false;
    bool IsSelected = false;

protected:
    enum class Look { Normal, Highlighted, Pressed, Disabled };
    Look CurrentLook() const;
    virtual void StateChanged() = 0;

    void OnCreate() override;
    void OnFrame() override;

private:
    bool ButtonInteractable() const;
    Ref<Button> button;
};

/// Tints images by the button's state; the normal colour is the first image's as the scene set it.
class SyncStateImageColors : public SyncState {
public:
    static void Describe(Type<SyncStateImageColors>& type);

    Color DisabledColor = Color(0.78f, 0.78f, 0.78f, 0.5f);
    Color HighlightedColor = Colors::White;
    Color PressedColor = Color(0.78f, 0.78f, 0.78f, 1);
    std::vector<Ref<Image>> Images;

protected:
    void OnCreate() override;
    void StateChanged() override;

private:
    Color normalColor = Colors::White;
};

/// Colours the texts below it, with their shadows and outlines, by the button's state.
class SyncStateTextColors : public SyncState {
public:
    static void Describe(Type<SyncStateTextColors>& type);

    Color DisabledTextColor = Color(0.5f, 0.5f, 0.5f, 1), HighlightedTextColor = Colors::White,
          PressedTextColor = Color(0.78f, 0.78f, 0.78f, 1);
    Color DisabledShadowColor = Colors::Black, HighlightedShadowColor = Colors::Black,
          PressedShadowColor = Colors::Black;
    Color DisabledOutlineColor = Colors::Black, HighlightedOutlineColor = Colors::Black,
          PressedOutlineColor = Colors::Black;

protected:
    void OnCreate() override;
    void StateChanged() override;

private:
    std::vector<Ref<Text>> texts;
    Color normalTextColor = Colors::White, normalShadowColor = Colors::Black, normalOutlineColor = Colors::Black;
};

}  // namespace kerbside
