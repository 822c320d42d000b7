#pragma once

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

class UiRect;

/// A value between `minValue` and `maxValue` that the player sets by pressing or dragging along a track. `fill`
/// stretches from the track's start to the value and `handle` stands at it; the track is the handle's parent box (or
/// the fill's, or the slider's own). Setting the value from code raises `onValueChanged` when it changes.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { leftToRight, rightToLeft, bottomToTop, topToBottom };

    static void Describe(Type<Slider>& type);

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    void SetRange(float min, float max);
    bool WholeNumbers() const { return wholeNumbers; }
    void SetWholeNumbers(bool value);
    /// 0 at the minimum, 1 at the maximum.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);
    Event<float>& OnValueChanged() { return onValueChanged; }

    void OnPointerDown(PointerData& pointer) override;
    void OnBeginDrag(PointerData&) override {}
    void OnDrag(PointerData& pointer) override;
    void OnEndDrag(PointerData&) override {}

private:
    void OnEnable() override;
    void Set(float newValue, bool notify);
    float Fit(float raw) const;
    Ref<UiRect> Track() const;
    /// Where along the track, 0..1 from its start, a screen point lies.
    float FractionAt(Vec2 pixels) const;
    void ShowValue();
    bool IsReversed() const { return direction == Direction::rightToLeft || direction == Direction::topToBottom; }
    int AxisIndex() const { return direction == Direction::leftToRight || direction == Direction::rightToLeft ? 0 : 1; }

    float minValue = 0;
    float maxValue = 1;
    float value = 0;
    bool wholeNumbers = false;
    Direction direction = Direction::leftToRight;
    Ref<UiRect> fill;
    Ref<UiRect> handle;
    Event<float> onValueChanged;

    float grabOffset = 0;  ///< of the press from the handle's centre, as a fraction of the track
};

}  // namespace kerbside
