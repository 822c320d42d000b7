#pragma once

#include <string>
#include <vector>

#include "engine/render/Material.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Image;
class RandomSource;
class Toggle;
class UiRect;

namespace garage {
/// The garage's own random sequence for how things look, so that dressing a screen never shifts the game's sequence
/// (which the town's traffic draws from). It differs from one start of the game to the next.
RandomSource& LooksSource();
}  // namespace garage

/// A row of segments that lights the first few: a rating drawn as bars.
///
///     bars->SetBars(3);  // three of five lit
class BarPanel : public Component {
public:
    static void Describe(Type<BarPanel>& type);

    /// Lights bars 0 .. value - 1 and dims the rest; a value beyond the bars changes nothing.
    void SetBars(int value);

    Ref<Object> BarsPanel;
    Asset<Sprite> BarOn, BarOff;

private:
    void OnStart() override;

    std::vector<Ref<Image>> Bars;
};

/// The older category strip: a column of category buttons moved a step at a time by its up and down buttons.
class CarCategoryScrolling : public Component {
public:
    static void Describe(Type<CarCategoryScrolling>& type);

    void CategoryScrollDown();
    void CategoryScrollUp();
    void SnapToElement(int element);

    Ref<UiRect> carCategoryScrollingPanel;
    std::vector<Ref<Object>> categoryButtons;

private:
    void OnCreate() override;
    /// Canvas units of one button's height.
    float Step() const;

    std::vector<Ref<Object>> _arrayOfElements;
};

/// Holds the toggle of its parent object for the category strip's items; it does nothing of its own.
class EnableCategoryToggle : public Component {
public:
    static void Describe(Type<EnableCategoryToggle>& type);

    Ref<Toggle> toggle;

private:
    void OnCreate() override;
};

/// Dresses the showroom differently on each visit: one set, chosen at random when the scene starts, gives each of
/// four scenery objects its material for the named slot. The first list decides how many sets there are.
class GarageColors : public Component {
public:
    static void Describe(Type<GarageColors>& type);

    Ref<Object> garage1, garage2, garage3, garage4;
    std::string slot1, slot2, slot3, slot4;  ///< the material slot of each object that changes
    std::vector<Asset<Material>> garage1Colors, garage2Colors, garage3Colors, garage4Colors;

private:
    void OnStart() override;
};

/// Keeps the customisation screen's palettes together for the scene.
class PaletteMananger : public Component {
public:
    static void Describe(Type<PaletteMananger>& type);

    static inline Ref<PaletteMananger> palette;
    std::vector<Ref<Object>> allPalettes;

private:
    void OnCreate() override { palette = this; }
};

}  // namespace kerbside
