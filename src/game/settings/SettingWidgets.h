#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class SegmentedControl;
class Slider;
class Text;
class Toggle;

/// The control-scheme block of a settings page: wheel or buttons, the hand the controls sit on, manual gears and the
/// steering step of the current car. It keeps nothing of its own: every choice goes straight to the store, and in a
/// lesson the HUD takes it at once, so two such blocks on different pages always agree.
class ControlSelect : public Component {
public:
    static void Describe(Type<ControlSelect>& type);

    /// Shows the stored choices.
    void Initialize();
    void SelectControlType(int type);
    /// Wired to a toggle per control type: the toggle's own type, when it is turned on.
    void SetControlTypeForToggle(int type);
    /// True puts the controls on the left.
    void SelectDrivingType(bool isDefault);
    void SelectManualTransmission();
    void SelectSteeringSensitivity(float value);
    /// "_low", "_high" or "_meduim" for a sensitivity step, as the reports have always spelt them.
    static std::string GetSliderLevel(int level);

    Ref<SegmentedControl> ControlsTypePanel;
    std::vector<Ref<Toggle>> ControlToggles;
    Ref<Toggle> FlipToggle;
    Ref<Slider> SteerSensitivity;
    Ref<Text> ManualToggleStatus;
    std::string ONText = "ON", OFFText = "OFF";
    std::vector<Ref<Object>> LeftHandControlImages, RightHandControlImages;
    Event<> OnDriveControlChanged;
    std::string SourceForEvent = "home_screen";

private:
    void OnStart() override;
    void OnDisable() override;
    void ShowHand();
    void ShowManual();
    void Report(const std::string& button) const;
    void Changed();

    bool showing = false;  ///< true while Initialize sets the controls, whose events must not count as choices
};

/// A toggle that stores one on/off setting and reports the change; it listens only once it shows the stored value.
class SettingToggle : public Component {
public:
    std::string Screenname;

protected:
    virtual bool Stored() const = 0;
    virtual void Store(bool on) const = 0;
    /// The reported button name of either state.
    virtual std::string_view ButtonName(bool on) const = 0;
    /// The toggle on the widget's own object.
    virtual Ref<Toggle>& Switch() = 0;

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void Changed(bool on);
};

/// Anti-lock brakes on or off.
class ABSToggle : public SettingToggle {
public:
    static void Describe(Type<ABSToggle>& type);
    void ToggleABS(bool on);

private:
    bool Stored() const override;
    void Store(bool on) const override;
    std::string_view ButtonName(bool on) const override { return on ? "abs_on" : "abs_off"; }
    Ref<Toggle>& Switch() override { return absToggle; }

    Ref<Toggle> absToggle;
};

/// Automatic parking assistance on or off.
class AutoParkingToggle : public SettingToggle {
public:
    static void Describe(Type<AutoParkingToggle>& type);
    void ToggleAP(bool on);

private:
    bool Stored() const override;
    void Store(bool on) const override;
    std::string_view ButtonName(bool on) const override { return on ? "autoparking_on" : "autoparking_off"; }
    Ref<Toggle>& Switch() override { return apToggle; }

    Ref<Toggle> apToggle;
};

}  // namespace kerbside
