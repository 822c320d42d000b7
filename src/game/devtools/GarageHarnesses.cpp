/*
 * Lets a test scene try out car looks, garage cameras and catalogue cars without the garage
 * screen. In the customisation tester, a toggle calls Take, which points one shared segmented row
 * at that kind's Apply function, applies the current segment, moves the camera and records
 * CurrentMode for the later return from the free look. The display tester steps an index through
 * the sorted catalogue and replaces the cars on all stands it found at creation. The last
 * component mirrors a colour picker each frame.
 */
#include "game/devtools/GarageHarnesses.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/devtools/DevOnly.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/CarDisplays.h"
#include "game/garage/GarageCameras.h"
#include "game/vehicle/VehicleControl.h"
#include "kits/ui/ColorPicker.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

constexpr float RevertSeconds = 2;  ///< after leaving the free look, the kind's own camera comes back
constexpr float ChannelScale = 255;

// Fetched at each use, not kept, so a listener registered earlier acts on the car that is current
// when it fires. Null means there is none, and the Apply functions then do nothing.
CarCustomisation* Car() { return CarCustomisation::instance.Get(); }
CarCameraSystem* Cameras() { return CarCameraSystem::instance.Get(); }

// The Apply functions share one plain signature so that Take can receive any of them as a function
// pointer and ResetOptions can call them directly.
void ApplyColor(int n) {
    if (Car()) Car()->SetColorMaterial(n);
}
void ApplyDecal(int n) {
    if (Car()) Car()->SetDecalMaterial(n);
}
void ApplyRims(int n) {
    if (Car()) Car()->SetRims(n);
}
void ApplyNeon(int n) {
    if (Car()) Car()->SetNeonLights(n);
}
void ApplySpoiler(int n) {
    if (Car()) Car()->SetSpoiler(n);
}

/// The camera that shows a kind best.
void ShowCameraOf(CustomiseOptions kind) {
    // A scene without a camera system is accepted: the option still changes, only the view stays.
    CarCameraSystem* cameras = Cameras();
    if (!cameras) return;
    switch (kind) {
        case CustomiseOptions::SPOILERS: cameras->EnableSpoilerCam(); break;
        case CustomiseOptions::RIMS: cameras->EnableWheelCam(); break;
        case CustomiseOptions::DECALS: cameras->EnableDecalCam(); break;
        case CustomiseOptions::NEONS: cameras->EnableFreeLookCamera(); break;
        default: cameras->EnableDefaultCamera(); break;
    }
}

}  // namespace

void CarCustomisationTester::Describe(Type<CarCustomisationTester>& type) {
    type.Field("OptionControl", &CarCustomisationTester::OptionControl)
        .Field("SpoilerColorPicker", &CarCustomisationTester::SpoilerColorPicker)
        .Field("ResetButton", &CarCustomisationTester::ResetButton)
        .Field("CurrentMode", &CarCustomisationTester::CurrentMode)
        .Method("SetColorOption", &CarCustomisationTester::SetColorOption)
        .Method("SetDecalOption", &CarCustomisationTester::SetDecalOption)
        .Method("SetRimOption", &CarCustomisationTester::SetRimOption)
        .Method("SetNeonOption", &CarCustomisationTester::SetNeonOption)
        .Method("SetSpoilerOption", &CarCustomisationTester::SetSpoilerOption)
        .Method("EnableFreeCam", &CarCustomisationTester::EnableFreeCam)
        .Method("RevertBackCam", &CarCustomisationTester::RevertBackCam)
        .Method("PreviousCam", &CarCustomisationTester::PreviousCam);
}

// Everything depends on the row having a single owner at a time. Outside a development run it
// returns before touching listeners, camera or mode.
void CarCustomisationTester::Take(CustomiseOptions kind, void (*apply)(int), bool keepReset) {
    if (!IsDevelopmentRun()) return;
    if (OptionControl) {
        // The row is shared by all kinds, so the previous kind's listener has to go; otherwise one
        // segment would change decals and rims together.
        OptionControl->OnValueChanged().RemoveAllListeners();
        OptionControl->OnValueChanged().AddListener(this, [apply](int n) { apply(n); });
        // Applies the segment already selected, because handing over the row does not itself
        // change its value.
        apply(OptionControl->SelectedIndex());
    }
    // With keepReset the button keeps its earlier handler: after decals and then colours, it still
    // resets the decals.
    if (ResetButton && !keepReset) {
        ResetButton->OnClick().RemoveAllListeners();
        ResetButton->OnClick().AddListener(this, [kind] { ResetOptions(kind); });
    }
    ShowCameraOf(kind);
    CurrentMode = kind;
}

void CarCustomisationTester::SetColorOption(bool flag) {
    // A toggle also reports being switched off; only the one switched on may claim the row.
    if (!flag) return;
    // The paint mode is set before Take because Take applies a colour at once; the decal toggle
    // follows the same order.
    if (Car()) Car()->SetCurrentPaintMode(CarPaintMode::COLOR);
    Take(CustomiseOptions::COLORS, ApplyColor, true);
}

void CarCustomisationTester::SetDecalOption(bool flag) {
    if (!flag) return;
    if (Car()) Car()->SetCurrentPaintMode(CarPaintMode::DECAL);
    Take(CustomiseOptions::DECALS, ApplyDecal, false);
}

void CarCustomisationTester::SetRimOption(bool flag) {
    if (flag) Take(CustomiseOptions::RIMS, ApplyRims, false);
}

void CarCustomisationTester::SetNeonOption(bool flag) {
    if (flag) Take(CustomiseOptions::NEONS, ApplyNeon, false);
}

void CarCustomisationTester::SetSpoilerOption(bool flag) {
    if (!flag) return;
    if (SpoilerColorPicker) {
        // The picker paints the spoiler of whichever car is shown now.
        SpoilerColorPicker->OnColorPicked().RemoveAllListeners();
        SpoilerColorPicker->OnColorPicked().AddListener(this, [](Color colour) {
            if (Car()) Car()->SetSpoilerColor(colour);
        });
    }
    Take(CustomiseOptions::SPOILERS, ApplySpoiler, false);
}

// Passes -1, an index no segment has, to ask for the kind's own look. Colours have no reset and
// fall to the default.
void CarCustomisationTester::ResetOptions(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::DECALS: ApplyDecal(-1); break;
        case CustomiseOptions::RIMS: ApplyRims(-1); break;
        case CustomiseOptions::SPOILERS: ApplySpoiler(-1); break;
        case CustomiseOptions::NEONS: ApplyNeon(-1); break;
        default: break;
    }
}

void CarCustomisationTester::EnableFreeCam() {
    if (Cameras()) Cameras()->EnableFreeLookCamera();
    // Drops a return still pending from RevertBackCam, which would otherwise end the new free look
    // within two seconds.
    CancelDelayed("PreviousCam");
}

void CarCustomisationTester::RevertBackCam() {
    Delay("PreviousCam", RevertSeconds, [this] { PreviousCam(); });
}

void CarCustomisationTester::PreviousCam() {
    // The free look is only ever a detour: every kind but the three close-ups returns to the default view.
    ShowCameraOf(CurrentMode == CustomiseOptions::NEONS ? CustomiseOptions::COLORS : CurrentMode);
}

void CarUITest3D::Describe(Type<CarUITest3D>& type) {
    type.Field("_CurrentCarIndex", &CarUITest3D::_CurrentCarIndex)
        .Field("_CarNameToSpawn", &CarUITest3D::_CarNameToSpawn)
        .Method("NextCar", &CarUITest3D::NextCar)
        .Method("PrevCar", &CarUITest3D::PrevCar)
        .Method("SpawnCar", &CarUITest3D::SpawnCar)
        .Method("DestroySpawnedCars", &CarUITest3D::DestroySpawnedCars);
}

// Collected once, so stands created later get no car; ones destroyed since then are caught by the
// null test in SpawnCar.
void CarUITest3D::OnCreate() { _Spawners = Object::FindAllOfType<InstantiateVehicle>(); }

void CarUITest3D::NextCar() { Step(1); }
void CarUITest3D::PrevCar() { Step(-1); }

void CarUITest3D::Step(int by) {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    const int count = catalogue ? static_cast<int>(catalogue->SortedDynamicCars.size()) : 0;
    if (count == 0) return;
    // In C++ the remainder of a negative number is negative, so count is added and the remainder
    // taken again. With five cars, stepping back from 0 gives -1, then 4; stepping on from 4 gives
    // 5, then 0.
    _CurrentCarIndex = ((_CurrentCarIndex + by) % count + count) % count;
    SpawnCar();
}

void CarUITest3D::SpawnCar() {
    const CarDynamicData* catalogue = CarDynamicData::carDynamicData.Get();
    if (!IsDevelopmentRun() || !catalogue) return;
    // Outside the catalogue, as before the first step, there is nothing to show.
    if (_CurrentCarIndex < 0 || static_cast<size_t>(_CurrentCarIndex) >= catalogue->SortedDynamicCars.size()) return;
    _CarNameToSpawn = catalogue->SortedDynamicCars[static_cast<size_t>(_CurrentCarIndex)]._CarName;
    // Must come before the new cars: it looks for every VehicleControl in the scene and would find
    // those as well.
    DestroySpawnedCars();
    for (const Ref<InstantiateVehicle>& stand : _Spawners) {
        if (stand) stand->InstantiateVehiclePrefab(_CarNameToSpawn);
    }
}

void CarUITest3D::DestroySpawnedCars() {
    // Not limited to cars this tester placed: any vehicle found in the scene is destroyed.
    for (const Ref<VehicleControl>& car : Object::FindAllOfType<VehicleControl>()) car->Owner().Destroy();
}

void Demo1::Describe(Type<Demo1>& type) { type.Field("cPicker", &Demo1::cPicker); }

void Demo1::OnFrame() {
    if (!cPicker) return;
    const Color colour = cPicker->PickedColor();
    // Swatch and label are independent; either may be missing. The channels are scaled without
    // rounding, so 0.5 reads as 127.5.
    if (const Ref<Image> swatch = Get<Image>()) swatch->SetColor(colour);
    if (const Ref<Text> label = Owner().GetInChildren<Text>())
        label->SetText(
            fmt::format("R {}\nG {}\nB {}", colour.r * ChannelScale, colour.g * ChannelScale, colour.b * ChannelScale));
}

}  // namespace kerbside
