/*
 * Runs the garage's customisation screen as two views that swap places: a list of option kinds and
 * one open palette. ShowCustomiseOptions copies the current car's setup into
 * CarCustomisation::instance and shows the list; a toggle leads through ShowPalette to a palette,
 * and a swatch through Clicked to a preview and its price. currentMode carries the open kind, so
 * resets and the delayed camera return know what they act on. Set the current car before showing
 * the list, and return to the list before opening another palette, since that step hides the old
 * one.
 */
#include "game/garage/CarCustomisationUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Toggle.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/GarageCameras.h"
#include "game/garage/OptionButtons.h"
#include "game/results/ResultEvents.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

/// The lights animator's flag: off while the neon palette is open.
constexpr std::string_view LightOnParameter = "isLightOn";

constexpr CustomiseOptions Kinds[] = {CustomiseOptions::COLORS, CustomiseOptions::DECALS, CustomiseOptions::RIMS,
                                      CustomiseOptions::SPOILERS, CustomiseOptions::NEONS};

const char* ButtonName(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::DECALS: return "decals";
        case CustomiseOptions::RIMS: return "rims";
        case CustomiseOptions::SPOILERS: return "spoilers";
        case CustomiseOptions::NEONS: return "neon";
        default: return "paint";
    }
}

}  // namespace

// The three Required panels are switched without a null test in ShowCustomiseOptions and
// ShowPalette; the other fields may stay unset and are tested before use.
void CarCustomisationUI::Describe(Type<CarCustomisationUI>& type) {
    type.Field("_CustomiseButtonsPanel", &CarCustomisationUI::_CustomiseButtonsPanel, Required)
        .Field("_CustomisePanel", &CarCustomisationUI::_CustomisePanel, Required)
        .Field("_CustomiseOptionPanel", &CarCustomisationUI::_CustomiseOptionPanel, Required)
        .Field("ResetButton", &CarCustomisationUI::ResetButton)
        .Field("ResetAllButton", &CarCustomisationUI::ResetAllButton)
        .Field("LightControls", &CarCustomisationUI::LightControls)
        .Field("_ColorPallete", &CarCustomisationUI::_ColorPallete)
        .Field("_DecalPallete", &CarCustomisationUI::_DecalPallete)
        .Field("_RimPallete", &CarCustomisationUI::_RimPallete)
        .Field("_SpoilerPallete", &CarCustomisationUI::_SpoilerPallete)
        .Field("_NeonPallete", &CarCustomisationUI::_NeonPallete)
        .Field("_color", &CarCustomisationUI::_color)
        .Field("_decal", &CarCustomisationUI::_decal)
        .Field("_rim", &CarCustomisationUI::_rim)
        .Field("_spoiler", &CarCustomisationUI::_spoiler)
        .Field("_neon", &CarCustomisationUI::_neon)
        .Field("pricingPanel", &CarCustomisationUI::pricingPanel)
        .Method("CurrentCar", &CarCustomisationUI::SetCurrentCar)
        .Method("ShowCustomiseOptions", &CarCustomisationUI::ShowCustomiseOptions)
        .Method("ShowColorButtons", &CarCustomisationUI::ShowColorButtons)
        .Method("ShowDecalButtons", &CarCustomisationUI::ShowDecalButtons)
        .Method("ShowRimButtons", &CarCustomisationUI::ShowRimButtons)
        .Method("ShowSpoilerButtons", &CarCustomisationUI::ShowSpoilerButtons)
        .Method("ShowNeonButtons", &CarCustomisationUI::ShowNeonButtons)
        .Method("Back", &CarCustomisationUI::Back)
        .Method("HideEntirePanel", &CarCustomisationUI::HideEntirePanel)
        .Method("ResetCurrent", &CarCustomisationUI::ResetCurrent)
        .Method("ResetAll", &CarCustomisationUI::ResetAll)
        .Method("EnableFreeCam", &CarCustomisationUI::EnableFreeCam)
        .Method("RevertBackCam", &CarCustomisationUI::RevertBackCam)
        .Method("ColorSelectEvent", &CarCustomisationUI::ColorSelectEvent);
}

void CarCustomisationUI::OnCreate() { instance = this; }

void CarCustomisationUI::OnStart() {
    for (const CustomiseOptions kind : Kinds) {
        const Ref<SegmentedControl> palette = PaletteOf(kind);
        if (!palette) continue;
        // Clearing first leaves one listener per palette, so a click runs Clicked once. The lambda
        // takes kind by value because it outlives the loop.
        palette->OnValueChanged().RemoveAllListeners();
        palette->OnValueChanged().AddListener(this, [this, kind](int n) { Clicked(kind, n); });
    }
    const std::pair<Ref<Toggle>, CustomiseOptions> toggles[] = {{_color, CustomiseOptions::COLORS},
                                                                {_decal, CustomiseOptions::DECALS},
                                                                {_rim, CustomiseOptions::RIMS},
                                                                {_spoiler, CustomiseOptions::SPOILERS},
                                                                {_neon, CustomiseOptions::NEONS}};
    for (const auto& [toggle, kind] : toggles) {
        if (!toggle) continue;
        toggle->OnValueChanged().RemoveAllListeners();
        toggle->OnValueChanged().AddListener(this, [this, kind](bool on) { ShowPalette(kind, on); });
    }
    HideEntirePanel();
}

// Doubles as the test for an open palette: ShowPalette switches this panel on and
// ShowCustomiseOptions switches it off.
bool CarCustomisationUI::isShowingButtons() const {
    return _CustomiseButtonsPanel && _CustomiseButtonsPanel->IsActive();
}
bool CarCustomisationUI::isShowingPanel() const { return _CustomisePanel && _CustomisePanel->IsActive(); }

Ref<SegmentedControl> CarCustomisationUI::PaletteOf(CustomiseOptions kind) const {
    switch (kind) {
        case CustomiseOptions::COLORS: return _ColorPallete;
        case CustomiseOptions::DECALS: return _DecalPallete;
        case CustomiseOptions::RIMS: return _RimPallete;
        case CustomiseOptions::SPOILERS: return _SpoilerPallete;
        case CustomiseOptions::NEONS: return _NeonPallete;
    }
    return nullptr;
}

// Returns the screen to the list of kinds. A _CustomiseOption of 0 hides _CustomisePanel, 1 shows
// it without the reset-all button, and other values show both.
void CarCustomisationUI::ShowCustomiseOptions() {
    _CustomisePanel->SetActive(_currentCar._CustomiseOption != 0);
    _CustomiseOptionPanel->SetActive(true);
    // Cleared without notifying, so no listener runs now and the toggle of the palette just left
    // can be turned on again.
    for (const Ref<Toggle>& toggle : {_color, _decal, _rim, _spoiler, _neon})
        if (toggle) toggle->SetIsOnWithoutNotify(false);
    if (ResetAllButton) ResetAllButton->SetActive(_currentCar._CustomiseOption != 1);
    _CustomiseButtonsPanel->SetActive(false);
    if (pricingPanel) pricingPanel->ShowPanel(false);
    // The order matters: InitialiseCustomiseButtons reads the modes that this call puts on the car
    // copy, and would otherwise offer kinds from the earlier setting.
    ConfigureCarCustomisation(_currentCar);
    InitialiseCustomiseButtons();
    currentMode = NoOption;
}

// An empty palette in the record leaves the copy's own colours in place, while the modes are
// overwritten either way, even with 0. Without a car copy nothing changes.
void CarCustomisationUI::ConfigureCarCustomisation(const _DynamicCarProperties& car) {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    if (!custom) return;
    if (!car._ColorPallette.empty()) custom->_ColorPalletes = car._ColorPallette;
    custom->SetModes(car._CustomiseOption);
}

// Shows the toggles that the copy's modes allow and hides the palettes. ShowPalette hides none, so
// this step keeps two palettes from showing together.
void CarCustomisationUI::InitialiseCustomiseButtons() {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    const int modes = custom ? custom->Modes() : 0;
    const std::pair<Ref<Toggle>, CustomiseOptions> toggles[] = {{_color, CustomiseOptions::COLORS},
                                                                {_decal, CustomiseOptions::DECALS},
                                                                {_rim, CustomiseOptions::RIMS},
                                                                {_spoiler, CustomiseOptions::SPOILERS},
                                                                {_neon, CustomiseOptions::NEONS}};
    for (const auto& [toggle, kind] : toggles)
        if (toggle) toggle->Owner().SetActive(HasOption(modes, kind));
    for (const CustomiseOptions kind : Kinds)
        if (const Ref<SegmentedControl> palette = PaletteOf(kind)) palette->Owner().SetActive(false);
    if (ResetButton) ResetButton->SetActive(false);
}

// Turning a toggle off does nothing here, and a missing car copy or palette leaves the screen as
// it was, before any event is logged.
void CarCustomisationUI::ShowPalette(CustomiseOptions kind, bool flag) {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    const Ref<SegmentedControl> palette = PaletteOf(kind);
    if (!flag || !custom || !palette) return;
    LogEvent("tap_screen_button", {{"source", "catalogue"}, {"button_name", ButtonName(kind)}});
    _CustomiseButtonsPanel->SetActive(true);
    _CustomiseOptionPanel->SetActive(false);
    palette->Owner().SetActive(true);
    currentMode = kind;
    // One swatch for each option the car can show; the rest of the row stays hidden.
    const int count = custom->OptionCount(kind);
    // Counts segments rather than children, so other objects in the row keep their state and take
    // no place. With a count of 3 and five segments, places 0, 1 and 2 show and 3 and 4 are
    // hidden.
    int place = 0;
    for (const Ref<Object>& swatch : palette->Owner().Children())
        if (swatch->Get<Segment>()) swatch->SetActive(place++ < count);
    // Paint gets no reset button because ResetOptions has no case for COLORS.
    if (ResetButton) ResetButton->SetActive(kind != CustomiseOptions::COLORS);
    if (LightControls) LightControls->SetBool(LightOnParameter, kind != CustomiseOptions::NEONS);
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    int stored = -1;
    switch (kind) {
        case CustomiseOptions::COLORS:
            custom->SetCurrentPaintMode(CarPaintMode::COLOR);
            stored = custom->ColorNumber();
            if (GarageCameraSwitcher::instance) GarageCameraSwitcher::instance->SetProperDefaultCamera();
            break;
        case CustomiseOptions::DECALS:
            stored = custom->DecalNumber();
            // The mode turns to DECAL here only when a decal is stored; opening the palette with
            // -1 keeps the present paint mode.
            if (stored >= 0) custom->SetCurrentPaintMode(CarPaintMode::DECAL);
            if (cameras) cameras->EnableDecalCam();
            break;
        case CustomiseOptions::RIMS:
            stored = custom->RimNumber();
            if (cameras) cameras->EnableWheelCam();
            break;
        case CustomiseOptions::SPOILERS:
            stored = custom->SpoilerNumber();
            if (cameras) cameras->EnableSpoilerCam();
            break;
        case CustomiseOptions::NEONS:
            stored = custom->NeonNumber();
            if (cameras) cameras->EnableDefaultCamera();
            break;
    }
    // Clearing first lets the stored number count as a new selection even if the palette still had
    // it marked. The next call then runs Clicked, which previews that option; a stored -1 is
    // turned away there.
    palette->SetSelectedIndexWithoutNotify(-1);
    palette->SetSelectedIndex(stored);
    // Must follow the selection, because Clicked may have just brought the price panel up through
    // ShowPrice.
    if (pricingPanel) pricingPanel->ShowPanel(false);
    custom->Selected(kind)();
}

// The option is previewed, and stored if unlocked, before ShowPrice asks about its lock. A
// negative n means a cleared selection and changes nothing.
void CarCustomisationUI::Clicked(CustomiseOptions kind, int n) {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    if (!custom || n < 0) return;
    switch (kind) {
        case CustomiseOptions::COLORS: custom->ColorOptionClicked(n); break;
        case CustomiseOptions::DECALS: custom->DecalOptionClicked(n); break;
        case CustomiseOptions::RIMS: custom->RimOptionClicked(n); break;
        case CustomiseOptions::SPOILERS: custom->SpoilerOptionClicked(n); break;
        case CustomiseOptions::NEONS: custom->NeonOptionClicked(n); break;
    }
    ShowPrice(kind, n);
}

void CarCustomisationUI::ShowPrice(CustomiseOptions kind, int n) {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    if (!pricingPanel || !custom) return;
    pricingPanel->UpdatePricingPanel(kind, n, !custom->isOptionUnlocked(n, kind));
}

// With no palette open it returns false and changes nothing, leaving the key to the caller. The
// lights flag is set again because the neon palette cleared it.
bool CarCustomisationUI::BackButtonPressed() {
    if (!isShowingButtons()) return false;
    if (LightControls) LightControls->SetBool(LightOnParameter, true);
    if (GarageCameraSwitcher::instance) GarageCameraSwitcher::instance->SetProperDefaultCamera();
    ShowCustomiseOptions();
    return true;
}

void CarCustomisationUI::HideEntirePanel() {
    if (CarCustomisation::instance) CarCustomisation::instance->ApplyCustomOptions();
}

// Each case needs both calls: the first stores -1, the second gives the car its own look back at
// once. With the number alone, the old look would stay until the next ApplyCustomOptions.
void CarCustomisationUI::ResetOptions(CustomiseOptions kind) {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    if (!custom) return;
    switch (kind) {
        case CustomiseOptions::DECALS:
            custom->SetDecalNumber(-1);
            custom->SetDecalMaterial(-1);
            break;
        case CustomiseOptions::RIMS:
            custom->SetRimNumber(-1);
            custom->SetRims(-1);
            break;
        case CustomiseOptions::SPOILERS:
            custom->SetSpoilerNumber(-1);
            custom->SetSpoiler(-1);
            break;
        case CustomiseOptions::NEONS:
            custom->SetNeonNumber(-1);
            custom->SetNeonLights(-1);
            break;
        default: break;
    }
}

// The selection is cleared without notifying so that Clicked does not run, and the event comes
// last so that listeners find the reset done.
void CarCustomisationUI::ResetCurrent() {
    if (const Ref<SegmentedControl> palette = PaletteOf(currentMode)) palette->SetSelectedIndexWithoutNotify(-1);
    if (pricingPanel) pricingPanel->ShowPanel(false);
    ResetOptions(currentMode);
    if (CarCustomisation::instance) CarCustomisation::instance->Selected(currentMode)();
}

// Stores -1 for four kinds and then applies once, instead of changing the car after each. The
// paint number is left alone.
void CarCustomisationUI::ResetAll() {
    const Ref<CarCustomisation> custom = CarCustomisation::instance;
    if (!custom) return;
    custom->SetDecalNumber(-1);
    custom->SetNeonNumber(-1);
    custom->SetRimNumber(-1);
    custom->SetSpoilerNumber(-1);
    custom->ApplyCustomOptions();
}

// A return still pending from RevertBackCam is cancelled first; otherwise it would pull the camera
// away in the middle of free look.
void CarCustomisationUI::EnableFreeCam() {
    CancelDelayed("PreviousCam");
    if (CarCameraSystem::instance) CarCameraSystem::instance->EnableFreeLookCamera();
}

// PreviousCam reads currentMode when the delay ends, not when it is asked for. If the player
// leaves the rim palette meanwhile, the camera goes to the default view instead of the wheel.
void CarCustomisationUI::RevertBackCam() {
    Delay("PreviousCam", 3, [this] { PreviousCam(); });
}

void CarCustomisationUI::ColorSelectEvent(int number) {
    LogEvent("select_item", {{"item_name", VeskGameConstants::CurrentCar()},
                             {"item_no", VeskGameConstants::Last_Current_Index() + 1},
                             {"color_no", number},
                             {"item_type", "color"},
                             {"content_name", VeskGameConstants::ChapterPlayed()},
                             {"level", VeskGameConstants::LastPlayedLevelNo()},
                             {"source", "catalogue"},
                             {"session", VeskGameConstants::SessionCounter()},
                             {"item_category", VeskGameConstants::CurrentCarCategory()}});
}

// Paint, neon and the list of kinds share the default view; a missing camera object leaves the
// view unchanged.
void CarCustomisationUI::PreviousCam() {
    const Ref<CarCameraSystem> cameras = CarCameraSystem::instance;
    switch (currentMode) {
        case CustomiseOptions::SPOILERS:
            if (cameras) cameras->EnableSpoilerCam();
            return;
        case CustomiseOptions::RIMS:
            if (cameras) cameras->EnableWheelCam();
            return;
        case CustomiseOptions::DECALS:
            if (cameras) cameras->EnableDecalCam();
            return;
        default:
            if (GarageCameraSwitcher::instance) GarageCameraSwitcher::instance->SetProperDefaultCamera();
    }
}

}  // namespace kerbside
