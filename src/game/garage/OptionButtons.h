#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/garage/CustomiseOptions.h"

namespace kerbside {

class CarCustomisation;
class Image;
class Text;
struct Sprite;

/// One swatch of a customisation palette: a lock over the option's picture while the option is locked. Its option
/// number is its place in the palette (its Segment's index). The kinds below draw the picture; this base only keeps
/// the number.
class CustomOptionButton : public Component {
public:
    static void Describe(Type<CustomOptionButton>& type);

    int OptionIndex() const;
    bool IsLocked() const { return _isLocked; }
    void SetIsLocked(bool value);
    bool IsSelected() const;
    virtual void UpdateCustomOptionButton();

    Ref<Object> Locked;
    Ref<Object> Selected;

protected:
    bool _isSelected = false;
    bool _isLocked = false;
    int _index = 0;
};

/// A swatch of one kind of option, `Kind` saying which: its picture field, how option i looks on it and whether it
/// is open. It follows the car's CarCustomisation: while enabled, each raise of the kind's event redraws it.
template <class Kind>
class KindOptionButton : public CustomOptionButton {
public:
    static void Describe(Type<KindOptionButton>& type);
    void UpdateCustomOptionButton() override;

    Ref<Image> picture;

private:
    void OnEnable() override;
    void OnDisable() override;
};

/// How each kind of swatch shows option i: paint and neon tint the picture, the others show the option's icon.
struct PaintSwatchKind {
    static constexpr CustomiseOptions kind = CustomiseOptions::COLORS;
    static constexpr const char* pictureField = "ColorImage";
    static void Show(Image& picture, const CarCustomisation& car, int i);
};
struct DecalSwatchKind {
    static constexpr CustomiseOptions kind = CustomiseOptions::DECALS;
    static constexpr const char* pictureField = "DecalImage";
    static void Show(Image& picture, const CarCustomisation& car, int i);
};
struct RimSwatchKind {
    static constexpr CustomiseOptions kind = CustomiseOptions::RIMS;
    static constexpr const char* pictureField = "RimImage";
    static void Show(Image& picture, const CarCustomisation& car, int i);
};
struct SpoilerSwatchKind {
    static constexpr CustomiseOptions kind = CustomiseOptions::SPOILERS;
    static constexpr const char* pictureField = "SpoilerImage";
    static void Show(Image& picture, const CarCustomisation& car, int i);
};
struct NeonSwatchKind {
    static constexpr CustomiseOptions kind = CustomiseOptions::NEONS;
    static constexpr const char* pictureField = "NeonImage";
    static void Show(Image& picture, const CarCustomisation& car, int i);
};

class ColorCustomOptionButton final : public KindOptionButton<PaintSwatchKind> {};
class DecalCustomOptionButton final : public KindOptionButton<DecalSwatchKind> {};
class RimCustomOptionButton final : public KindOptionButton<RimSwatchKind> {};
class SpoilerCustomOptionButton final : public KindOptionButton<SpoilerSwatchKind> {};
class NeonCustomOptionButton final : public KindOptionButton<NeonSwatchKind> {};

/// The picture of a rim or spoiler template, for its palette button.
class CustomOptionIcon : public Component {
public:
    static void Describe(Type<CustomOptionIcon>& type);
    /// The icon of the template's CustomOptionIcon; none without one.
    static Asset<Sprite> Of(const Ref<Object>& art);

    Asset<Sprite> Icon;
};

/// The price panel of a locked option: a coin button and a video button, each with its price.
class PricingPanel : public Component {
public:
    static void Describe(Type<PricingPanel>& type);

    int CoinsRequired() const { return coinsRequired; }
    void SetCoinsRequired(int coins);
    int AdsRequired() const { return adsRequired; }
    void SetAdsRequired(int videos);
    void ShowPanel(bool toShow);
    /// Prices option `CurrentOpNumber` of the kind, and shows the panel or hides it.
    void UpdatePricingPanel(CustomiseOptions custOption, int CurrentOpNumber, bool isShowing);
    void BuyWithCoins();
    void WatchVideo();
    /// A video for the paint `colorNo`, for a paint price panel's own button.
    void WatchVideoToUnlockColor(int colorNo);

    Ref<Object> panel, CoinButton, VideoAdsButton;
    Ref<Text> _coinButtonText, _videoAdButtonText;

private:
    CustomiseOptions kind = NoOption;
    int option = -1;
    int coinsRequired = 0;
    int adsRequired = 0;
};

}  // namespace kerbside
