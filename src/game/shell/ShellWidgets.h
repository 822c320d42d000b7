#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;
class UiRect;

/// Counts its text up from 0 to the number it held, 35 at a step.
class NumberLerp : public Component {
public:
    static void Describe(Type<NumberLerp>& type);

private:
    void OnEnable() override;
    Task Count();

    Ref<Text> thisText;
    float currentVal = 0;
    float targetVal = 0;
};

/// Grows a picture's fill from 0 to `TargetValue`, with its percentage beside it.
class ImageFillAnimate : public Component {
public:
    static void Describe(Type<ImageFillAnimate>& type);

    float CooldownTimeRemaining() const { return cooldownTimeRemaining; }
    float CooldownTimeout() const { return cooldownTimeout; }
    void SetCooldownTimeout(float seconds) { cooldownTimeout = seconds; }
    void StartCoolDown() { cooldownActive = true; }
    void StopCooldown();

    Ref<Text> displayText;
    float cooldownSpeed = 1;
    float TargetValue = 0;  ///< 0..1

private:
    void OnStart() override;
    void OnEnable() override { cooldownTimeRemaining = cooldownTimeout; }
    void OnFrame() override;
    void Show(float fill);

    Ref<Image> target;
    bool cooldownActive = false;
    float cooldownTimeRemaining = 0;  ///< s
    float cooldownTimeout = 1;        ///< s
};

/// After a drag, eases a strip to the snap point nearest to where it was let go.
class Snap : public Component {
public:
    static void Describe(Type<Snap>& type);

    Ref<UiRect> scroller;
    std::vector<float> snapPoints;  ///< anchored x, canvas units
    float snapSpeed = 10;

private:
    void OnStart() override { distances.resize(snapPoints.size()); }
    void OnFrame() override;

    std::vector<float> distances;
    float toSnapPoint = 0;
    int index = -1;
};

/// Follows another panel up and down, keeping its own distance to it.
class MoveWIthThisPanel : public Component {
public:
    static void Describe(Type<MoveWIthThisPanel>& type);
    Ref<UiRect> targetRect;

private:
    void OnStart() override;
    void OnFrame() override;

    Ref<UiRect> thisRect;
    float initRectYPos = 0;
};

/// Gives a row of buttons their resting height again.
class SetButtonSizeOnSelect : public Component {
public:
    static void Describe(Type<SetButtonSizeOnSelect>& type);
    static inline Ref<SetButtonSizeOnSelect> instance;
    void SetImageSize();

    std::vector<Ref<UiRect>> buttons;
    Vec2 originalSize{0};

private:
    void OnCreate() override { instance = this; }
};

/// Lights one text of a row in yellow, the others white.
class SetTextColor : public Component {
public:
    static void Describe(Type<SetTextColor>& type);
    static inline Ref<SetTextColor> instance;
    void SetColor(Ref<Text> text);

    std::vector<Ref<Text>> texts;

private:
    void OnCreate() override { instance = this; }
};

/// The title bar of the older screens; it has nothing to refresh.
class TitleBar : public Component {
public:
    static void Describe(Type<TitleBar>& type);
    static inline Ref<TitleBar> _instance;
    void RefreshTitleBar() {}

private:
    void OnCreate() override { _instance = this; }
};

/// Hides its own object, for scene events and clips.
class DisableObject : public Component {
public:
    static void Describe(Type<DisableObject>& type);
    void DisableThisObject();
};

/// Switches off its own mesh when a car drives into it; the object stays.
class DisableOnTOuch : public Component {
private:
    void OnTriggerEnter(Collider& other) override;
};

/// Marks an object for scene tools; no behaviour.
class Dummy : public Component {};

/// Shows its object only inside the garage, each time it is enabled.
class DisableCaliberInGame : public Component {
public:
    static void Describe(Type<DisableCaliberInGame>& type);

    Ref<Object> CaliberObject;

private:
    void OnEnable() override;
};

}  // namespace kerbside
