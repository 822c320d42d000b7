/*
 * Dresses a car in its paint, decal, rims, spoiler and neon, and keeps each choice in Prefs under
 * the car's name. OnCreate finds the car and its catalogue record; OnStart records the car's own
 * materials, builds the paints from them and replays the stored choices through
 * ApplyCustomOptions. The option handlers change the look, raise an event for listeners and store
 * the number only when the option is unlocked. `slots` and `defaults` run in parallel, one entry
 * per renderer, and are what lets a paint or decal be taken off again. Numbers that match no entry
 * fall back to the car's own look.
 */
#include "game/garage/CarCustomisation.h"

#include <algorithm>

#include <fmt/format.h>
#include "engine/platform/Prefs.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Sprite.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/CarCustomisationUI.h"
#include "game/garage/OptionButtons.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"

namespace kerbside {
namespace {

// Turns a wheel's radius into the scale of the rim object placed in it; see PlaceRims.
constexpr float RimShare = 0.64f;
constexpr float GlowShare = 0.55f;  // the pool of light on the ground, as a share of the neon's colour  // the rim's
                                    // radius over the wheel's, as the car's own rims are built

Color ToColor(Color32 c) { return {c.r / 255.f, c.g / 255.f, c.b / 255.f, c.a / 255.f}; }

// Gives null for a negative number or one past the end, which is how a stored -1 comes to mean "no
// choice". The pointer refers into the list, so it must not be kept across a change to that list.
template <class T>
const T* At(const std::vector<T>& list, int n) {
    return n >= 0 && n < static_cast<int>(list.size()) ? &list[static_cast<size_t>(n)] : nullptr;
}

}  // namespace

void RimPreset::Describe(Type<RimPreset>& type) {
    type.Field("_rim", &RimPreset::_rim).Field("_xOffset", &RimPreset::_xOffset);
}

void SpoilerPreset::Describe(Type<SpoilerPreset>& type) {
    type.Field("_spoiler", &SpoilerPreset::_spoiler)
        .Field("_positionOffset", &SpoilerPreset::_positionOffset)
        .Field("_scale", &SpoilerPreset::_scale);
}

// `_ColorPalletes` is not registered, as OnCreate fills it from the car's record. `_modes` is
// registered, but OnCreate replaces it whenever the component sits under a Cars.
void CarCustomisation::Describe(Type<CarCustomisation>& type) {
    type.Field("_modes", &CarCustomisation::_modes)
        .Field("_decalMaterials", &CarCustomisation::_decalMaterials)
        .Field("_decalIcons", &CarCustomisation::_decalIcons)
        .Field("_neonColors", &CarCustomisation::_neonColors)
        .Field("_rimObjects", &CarCustomisation::_rimObjects)
        .Field("_spoilerObjects", &CarCustomisation::_spoilerObjects)
        .Field("_defaultRim", &CarCustomisation::_defaultRim)
        .Field("_defaultSpoiler", &CarCustomisation::_defaultSpoiler)
        .Field("_glow", &CarCustomisation::_glow)
        .Field("_shadow", &CarCustomisation::_shadow)
        .Field("NeonMaterial", &CarCustomisation::NeonMaterial)
        .Field("SpoilerMaterial", &CarCustomisation::SpoilerMaterial)
        .Field("_rimScale", &CarCustomisation::_rimScale)
        .Field("paintSlot", &CarCustomisation::paintSlot)
        .Field("decalSlot", &CarCustomisation::decalSlot)
        .Field("ColorSelected", &CarCustomisation::ColorSelected)
        .Field("DecalSelected", &CarCustomisation::DecalSelected)
        .Field("RimSelected", &CarCustomisation::RimSelected)
        .Field("SpoilerSelected", &CarCustomisation::SpoilerSelected)
        .Field("NeonSelected", &CarCustomisation::NeonSelected)
        .Method("ApplyCustomOptions", &CarCustomisation::ApplyCustomOptions)
        .Method("ColorOptionClicked", &CarCustomisation::ColorOptionClicked)
        .Method("DecalOptionClicked", &CarCustomisation::DecalOptionClicked)
        .Method("RimOptionClicked", &CarCustomisation::RimOptionClicked)
        .Method("SpoilerOptionClicked", &CarCustomisation::SpoilerOptionClicked)
        .Method("NeonOptionClicked", &CarCustomisation::NeonOptionClicked);
}

// The latest component created becomes `instance`. Without a Cars above it, the rest is skipped
// and OnStart stops at the same check, so the car keeps the look it came with.
void CarCustomisation::OnCreate() {
    instance = this;
    carScript = Owner().GetInParents<Cars>().Get();
    if (!carScript) return;
    carName = carScript->carName;
    if (const Ref<CarDynamicData> catalogue = CarDynamicData::carDynamicData) {
        const auto& cars = catalogue->SortedDynamicCars;
        const auto found = std::ranges::find(cars, carName, &_DynamicCarProperties::_CarName);
        if (found != cars.end()) thisCar = *found;
    }
    // A copy outside the garage takes its option set and palette from its own record.
    _modes = thisCar._CustomiseOption;
    // An empty palette in the record leaves the palette already held here.
    if (!thisCar._ColorPallette.empty()) _ColorPalletes = thisCar._ColorPallette;
}

// The order matters. The slots must be known before paints can be made from them, and `started` is
// set last because ApplyCustomOptions does nothing without it; a call from elsewhere before this
// point is therefore harmless to the recorded defaults. The UI is told first, ahead of the guards,
// so it also hears of a car that has no options.
void CarCustomisation::OnStart() {
    if (CarCustomisationUI::instance && instance.Get() == this) CarCustomisationUI::instance->ShowCustomiseOptions();
    if (!carScript || _modes == 0) return;
    FindSlots();
    MakeColorMaterials();
    FitGlow();
    started = true;
    ApplyCustomOptions();
}

Cars* CarCustomisation::CarScript() { return carScript; }

// Looked up on first use and then kept. While nothing is found the result is null and the next
// call tries again, so callers check it each time.
VehicleControl* CarCustomisation::CarControlScript() {
    if (!carControl && carScript) carControl = carScript->Owner().Get<VehicleControl>();
    return carControl.Get();
}

void CarCustomisation::FitGlow() {
    // The underglow spreads a little beyond the wheels.
    const VehicleControl* control = CarControlScript();
    const Ref<Object> floor = _glow ? _glow->FindChild("Floor") : nullptr;
    if (!control || !floor) return;
    const ConnectWheel& w = control->carWheels.wheels;
    // The front pair gives the width and the left side gives the length, so the back right wheel
    // is not needed.
    if (!w.frontLeft || !w.frontRight || !w.backLeft) return;
    // With front wheels at x -0.8 and 0.8 and left wheels at z 1.3 and -1.3, the floor becomes 1.6
    // + 0.9 = 2.5 wide and 2.6 + 1.8 = 4.4 long.
    const float width = std::abs(w.frontLeft->LocalPosition().x - w.frontRight->LocalPosition().x) + 0.9f;
    const float length = std::abs(w.frontLeft->LocalPosition().z - w.backLeft->LocalPosition().z) + 1.8f;
    floor->SetLocalScale({width, 1, length});
}

// Must run while the car still wears its own materials: whatever is in the slots now becomes what
// RestoreSlots puts back and what paint 0 is. Run again after a paint was applied, it would record
// that paint as the car's own.
void CarCustomisation::FindSlots() {
    slots.clear();
    defaults.clear();
    for (const Ref<MeshRenderer>& renderer : {carScript->body, carScript->leftDoor, carScript->rightDoor}) {
        // A skipped renderer adds to neither list, which keeps `defaults[r]` belonging to
        // `slots[r]`.
        if (!renderer || !renderer->GetMesh()) continue;
        Slots found{renderer, {}, {}};
        std::vector<std::pair<std::string, Asset<Material>>> own;
        for (size_t i = 0; i < renderer->GetMesh()->PartCount(); ++i) {
            const std::string slot(renderer->GetMesh()->SlotName(i));
            if (slot == paintSlot) found.paint.push_back(slot);
            if (slot == decalSlot) found.decal.push_back(slot);
            own.emplace_back(slot, renderer->SlotMaterial(slot));
        }
        slots.push_back(std::move(found));
        defaults.push_back(std::move(own));
    }
}

// Paint numbers and palette entries share an index: a palette of 4 gives the car's own paint as 0
// and three copies as 1 to 3. With no material in a paint slot the list stays empty, and
// SetColorMaterial then leaves the paint alone.
void CarCustomisation::MakeColorMaterials() {
    // Paint 0 is the car's own; the others are its finish in the palette's colours.
    _colorMaterials.clear();
    Asset<Material> factory;
    // The search ends with the first renderer that has a painted slot. The body comes before the
    // doors in `slots`, so its paint is preferred.
    for (size_t r = 0; r < slots.size() && !factory; ++r)
        for (const auto& [slot, material] : defaults[r])
            if (slot == paintSlot && material) factory = material;
    if (!factory) return;
    _colorMaterials.push_back(factory);
    decalFollowsPaint = false;
    // One decal slot on any renderer whose colour equals the paint's exactly is enough to make the
    // whole car's decal slots follow the paint.
    for (size_t r = 0; r < slots.size(); ++r)
        for (const auto& [slot, material] : defaults[r])
            if (slot == decalSlot && material && material->color == factory->color) decalFollowsPaint = true;
    if (!_ColorPalletes.empty()) {
        // Entry 0 is overwritten so that PaintSwatch shows the real factory colour. Adding 0.5
        // rounds instead of cutting off: a channel of 0.5 gives 127.5 + 0.5 = 128. Channels are
        // expected between 0 and 1.
        const Color own = factory->color;
        _ColorPalletes[0] = Color32{static_cast<uint8_t>(own.r * 255 + 0.5f), static_cast<uint8_t>(own.g * 255 + 0.5f),
                                    static_cast<uint8_t>(own.b * 255 + 0.5f), 255};
    }
    for (size_t n = 1; n < _ColorPalletes.size(); ++n) {
        // Each paint is its own copy, so it keeps the factory finish and recolouring it leaves the
        // car's original material unchanged.
        Asset<Material> paint = Asset<Material>::Make(*factory);
        paint->color = ToColor(_ColorPalletes[n]);
        // The palette's alpha is dropped, so an entry with a low alpha still gives an opaque paint
        // value.
        paint->color.a = 1;
        _colorMaterials.push_back(paint);
    }
}

// A null material leaves the slots as they are, so callers may pass on a paint they could not
// find.
void CarCustomisation::PutIntoSlots(bool decal, const Asset<Material>& material) {
    if (!material) return;
    for (const Slots& s : slots) {
        if (!s.renderer) continue;
        for (const std::string& slot : decal ? s.decal : s.paint) s.renderer->SetSharedMaterial(slot, material);
    }
}

// Works renderer by renderer because the body and the doors may each have had a different material
// in the same named slot.
void CarCustomisation::RestoreSlots(bool decal) {
    for (size_t r = 0; r < slots.size(); ++r) {
        if (!slots[r].renderer) continue;
        for (const std::string& slot : decal ? slots[r].decal : slots[r].paint)
            for (const auto& [name, material] : defaults[r])
                if (name == slot) slots[r].renderer->SetSharedMaterial(slot, material);
    }
}

// Stored choices.

int CarCustomisation::StoredNumber(CustomiseOptions kind, int fallback) const {
    // Keyed by car name and option kind, so two copies of the same car share their choices. The
    // fallback stands for a car on which nothing was chosen yet.
    return Prefs::GetInt(CustomisationKeys::Number(carName, kind), fallback);
}

void CarCustomisation::StoreNumber(CustomiseOptions kind, int n) const {
    Prefs::SetInt(CustomisationKeys::Number(carName, kind), n);
    Prefs::Save();
}

// Reading the mode can also write it: a car that offers decals but no colours, with no mode saved,
// is stored as a decal car here. Other cars without a saved mode count as painted. The mode is
// stored as the enumerator's number and compared with 1, so DECAL must keep that value.
CarPaintMode CarCustomisation::CurrentPaintMode() {
    const std::string key = CustomisationKeys::PaintMode(carName);
    if (!Prefs::Has(key) && HasOption(_modes, CustomiseOptions::DECALS) &&
        !HasOption(_modes, CustomiseOptions::COLORS)) {
        Prefs::SetInt(key, static_cast<int>(CarPaintMode::DECAL));
        Prefs::Save();
    }
    return Prefs::GetInt(key, 0) == 1 ? CarPaintMode::DECAL : CarPaintMode::COLOR;
}

void CarCustomisation::SetCurrentPaintMode(CarPaintMode mode) {
    // The old mode has to be read before the new one is stored below, or the change from decal to
    // colour would go unnoticed and the decal would stay on.
    if (mode == CarPaintMode::COLOR && CurrentPaintMode() == CarPaintMode::DECAL) {
        ResetDecalMaterials();
        if (HasOption(_modes, CustomiseOptions::COLORS)) SetColorMaterial(ColorNumber());
    }
    Prefs::SetInt(CustomisationKeys::PaintMode(carName), static_cast<int>(mode));
    Prefs::Save();
}

int CarCustomisation::ColorNumber() const { return StoredNumber(CustomiseOptions::COLORS, 0); }
// Colour falls back to 0, which is the car's own paint. The other kinds use -1, because their
// entry 0 is already a bought-on part and only a number outside the list means the car's own.
int CarCustomisation::DecalNumber() const { return StoredNumber(CustomiseOptions::DECALS, -1); }
int CarCustomisation::RimNumber() const { return StoredNumber(CustomiseOptions::RIMS, -1); }
int CarCustomisation::SpoilerNumber() const { return StoredNumber(CustomiseOptions::SPOILERS, -1); }
int CarCustomisation::NeonNumber() const { return StoredNumber(CustomiseOptions::NEONS, -1); }

void CarCustomisation::SetColorNumber(int n) {
    SetCurrentPaintMode(CarPaintMode::COLOR);
    StoreNumber(CustomiseOptions::COLORS, n);
}

// Writes the mode directly, since going to decals needs no slot restored. StoreNumber saves
// afterwards, so one save covers both values.
void CarCustomisation::SetDecalNumber(int n) {
    Prefs::SetInt(CustomisationKeys::PaintMode(carName), static_cast<int>(CarPaintMode::DECAL));
    StoreNumber(CustomiseOptions::DECALS, n);
}

void CarCustomisation::SetRimNumber(int n) { StoreNumber(CustomiseOptions::RIMS, n); }
void CarCustomisation::SetSpoilerNumber(int n) { StoreNumber(CustomiseOptions::SPOILERS, n); }
void CarCustomisation::SetNeonNumber(int n) { StoreNumber(CustomiseOptions::NEONS, n); }

// Looks.

void CarCustomisation::ResetDecalMaterials() { RestoreSlots(true); }

// The decal slots go back to their defaults first, so any decal is lost and must be put on after
// the paint. A negative number stops there and leaves the paint slots untouched.
void CarCustomisation::SetColorMaterial(int n) {
    ResetDecalMaterials();
    if (n < 0) return;
    const Asset<Material>* paint = At(_colorMaterials, n);
    // A number the car has no paint for shows its own.
    const Asset<Material> chosen = paint ? *paint : At(_colorMaterials, 0) ? _colorMaterials[0] : nullptr;
    PutIntoSlots(false, chosen);
    // A decal band drawn in the body's colour is part of the body until a decal is chosen.
    if (decalFollowsPaint) PutIntoSlots(true, chosen);
}

// The number must be within both the option count and the material list. Anything else, such as
// -1, takes the decal off and repaints in the stored colour, because restoring alone would leave a
// band that follows the paint in the factory colour.
void CarCustomisation::SetDecalMaterial(int n) {
    const Asset<Material>* decal = n < OptionCount(CustomiseOptions::DECALS) ? At(_decalMaterials, n) : nullptr;
    if (decal) {
        PutIntoSlots(true, *decal);
        return;
    }
    ResetDecalMaterials();
    if (HasOption(_modes, CustomiseOptions::COLORS)) SetColorMaterial(ColorNumber());
}

// A mount is the first child of a wheel object, and rims hang under it. Wheels without a child are
// passed over, and the secondary wheels are included so that extra axles get the same rims.
std::vector<Ref<Object>> CarCustomisation::WheelMounts() {
    std::vector<Ref<Object>> mounts;
    VehicleControl* control = CarControlScript();
    if (!control) return mounts;
    const ConnectWheel& w = control->carWheels.wheels;
    std::vector<Ref<Object>> wheels{w.backLeft, w.backRight, w.frontLeft, w.frontRight};
    for (const Ref<Object>& extra : control->secondaryWheels) wheels.push_back(extra);
    for (const Ref<Object>& wheel : wheels)
        if (wheel && wheel->ChildCount() > 0) mounts.push_back(&wheel->Child(0));
    return mounts;
}

void CarCustomisation::PlaceRims(const Object& rim, float xOffset) {
    const VehicleControl* control = CarControlScript();
    const float radius = control ? control->carWheels.setting.Radius : 0.4f;
    // With a radius of 0.4, also the value used when the car has no control script, and a
    // `_rimScale` of 1, this gives 0.4 * 0.64 = 0.256 on all three axes.
    const float scale = radius * RimShare * _rimScale;
    // Only forgets the earlier rims; SetRims has already called Destroy on those under the mounts
    // before it gets here.
    _carWheels.clear();
    for (const Ref<Object>& mount : WheelMounts()) {
        Object& placed = rim.Instantiate(mount);
        placed.SetActive(true);
        placed.SetLocalPosition(Vec3(0));
        placed.SetLocalEuler(Vec3(0));
        placed.SetLocalScale(Vec3(scale));
        // Outwards is away from the car's centre line on either side.
        const float side = mount->Parent() && mount->Parent()->LocalPosition().x < 0 ? -1.f : 1.f;
        placed.SetLocalPosition({side * xOffset, 0, 0});
        _carWheels.push_back(&placed);
    }
}

// Clears the active children of every mount before placing anything, so rims do not pile up from
// one choice to the next. Inactive children are left alone.
void CarCustomisation::SetRims(int n) {
    for (const Ref<Object>& mount : WheelMounts())
        for (const Ref<Object>& child : mount->Children())
            if (child && child->IsActiveSelf()) child->Destroy();
    // A stored -1 passes the count test, but At turns it into null, which leads to the default
    // rim.
    const RimPreset* preset = n < OptionCount(CustomiseOptions::RIMS) ? At(_rimObjects, n) : nullptr;
    if (preset && preset->_rim) {
        PlaceRims(*preset->_rim, preset->_xOffset);
        return;
    }
    // The car's own rims are part of its wheels; a default rim is placed only when the art names one.
    if (_defaultRim) PlaceRims(*_defaultRim, 0);
}

// The default spoiler is hidden and the placed one destroyed first, so two never show at once.
// Each way of failing, whether no such number, no object in the preset or no "SpoilerAnchor" on
// the car, ends with the default shown again.
void CarCustomisation::SetSpoiler(int n) {
    if (_defaultSpoiler) _defaultSpoiler->SetActive(false);
    if (_currentSpoiler) _currentSpoiler->Destroy();
    _currentSpoiler = nullptr;
    const SpoilerPreset* preset = n < OptionCount(CustomiseOptions::SPOILERS) ? At(_spoilerObjects, n) : nullptr;
    const Ref<Object> anchor = carScript ? carScript->Owner().FindChild("SpoilerAnchor") : nullptr;
    if (!preset || !preset->_spoiler || !anchor) {
        if (_defaultSpoiler) _defaultSpoiler->SetActive(true);
        return;
    }
    Object& placed = preset->_spoiler->Instantiate(anchor);
    placed.SetActive(true);
    placed.SetLayer(carScript->Owner().Layer());
    placed.SetLocalEuler(Vec3(0));
    // Only x and y of the preset's offset are used; along the car the spoiler sits exactly at the
    // anchor.
    placed.SetLocalPosition({preset->_positionOffset.x, preset->_positionOffset.y, 0});
    // Spoilers are drawn for a car 1.8 m wide; a wider or narrower car stretches them across.
    const VehicleControl* control = CarControlScript();
    // Front wheels at x -0.9 and 0.9 give 1.8 + 0.3 = 2.1, so the spoiler is stretched 2.1 / 1.8,
    // about 1.17 times, across and not in height or depth. Without front wheels the width stays
    // 1.8 and the preset's own scale applies.
    float width = 1.8f;
    if (control && control->carWheels.wheels.frontLeft && control->carWheels.wheels.frontRight)
        width = std::abs(control->carWheels.wheels.frontLeft->LocalPosition().x -
                         control->carWheels.wheels.frontRight->LocalPosition().x) +
                0.3f;
    placed.SetLocalScale(preset->_scale * Vec3(width / 1.8f, 1, 1));
    _currentSpoiler = &placed;
}

// The glow replaces the car's shadow, so exactly one of the two is switched on. With no colour for
// the number, the tints keep their last values, hidden along with the glow.
void CarCustomisation::SetNeonLights(int n) {
    const Color* colour = n < OptionCount(CustomiseOptions::NEONS) ? At(_neonColors, n) : nullptr;
    if (_shadow) _shadow->SetActive(!colour);
    if (_glow) _glow->SetActive(colour != nullptr);
    if (colour && NeonMaterial) NeonMaterial->color = *colour;
    // The pool on the ground gets 0.55 of each channel, so a full red of 1 becomes 0.55, while the
    // lamps below take the full colour. Inactive children are included so that parts switched on
    // later already match.
    if (colour && _glow)
        for (const Ref<MeshRenderer>& renderer : _glow->GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
            renderer->Material("Glow").color =
                Color{colour->r * GlowShare, colour->g * GlowShare, colour->b * GlowShare, 1};
    if (colour && _glow)
        for (const Ref<Light>& lamp : _glow->GetAllInChildren<Light>(Search::IncludeInactive)) lamp->SetTint(*colour);
}

void CarCustomisation::SetSpoilerColor(Color colour) {
    // An unchanged colour returns early, which spares a write and a save on repeated calls with
    // the same value.
    if (!SpoilerMaterial || SpoilerMaterial->color == colour) return;
    SpoilerMaterial->color = colour;
    Prefs::SetString(CustomisationKeys::SpoilerColor(carName),
                     fmt::format("{},{},{},{}", colour.r, colour.g, colour.b, colour.a));
    Prefs::Save();
}

// The decal must follow the paint, because SetColorMaterial restores the decal slots and would
// wipe it. Rims, spoiler and neon are touched only when the car offers them, so other cars keep
// the parts they were built with.
void CarCustomisation::ApplyCustomOptions() {
    if (!started) return;
    // Decals are drawn over the paint, so the stored colour goes on under a decal too.
    SetColorMaterial(ColorNumber());
    if (CurrentPaintMode() == CarPaintMode::DECAL) SetDecalMaterial(DecalNumber());
    if (HasOption(_modes, CustomiseOptions::RIMS)) SetRims(RimNumber());
    if (HasOption(_modes, CustomiseOptions::SPOILERS)) SetSpoiler(SpoilerNumber());
    if (HasOption(_modes, CustomiseOptions::NEONS)) SetNeonLights(NeonNumber());
}

// Palette choices.

void CarCustomisation::ColorOptionClicked(int n) {
    if (n < 0) return;
    // Raised ahead of the lock check, so listeners hear of a click on a locked colour too. Unlike
    // the other kinds, a locked colour is not previewed on the car.
    ColorSelected();
    if (!isOptionUnlocked(n, CustomiseOptions::COLORS)) return;
    SetColorMaterial(n);
    SetColorNumber(n);
}

// The decal goes on whether or not it is unlocked, as a preview; only an unlocked one is stored.
// The look changes before the event, so listeners find the car already wearing it.
void CarCustomisation::DecalOptionClicked(int n) {
    SetDecalMaterial(n);
    DecalSelected();
    if (isOptionUnlocked(n, CustomiseOptions::DECALS)) SetDecalNumber(n);
}

// With rim 2 stored, clicking a locked rim 5 shows 5 but leaves 2 stored, and the next
// ApplyCustomOptions puts 2 back.
void CarCustomisation::RimOptionClicked(int n) {
    SetRims(n);
    RimSelected();
    if (isOptionUnlocked(n, CustomiseOptions::RIMS)) SetRimNumber(n);
}

void CarCustomisation::SpoilerOptionClicked(int n) {
    SetSpoiler(n);
    SpoilerSelected();
    if (isOptionUnlocked(n, CustomiseOptions::SPOILERS)) SetSpoilerNumber(n);
}

void CarCustomisation::NeonOptionClicked(int n) {
    SetNeonLights(n);
    NeonSelected();
    if (isOptionUnlocked(n, CustomiseOptions::NEONS)) SetNeonNumber(n);
}

// Returns the member itself, so a listener added through the result is added to this component's
// event. COLORS and any value without a case share the colour event.
Event<>& CarCustomisation::Selected(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::DECALS: return DecalSelected;
        case CustomiseOptions::RIMS: return RimSelected;
        case CustomiseOptions::SPOILERS: return SpoilerSelected;
        case CustomiseOptions::NEONS: return NeonSelected;
        default: return ColorSelected;
    }
}

// Pictures.

Asset<Sprite> CarCustomisation::GetDecalIcon(int n) const {
    // The icons are a list of their own, so entry n must picture entry n of `_decalMaterials`; a
    // decal without an icon gives null.
    const Asset<Sprite>* icon = At(_decalIcons, n);
    return icon ? *icon : nullptr;
}

Asset<Sprite> CarCustomisation::GetRimIcon(int n) const {
    // The picture is taken from the rim object itself, so there is no second list to keep in step
    // as there is for decals.
    const RimPreset* preset = At(_rimObjects, n);
    return preset ? CustomOptionIcon::Of(preset->_rim) : nullptr;
}

Asset<Sprite> CarCustomisation::GetSpoilerIcon(int n) const {
    const SpoilerPreset* preset = At(_spoilerObjects, n);
    return preset ? CustomOptionIcon::Of(preset->_spoiler) : nullptr;
}

// Fully transparent black marks a number with no palette entry. Entry 0 shows the car's own paint
// only after MakeColorMaterials has run.
Color CarCustomisation::PaintSwatch(int n) const {
    const Color32* entry = At(_ColorPalletes, n);
    return entry ? ToColor(*entry) : Color{0, 0, 0, 0};
}

// Alpha is forced to 1, so a result with alpha 0 can only mean that there is no such neon.
Color CarCustomisation::NeonColor(int n) const {
    const Color* entry = At(_neonColors, n);
    return entry ? entry->WithAlpha(1) : Color{0, 0, 0, 0};
}

}  // namespace kerbside
