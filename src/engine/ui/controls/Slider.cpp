/*
 * Turns a press or drag on a track into a value, and the value into anchors for the fill and
 * handle. Pointer positions go through FractionAt to a fraction of the track, then through
 * SetNormalizedValue to Set, which fits the value, shows it and raises the event. Direction and
 * mirroring affect only the steps between screen and fraction, so the value itself knows nothing
 * of them.
 */
#include "engine/ui/controls/Slider.h"

#include "engine/scene/Type.h"
#include "engine/ui/UiRect.h"

namespace kerbside {

void Slider::Describe(Type<Slider>& type) {
    type.Extends<Selectable>()
        .Field("minValue", &Slider::minValue)
        .Field("maxValue", &Slider::maxValue)
        .Field("value", &Slider::value)
        .Field("wholeNumbers", &Slider::wholeNumbers)
        .Field("direction", &Slider::direction)
        .Field("fill", &Slider::fill)
        .Field("handle", &Slider::handle)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Method("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float newValue) { Set(newValue, true); }
void Slider::SetValueWithoutNotify(float newValue) { Set(newValue, false); }

void Slider::SetRange(float min, float max) {
    minValue = min;
    maxValue = max;
    SetValue(value);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers = whole;
    SetValue(value);
}

float Slider::NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
void Slider::SetNormalizedValue(float fraction) { SetValue(Lerp(minValue, maxValue, fraction)); }

float Slider::Fit(float raw) const {
    // The range may run backwards, with `minValue` the larger, but a clamp needs its ends in
    // order.
    const float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    const float clamped = Clamp(raw, low, high);
    return wholeNumbers ? static_cast<float>(RoundToInt(clamped)) : clamped;
}

void Slider::Set(float newValue, bool notify) {
    const float fitted = Fit(newValue);
    const bool changed = fitted != value;
    value = fitted;
    // Shown even when the value is the same, since the range may have changed: 1 in 0 to 1 stands
    // at the end, in 0 to 2 halfway.
    ShowValue();
    if (changed && notify) onValueChanged(value);
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Fits the value set in the scene without raising the event.
    value = Fit(value);
    ShowValue();
}

Ref<UiRect> Slider::Track() const {
    if (handle && handle->Owner().Parent()) return handle->Owner().Parent()->Get<UiRect>();
    if (fill && fill->Owner().Parent()) return fill->Owner().Parent()->Get<UiRect>();
    return Get<UiRect>();
}

float Slider::FractionAt(Vec2 pixels) const {
    const Ref<UiRect> track = Track();
    if (!track) return NormalizedValue();
    const int axis = AxisIndex();
    const Rect box = track->LocalRect();
    const float length = box.Size()[axis];
    // A track without length can't place the pointer, so the value stays.
    if (length <= 0) return NormalizedValue();
    // On a track from -100 to 100, a point at 50 gives 0.75, or 0.25 when reversed. Points off the
    // track fall outside 0 to 1 and are clamped later by Fit.
    float along = (track->ScreenToLocal(pixels)[axis] - box.min[axis]) / length;
    // A mirrored track fills from its right end, as the fill and handle are placed.
    if (axis == 0 && track->Mirrored()) along = 1 - along;
    return IsReversed() ? 1 - along : along;
}

void Slider::OnPointerDown(PointerData& pointer) {
    Selectable::OnPointerDown(pointer);
    if (!IsInteractable()) return;
    // A press on the handle grabs it where it is; one elsewhere on the track moves it there.
    grabOffset = 0;
    if (handle && handle->ContainsScreenPoint(pointer.position)) {
        // Grabbed at 0.53 with the value at 0.5, the offset is 0.03, and a drag to 0.73 sets 0.7.
        // Without it the handle would jump to the pointer.
        grabOffset = FractionAt(pointer.position) - NormalizedValue();
        return;
    }
    SetNormalizedValue(FractionAt(pointer.position));
}

void Slider::OnDrag(PointerData& pointer) {
    if (IsInteractable()) SetNormalizedValue(FractionAt(pointer.position) - grabOffset);
}

void Slider::ShowValue() {
    const int axis = AxisIndex();
    const float at = IsReversed() ? 1 - NormalizedValue() : NormalizedValue();
    if (fill) {
        Vec2 min{0}, max{1};
        (IsReversed() ? min : max)[axis] = at;
        fill->SetAnchors(min, max);
    }
    if (handle) {
        // Only the slider's axis changes; the handle keeps its own anchors across it.
        Vec2 min = handle->AnchorMin(), max = handle->AnchorMax();
        min[axis] = max[axis] = at;
        handle->SetAnchors(min, max);
    }
}

}  // namespace kerbside
