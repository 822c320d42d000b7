#pragma once

#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"
#include "game/garage/CustomiseOptions.h"

namespace kerbside {

class Animator;
class SegmentedControl;
class Toggle;
class PricingPanel;

/// The customisation panel of the garage: a toggle per kind of option the shown car offers (paint, decals, rims,
/// spoilers, neon). Turning one on opens that kind's palette, points the garage camera at the part and wires the
/// palette to the car's CarCustomisation. A locked swatch brings up the price panel. The back key steps from a
/// palette back to the list of kinds; leaving a palette keeps a preview on the car until the stored looks are applied
/// again.
class CarCustomisationUI : public Component {
public:
    static void Describe(Type<CarCustomisationUI>& type);

    static inline Ref<CarCustomisationUI> instance;

    const _DynamicCarProperties& CurrentCar() const { return _currentCar; }
    void SetCurrentCar(_DynamicCarProperties car) { _currentCar = std::move(car); }
    bool isShowingButtons() const;
    bool isShowingPanel() const;
    CustomiseOptions CurrentMode() const { return currentMode; }

    void ShowCustomiseOptions();
    void ConfigureCarCustomisation(const _DynamicCarProperties& car);
    void InitialiseCustomiseButtons();
    void ShowColorButtons(bool flag) { ShowPalette(CustomiseOptions::COLORS, flag); }
    void ShowDecalButtons(bool flag) { ShowPalette(CustomiseOptions::DECALS, flag); }
    void ShowRimButtons(bool flag) { ShowPalette(CustomiseOptions::RIMS, flag); }
    void ShowSpoilerButtons(bool flag) { ShowPalette(CustomiseOptions::SPOILERS, flag); }
    void ShowNeonButtons(bool flag) { ShowPalette(CustomiseOptions::NEONS, flag); }
    /// True when it stepped back from a palette.
    bool BackButtonPressed();
    void Back() { (void)BackButtonPressed(); }
    void HideEntirePanel();
    void ResetOptions(CustomiseOptions kind);
    void ResetCurrent();
    void ResetAll();
    void EnableFreeCam();
    void RevertBackCam();
    /// Reports a colour chosen from the paint palette.
    void ColorSelectEvent(int number);
    void PreviousCam();

    Ref<Object> _CustomiseButtonsPanel, _CustomisePanel, _CustomiseOptionPanel, ResetButton, ResetAllButton;
    /// The showroom's bright lights, dimmed while neon is chosen so that the glow shows.
    /// The showroom lights, dimmed while the neon palette is open.
    Ref<Animator> LightControls;
    Ref<SegmentedControl> _ColorPallete, _DecalPallete, _RimPallete, _SpoilerPallete, _NeonPallete;
    Ref<Toggle> _color, _decal, _rim, _spoiler, _neon;
    Ref<PricingPanel> pricingPanel;

private:
    void OnCreate() override;
    void OnStart() override;

    Ref<SegmentedControl> PaletteOf(CustomiseOptions kind) const;
    void ShowPalette(CustomiseOptions kind, bool flag);
    void Clicked(CustomiseOptions kind, int n);
    /// The price panel shows for a locked option and hides for an open one.
    void ShowPrice(CustomiseOptions kind, int n);

    _DynamicCarProperties _currentCar;
    CustomiseOptions currentMode = CustomiseOptions::COLORS;
};

}  // namespace kerbside
