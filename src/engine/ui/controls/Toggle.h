#pragma once

#include <vector>

#include "engine/ui/controls/Selectable.h"

namespace kerbside {

class ToggleGroup;

/// An on/off control: a tap flips it, and its `checkmark` (a tick, or a switch's lit track and knob) shows only while
/// it is on. In a group
/// a tap only turns it on. Setting `IsOn` from code raises `onValueChanged` when the value changes; loading does not.
class Toggle : public Selectable, public PointerClickHandler {
public:
    static void Describe(Type<Toggle>& type);

    bool IsOn() const { return isOn; }
    void SetIsOn(bool value);
    /// For a view that only mirrors a value kept elsewhere.
    void SetIsOnWithoutNotify(bool value);
    void Flip();
    Ref<ToggleGroup> Group() const { return group; }
    void SetGroup(Ref<ToggleGroup> value);
    Event<bool>& OnValueChanged() { return onValueChanged; }

    void OnPointerClick(PointerData& pointer) override;

private:
    friend class ToggleGroup;

    void OnEnable() override;
    void OnDisable() override;
    void Set(bool value, bool notify);
    void ShowValue();

    bool isOn = false;
    Ref<Object> checkmark;
    Ref<ToggleGroup> group;
    Event<bool> onValueChanged;
};

/// Keeps at most one of its toggles on, and unless `allowSwitchOff`, exactly one once any has been on. Toggles join it
/// through their `group` field.
class ToggleGroup : public Component {
public:
    static void Describe(Type<ToggleGroup>& type);

    bool AllowsSwitchOff() const { return allowSwitchOff; }
    void SetAllowsSwitchOff(bool value) { allowSwitchOff = value; }
    bool AnyOn() const { return static_cast<bool>(ActiveToggle()); }
    /// The first running toggle that is on; null when none is.
    Ref<Toggle> ActiveToggle() const;
    void SetAllOff();

private:
    friend class Toggle;

    void OnStart() override;
    void Join(Toggle& toggle);
    void Leave(const Toggle& toggle);
    /// Turns the others off once `toggle` is on.
    void TurnedOn(const Toggle& toggle);
    /// Whether the toggle may go off by the player's hand.
    bool MaySwitchOff(const Toggle& toggle) const;

    bool allowSwitchOff = false;
    std::vector<Ref<Toggle>> toggles;
};

}  // namespace kerbside
