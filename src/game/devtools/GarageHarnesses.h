#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/garage/CustomiseOptions.h"

namespace kerbside {

class Button;
class ColorPicker;
class InstantiateVehicle;
class SegmentedControl;
class Text;

/// Drives the newest car's customisation and the garage's cameras without the garage screen: a toggle per option
/// kind hands the segmented row to that kind, so that choosing segment n shows option n of the kind, and the reset
/// button takes the kind's own look back. Developer runs only.
class CarCustomisationTester : public Component {
public:
    static void Describe(Type<CarCustomisationTester>& type);

    void SetColorOption(bool flag);
    void SetDecalOption(bool flag);
    void SetRimOption(bool flag);
    void SetNeonOption(bool flag);
    void SetSpoilerOption(bool flag);
    static void ResetOptions(CustomiseOptions kind);
    void EnableFreeCam();
    void RevertBackCam();
    void PreviousCam();

    Ref<SegmentedControl> OptionControl;
    Ref<ColorPicker> SpoilerColorPicker;
    Ref<Button> ResetButton;
    CustomiseOptions CurrentMode = CustomiseOptions::COLORS;

private:
    /// Hands the row to `kind`, whose `apply` shows option n; the reset button resets the kind unless `keepReset`.
    void Take(CustomiseOptions kind, void (*apply)(int), bool keepReset);
};

/// Puts any catalogue car on every display stand of the scene, stepping through the catalogue. Developer runs only.
class CarUITest3D : public Component {
public:
    static void Describe(Type<CarUITest3D>& type);

    void NextCar();
    void PrevCar();
    void SpawnCar();
    void DestroySpawnedCars();

    int _CurrentCarIndex = -1;
    std::string _CarNameToSpawn = "ts_sed_007";

private:
    void OnCreate() override;
    void Step(int by);

    std::vector<Ref<InstantiateVehicle>> _Spawners;
};

/// Shows the colour a picker has picked, as a swatch and as its red, green and blue in 0..255.
class Demo1 : public Component {
public:
    static void Describe(Type<Demo1>& type);
    Ref<ColorPicker> cPicker;

private:
    void OnFrame() override;
};

}  // namespace kerbside
