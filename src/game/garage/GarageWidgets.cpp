/*
 * Small scene components that dress the garage's screens: rating bars, the category strip, and the
 * random look of the scenery. Each finds or copies its objects when it is created or started, and
 * its other methods work on what was gathered then. The random choice of scenery draws on one
 * sequence shared through LooksSource.
 */
#include "game/garage/GarageWidgets.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Toggle.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// About 0.83: a button 120 units high moves the strip by 100.
constexpr float StepShare = 1 / 1.2f;  // of a button's height, per step of the older strip

}  // namespace

RandomSource& garage::LooksSource() {
    // Seeded once, on the first call, from the session counter as it stands then; later calls
    // carry the same sequence on. A counter of 3 gives the seed 3 * 7919 + 17 = 23774.
    static RandomSource looks(static_cast<uint64_t>(VeskGameConstants::SessionCounter()) * 7919 + 17);
    return looks;
}

void BarPanel::Describe(Type<BarPanel>& type) {
    type.Field("BarsPanel", &BarPanel::BarsPanel, Required)
        .Field("BarOn", &BarPanel::BarOn)
        .Field("BarOff", &BarPanel::BarOff)
        .Method("SetBars", &BarPanel::SetBars);
}

// Inactive bars are gathered too, so a hidden one keeps its place in the count.
void BarPanel::OnStart() { Bars = BarsPanel->GetAllInChildren<Image>(Search::IncludeInactive); }

// Zero or a negative value dims every bar. Before OnStart the list is empty, so a call that early
// lights nothing.
void BarPanel::SetBars(int value) {
    if (value > static_cast<int>(Bars.size())) return;
    for (int i = 0; i < static_cast<int>(Bars.size()); ++i)
        if (const Ref<Image>& bar = Bars[static_cast<size_t>(i)]) bar->SetSprite(i < value ? BarOn : BarOff);
}

void CarCategoryScrolling::Describe(Type<CarCategoryScrolling>& type) {
    type.Field("carCategoryScrollingPanel", &CarCategoryScrolling::carCategoryScrollingPanel, Required)
        .Field("categoryButtons", &CarCategoryScrolling::categoryButtons)
        .Method("CategoryScrollDown", &CarCategoryScrolling::CategoryScrollDown)
        .Method("CategoryScrollUp", &CarCategoryScrolling::CategoryScrollUp)
        .Method("SnapToElement", &CarCategoryScrolling::SnapToElement);
}

// A copy: buttons added to categoryButtons afterwards are not seen by Step.
void CarCategoryScrolling::OnCreate() { _arrayOfElements = categoryButtons; }

// The first button's height stands for all of them. Without a button or its rectangle the step is
// 0, and scrolling up or down then leaves the strip where it is.
float CarCategoryScrolling::Step() const {
    if (_arrayOfElements.empty() || !_arrayOfElements.front()) return 0;
    const Ref<UiRect> rect = _arrayOfElements.front()->Get<UiRect>();
    return rect ? rect->Size().y : 0;
}

void CarCategoryScrolling::CategoryScrollDown() {
    const Vec2 at = carCategoryScrollingPanel->AnchoredPosition();
    carCategoryScrollingPanel->SetAnchoredPosition({at.x, at.y + Step() * StepShare});
}

void CarCategoryScrolling::CategoryScrollUp() {
    const Vec2 at = carCategoryScrollingPanel->AnchoredPosition();
    carCategoryScrollingPanel->SetAnchoredPosition({at.x, at.y - Step() * StepShare});
}

// Sets an absolute place, unlike the two scroll methods, and uses the full button height without
// StepShare: with buttons 90 high, element 2 puts the panel at y = -180, wherever it stood before.
void CarCategoryScrolling::SnapToElement(int element) {
    const Vec2 at = carCategoryScrollingPanel->AnchoredPosition();
    carCategoryScrollingPanel->SetAnchoredPosition({at.x, -(Step() * static_cast<float>(element))});
}

void EnableCategoryToggle::Describe(Type<EnableCategoryToggle>&) {}

void EnableCategoryToggle::OnCreate() {
    if (const Ref<Object> parent = Owner().Parent()) toggle = parent->Get<Toggle>();
}

void GarageColors::Describe(Type<GarageColors>& type) {
    type.Field("garage1", &GarageColors::garage1)
        .Field("garage2", &GarageColors::garage2)
        .Field("garage3", &GarageColors::garage3)
        .Field("garage4", &GarageColors::garage4)
        .Field("slot1", &GarageColors::slot1)
        .Field("slot2", &GarageColors::slot2)
        .Field("slot3", &GarageColors::slot3)
        .Field("slot4", &GarageColors::slot4)
        .Field("garage1Colors", &GarageColors::garage1Colors)
        .Field("garage2Colors", &GarageColors::garage2Colors)
        .Field("garage3Colors", &GarageColors::garage3Colors)
        .Field("garage4Colors", &GarageColors::garage4Colors);
}

void GarageColors::OnStart() {
    // Leaves before drawing a number, so a garage without sets does not advance the shared
    // sequence.
    if (garage1Colors.empty()) return;
    // One draw serves all four objects, which keeps their materials from the same set.
    const auto chosen = static_cast<size_t>(garage::LooksSource().Range(0, static_cast<int>(garage1Colors.size())));
    const auto dress = [chosen](const Ref<Object>& scenery, const std::string& slot,
                                const std::vector<Asset<Material>>& sets) {
        // A shorter list is allowed: if set 2 is chosen and a list holds only two materials, that
        // object keeps the one it has.
        if (!scenery || chosen >= sets.size()) return;
        if (const Ref<MeshRenderer> renderer = scenery->Get<MeshRenderer>())
            renderer->SetSharedMaterial(slot, sets[chosen]);
    };
    dress(garage1, slot1, garage1Colors);
    dress(garage2, slot2, garage2Colors);
    dress(garage3, slot3, garage3Colors);
    dress(garage4, slot4, garage4Colors);
}

void PaletteMananger::Describe(Type<PaletteMananger>& type) {
    type.Field("allPalettes", &PaletteMananger::allPalettes);
}

}  // namespace kerbside
