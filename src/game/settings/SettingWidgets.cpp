/*
 * Keeps settings controls and stored values in step: a control is first set from the store without
 * raising its event, and a player's change is then stored, passed to the HUD where it matters, and
 * reported. ControlSelect does this for a block of controls, using the showing flag to ignore
 * events raised while it fills them in. SettingToggle does it for one on/off switch and leaves the
 * stored value, the report name and the toggle to its subclasses. Both store first, because the
 * redraws and reports that follow may read the value back.
 */
#include "game/settings/SettingWidgets.h"

#include <cmath>

#include "engine/core/Strings.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/play/UIManager.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/DrivingControls.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

constexpr std::string_view TapEvent = "tap_screen_button";

// Every type other than TOUCHBUTTONS is reported as "steering".
std::string ControlTypeName(int type) {
    return type == static_cast<int>(ControlType::TOUCHBUTTONS) ? "touchbuttons" : "steering";
}

// The HUD reference can be empty, since these widgets also sit on pages opened outside a lesson.
void RefreshHud() {
    if (UIManager::ui) UIManager::ui->UpdateDrive();
}

void ShowAll(const std::vector<Ref<Object>>& objects, bool shown) {
    for (const Ref<Object>& object : objects) {
        if (object) object->SetActive(shown);
    }
}

}  // namespace

void ControlSelect::Describe(Type<ControlSelect>& type) {
    type.Field("ControlsTypePanel", &ControlSelect::ControlsTypePanel)
        .Field("ControlToggles", &ControlSelect::ControlToggles)
        .Field("FlipToggle", &ControlSelect::FlipToggle)
        .Field("SteerSensitivity", &ControlSelect::SteerSensitivity)
        .Field("ManualToggleStatus", &ControlSelect::ManualToggleStatus)
        .Field("ONText", &ControlSelect::ONText)
        .Field("OFFText", &ControlSelect::OFFText)
        .Field("LeftHandControlImages", &ControlSelect::LeftHandControlImages)
        .Field("RightHandControlImages", &ControlSelect::RightHandControlImages)
        .Field("OnDriveControlChanged", &ControlSelect::OnDriveControlChanged)
        .Field("SourceForEvent", &ControlSelect::SourceForEvent)
        .Method("Initialize", &ControlSelect::Initialize)
        .Method("SelectControlType", &ControlSelect::SelectControlType)
        .Method("SetControlTypeForToggle", &ControlSelect::SetControlTypeForToggle)
        .Method("SelectDrivingType", &ControlSelect::SelectDrivingType)
        .Method("SelectManualTransmission", &ControlSelect::SelectManualTransmission)
        .Method("SelectSteeringSensitivity", &ControlSelect::SelectSteeringSensitivity);
}

void ControlSelect::OnStart() { Initialize(); }

// Each control is optional, so a page may wire up just some of them. The steering slider runs over
// the indices of Vesk::sensitivity: with 8 entries its range would be 0 to 7.
void ControlSelect::Initialize() {
    showing = true;
    const int type = Vesk::CurrentControlType();
    if (ControlsTypePanel) ControlsTypePanel->SetSelectedIndexWithoutNotify(type);
    ShowManual();
    if (FlipToggle)
        FlipToggle->SetIsOnWithoutNotify(Vesk::CurrentDrivingType() == static_cast<int>(DrivingType::LEFTHAND));
    if (SteerSensitivity) {
        SteerSensitivity->SetRange(0, static_cast<float>(Vesk::sensitivity.size() - 1));
        SteerSensitivity->SetValueWithoutNotify(static_cast<float>(Vesk::tiltSensitivity()));
    }
    ShowHand();
    // This has to be cleared before the SelectControlType call below, which would otherwise return
    // at once and report nothing.
    showing = false;
    if (ControlToggles.empty()) return;
    for (size_t i = 0; i < ControlToggles.size(); ++i) {
        if (ControlToggles[i]) ControlToggles[i]->SetIsOnWithoutNotify(static_cast<int>(i) == type);
    }
    // Opening a page with control toggles reports the stored scheme once.
    SelectControlType(type);
}

// Puts the panel's selection back in line with the store as the block goes away, without counting
// as a choice.
void ControlSelect::OnDisable() {
    if (ControlsTypePanel) ControlsTypePanel->SetSelectedIndexWithoutNotify(Vesk::CurrentControlType());
}

void ControlSelect::SelectControlType(int type) {
    if (showing) return;
    Vesk::CurrentControlType.Set(type);
    Report(ControlTypeName(type));
    Changed();
}

// A toggle that is being turned off calls this too, and returns here so that it does not store its
// type. A type without a toggle in the list skips the check and is selected; a negative one
// becomes a huge size_t and takes the same path.
void ControlSelect::SetControlTypeForToggle(int type) {
    const size_t index = static_cast<size_t>(type);
    if (index < ControlToggles.size() && ControlToggles[index] && !ControlToggles[index]->IsOn()) return;
    SelectControlType(type);
}

void ControlSelect::SelectDrivingType(bool isDefault) {
    if (showing) return;
    // The store is written before ShowHand, which reads the driving type back from it.
    Vesk::CurrentDrivingType.Set(static_cast<int>(isDefault ? DrivingType::LEFTHAND : DrivingType::RIGHTHAND));
    ShowHand();
    Report(isDefault ? "flip_on" : "flip_off");
    Changed();
}

void ControlSelect::SelectManualTransmission() {
    if (showing) return;
    // Flips the stored value first; the text and the report below then read the new one. Starting
    // from off, it stores true, shows ONText and reports "manual_on".
    Vesk::IsManualTransmission.Set(!Vesk::IsManualTransmission());
    ShowManual();
    Report(Vesk::IsManualTransmission() ? "manual_on" : "manual_off");
    if (BrakeButtonStatus::instance) BrakeButtonStatus::instance->UpdateBrakeButton();
    Changed();
}

void ControlSelect::SelectSteeringSensitivity(float value) {
    if (showing) return;
    // The fraction is dropped, so a slider value of 2.9 stores step 2. Unlike the other choices,
    // this one does not call Changed, so OnDriveControlChanged is not raised.
    const int step = static_cast<int>(std::trunc(value));
    Vesk::tiltSensitivity.Set(step);
    Report("steering_sensitivity_" + GetSliderLevel(step));
}

std::string ControlSelect::GetSliderLevel(int level) {
    if (level <= 2) return "_low";
    if (level == 3) return "_high";
    if (level <= 6) return "_meduim";
    return "_high";
}

void ControlSelect::ShowHand() {
    const bool left = Vesk::CurrentDrivingType() == static_cast<int>(DrivingType::LEFTHAND);
    ShowAll(LeftHandControlImages, left);
    ShowAll(RightHandControlImages, !left);
}

void ControlSelect::ShowManual() {
    // When no translation is found, the text itself is shown, so "ON" stays "ON".
    const std::string& shown = Vesk::IsManualTransmission() ? ONText : OFFText;
    if (ManualToggleStatus) ManualToggleStatus->SetText(GlobalLocalisation::GetText(shown).value_or(shown));
}

void ControlSelect::Report(const std::string& button) const {
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "source", SourceForEvent, false);
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "button_name", button, true);
}

// The HUD is refreshed before the event goes out, so listeners run after UpdateDrive.
void ControlSelect::Changed() {
    RefreshHud();
    OnDriveControlChanged();
}

// Switch returns a reference to the subclass's own field, so this assignment fills absToggle or
// apToggle.
void SettingToggle::OnCreate() { Switch() = Get<Toggle>(); }

void SettingToggle::OnEnable() {
    Ref<Toggle>& toggle = Switch();
    if (!toggle) return;
    toggle->SetIsOnWithoutNotify(Stored());
    // Added at each enabling and removed in OnDisable under the same owner, so that listeners do
    // not pile up as the page is opened again and one tap is stored and reported once.
    toggle->OnValueChanged().AddListener(this, [this](bool on) { Changed(on); });
}

void SettingToggle::OnDisable() {
    if (Ref<Toggle>& toggle = Switch()) toggle->OnValueChanged().RemoveListeners(this);
}

void SettingToggle::Changed(bool on) {
    Store(on);
    RefreshHud();
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "source", Screenname, false);
    VeskFirebaseHelper::LogFireBaseEvent(std::string(TapEvent), "button_name", std::string(ButtonName(on)), true);
}

void ABSToggle::Describe(Type<ABSToggle>& type) {
    type.Field("Screenname", &ABSToggle::Screenname).Method("ToggleABS", &ABSToggle::ToggleABS);
}
// Stores the value without the HUD refresh and the report that SettingToggle::Changed adds.
void ABSToggle::ToggleABS(bool on) { Store(on); }
bool ABSToggle::Stored() const { return Vesk::ABSOn(); }
void ABSToggle::Store(bool on) const { Vesk::ABSOn.Set(on); }

void AutoParkingToggle::Describe(Type<AutoParkingToggle>& type) {
    type.Field("Screenname", &AutoParkingToggle::Screenname).Method("ToggleAP", &AutoParkingToggle::ToggleAP);
}
void AutoParkingToggle::ToggleAP(bool on) { Store(on); }
bool AutoParkingToggle::Stored() const { return Vesk::AutoParkingOn(); }
void AutoParkingToggle::Store(bool on) const { Vesk::AutoParkingOn.Set(on); }

}  // namespace kerbside
