#pragma once

#include <string>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "game/garage/CustomiseOptions.h"

namespace kerbside {

class Image;
class Text;
struct Sprite;

/// One swatch of a customisation palette: the option's picture (a paint or neon colour, a decal, rim or spoiler icon)
/// and a lock over it while the option is locked. It follows the car's CarCustomisation: whenever the kind's event is
/// raised it redraws. Its option number is its place in the palette.
class CustomOptionButton : public Component {
public:
    static void Describe(Type<CustomOptionButton>& type);

    int OptionIndex() const;
    bool IsLocked() const { return locked; }
    void SetIsLocked(bool value);
    void UpdateCustomOptionButton();

    CustomiseOptions kind = CustomiseOptions::COLORS;
    Ref<Image> picture;
    Ref<Object> Locked;

private:
    void OnEnable() override;
    void OnDisable() override;

    bool locked = false;
    int _index = 0;
};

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
    void UpdatePricingPanel(CustomiseOptions kind, int n, bool isShowing);
    void BuyWithCoins();
    void WatchVideo();

    Ref<Object> panel, CoinButton, VideoAdsButton;
    Ref<Text> _coinButtonText, _videoAdButtonText;

private:
    CustomiseOptions kind = NoOption;
    int option = -1;
    int coinsRequired = 0;
    int adsRequired = 0;
};

}  // namespace kerbside
