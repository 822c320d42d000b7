#pragma once

#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Event.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/catalogue/CarRecord.h"
#include "game/garage/CustomiseOptions.h"

namespace kerbside {

class Cars;
class MeshRenderer;
class VehicleControl;
struct Material;
struct Sprite;

/// One rim choice: the rim placed on every wheel, and how far it sits out from the wheel's centre.
struct RimPreset {
    static void Describe(Type<RimPreset>& type);
    Ref<Object> _rim;
    float _xOffset = 0;  ///< metres, outwards on both sides
};

/// One spoiler choice: placed under the car's spoiler anchor.
struct SpoilerPreset {
    static void Describe(Type<SpoilerPreset>& type);
    Ref<Object> _spoiler;
    Vec2 _positionOffset{0};  ///< metres: x sideways, y upwards
    Vec3 _scale{1};
};

/// The looks of one car copy: paint or decal in the paint slots of its body and doors, rims on its wheels, a spoiler
/// under its spoiler anchor and a neon underglow. It sits on a child of every car template, finds its car through the
/// parent's `Cars`, and applies the player's stored choices when it starts, so a choice made in the garage shows in
/// every lesson. The customisation screen drives the copy created last (`instance`): previews, unlocks for coins or
/// rewarded videos, and stored choices. An option number outside the car's art or price lists shows the car's own
/// look and cannot be bought.
///
///     CarCustomisation::instance->RimOptionClicked(2);   // previews rim 2; stores it when unlocked
class CarCustomisation : public Component {
public:
    static void Describe(Type<CarCustomisation>& type);

    /// The copy created last; the customisation screen acts on it.
    static inline Ref<CarCustomisation> instance;

    Cars* CarScript();
    VehicleControl* CarControlScript();
    const std::string& CarName() const { return carName; }
    int Modes() const { return _modes; }
    void SetModes(int modes) { _modes = modes; }
    const _DynamicCarProperties& Record() const { return thisCar; }

    // The stored choices of this car, by the keys of CustomisationKeys.
    CarPaintMode CurrentPaintMode();
    void SetCurrentPaintMode(CarPaintMode mode);
    int ColorNumber() const;
    void SetColorNumber(int n);
    int DecalNumber() const;
    void SetDecalNumber(int n);
    int RimNumber() const;
    void SetRimNumber(int n);
    int SpoilerNumber() const;
    void SetSpoilerNumber(int n);
    int NeonNumber() const;
    void SetNeonNumber(int n);

    // Applying looks: no unlock checks, nothing stored (but the spoiler colour).
    void SetColorMaterial(int n);
    void SetDecalMaterial(int n);
    void ResetDecalMaterials();
    void SetRims(int n);
    void SetSpoiler(int n);
    void SetNeonLights(int n);
    void SetSpoilerColor(Color colour);
    void ApplyCustomOptions();

    // The palette buttons: preview at once, store only what is unlocked.
    void ColorOptionClicked(int n);
    void DecalOptionClicked(int n);
    void RimOptionClicked(int n);
    void SpoilerOptionClicked(int n);
    void NeonOptionClicked(int n);

    /// How many options of the kind the car can show: its art, cut to its price list for the priced kinds.
    int OptionCount(CustomiseOptions kind) const;
    bool isOptionUnlocked(int n, CustomiseOptions kind) const;
    std::vector<CustomOptionPricing> GetCustomOptionPricings(CustomiseOptions kind) const;
    /// Counts one watched video towards option n; true when the option is now unlocked.
    bool UnlockOptionByAds(int n, CustomiseOptions kind);
    void UnlockOption(int n, CustomiseOptions kind, PriceOptions priceOp, int priceVal);

    void WatchVideoToSetColor(int n);
    void WatchVideoToSetDecal(int n) { WatchVideoToSet(n, CustomiseOptions::DECALS); }
    void WatchVideoToSetRims(int n) { WatchVideoToSet(n, CustomiseOptions::RIMS); }
    void WatchVideoToSetSpoiler(int n) { WatchVideoToSet(n, CustomiseOptions::SPOILERS); }
    void WatchVideoToSetNeon(int n) { WatchVideoToSet(n, CustomiseOptions::NEONS); }
    void SpendCoinsToSetDecal(int n) { SpendCoinsToSet(n, CustomiseOptions::DECALS); }
    void SpendCoinsToSetRims(int n) { SpendCoinsToSet(n, CustomiseOptions::RIMS); }
    void SpendCoinsToSetSpoiler(int n) { SpendCoinsToSet(n, CustomiseOptions::SPOILERS); }
    void SpendCoinsToSetNeon(int n) { SpendCoinsToSet(n, CustomiseOptions::NEONS); }
    void UnlockColorWithCoins(int n);

    Asset<Sprite> GetDecalIcon(int n) const;
    Asset<Sprite> GetRimIcon(int n) const;
    Asset<Sprite> GetSpoilerIcon(int n) const;
    /// The swatch colour of paint n: the car's own paint for 0, else its palette entry; transparent outside.
    Color PaintSwatch(int n) const;
    Color NeonColor(int n) const;

    /// The event of a kind's palette, raised after a choice or unlock of that kind.
    Event<>& Selected(CustomiseOptions kind);

    Event<> ColorSelected, DecalSelected, RimSelected, SpoilerSelected, NeonSelected;
    std::vector<Color32> _ColorPalletes{{}, {}, {}, {}};
    std::vector<Asset<Material>> _decalMaterials;
    std::vector<Asset<Sprite>> _decalIcons;
    std::vector<Color> _neonColors;
    std::vector<RimPreset> _rimObjects;
    std::vector<SpoilerPreset> _spoilerObjects;
    Ref<Object> _defaultRim;
    Ref<Object> _defaultSpoiler;
    Ref<Object> _glow;
    Ref<Object> _shadow;
    Asset<Material> NeonMaterial;
    Asset<Material> SpoilerMaterial;
    /// Multiplies the rim's fit to the wheel.
    float _rimScale = 1;
    /// The mesh slots that take paint and decals.
    std::string paintSlot = "Paint";
    std::string decalSlot = "Decal";

private:
    void OnCreate() override;
    void OnStart() override;

    struct Slots {
        Ref<MeshRenderer> renderer;
        std::vector<std::string> paint, decal;
    };
    void FindSlots();
    void FitGlow();
    void MakeColorMaterials();
    void PutIntoSlots(bool decal, const Asset<Material>& material);
    void RestoreSlots(bool decal);
    std::vector<Ref<Object>> WheelMounts();
    void PlaceRims(const Object& rim, float xOffset);
    int StoredNumber(CustomiseOptions kind, int fallback) const;
    void StoreNumber(CustomiseOptions kind, int n) const;
    void WatchVideoToSet(int n, CustomiseOptions kind);
    void SpendCoinsToSet(int n, CustomiseOptions kind);
    /// Reports a video for option n that could not be had, for want of ads or of a connection.
    void AddNoVideoReports(int n, CustomiseOptions kind);
    void Unlock_NoAds_InternetEvent(const std::string& priceType, const std::string& word, const std::string& popupType,
                                    int n);
    /// The coin and video price of option n, or none for a number outside the lists.
    const CustomOptionPricing* Price(int n, CustomiseOptions kind) const;

    int _modes = 0;
    std::string carName;
    _DynamicCarProperties thisCar;
    Cars* carScript = nullptr;
    Ref<VehicleControl> carControl;
    std::vector<Slots> slots;
    /// The template's own materials of each renderer's slots, by slot name.
    std::vector<std::vector<std::pair<std::string, Asset<Material>>>> defaults;
    std::vector<Asset<Material>> _colorMaterials;
    std::vector<Ref<Object>> _carWheels;
    Ref<Object> _currentSpoiler;
    bool started = false;
    bool decalFollowsPaint = false;  ///< the decal band is drawn in the body's own colour
};

}  // namespace kerbside
