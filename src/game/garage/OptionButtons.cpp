/*
 * Draws the customisation swatches and the price panel for locked options, taking prices and lock
 * states from the current CarCustomisation. Swatches listen to their kind's Selected event while
 * enabled and redraw on each raise; the price panel starts listening when a video is asked for.
 * UpdatePricingPanel records the kind and option it was given, and BuyWithCoins and WatchVideo act
 * on that pair, so the panel has to be priced before its buttons mean anything.
 */
#include "game/garage/OptionButtons.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/GarageTexts.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {

void CustomOptionButton::Describe(Type<CustomOptionButton>& type) {
    type.Field("Locked", &CustomOptionButton::Locked)
        .Field("Selected", &CustomOptionButton::Selected)
        .Method("UpdateCustomOptionButton", &CustomOptionButton::UpdateCustomOptionButton);
}

// A missing segment, or one with a negative index, falls back on the last number kept, which is 0
// at first.
int CustomOptionButton::OptionIndex() const {
    const Ref<Segment> segment = Get<Segment>();
    return segment && segment->Index() >= 0 ? segment->Index() : _index;
}

void CustomOptionButton::SetIsLocked(bool value) {
    // Kept even without a lock object, so IsLocked still answers.
    _isLocked = value;
    if (Locked) Locked->SetActive(value);
}

// The segment's own state wins; the stored flag counts only where there is no segment.
bool CustomOptionButton::IsSelected() const {
    const Ref<Segment> segment = Get<Segment>();
    return segment ? segment->IsSelected() : _isSelected;
}

// Storing the number gives OptionIndex its fallback for later calls.
void CustomOptionButton::UpdateCustomOptionButton() { _index = OptionIndex(); }

template <class Kind>
void KindOptionButton<Kind>::Describe(Type<KindOptionButton>& type) {
    // The kind supplies the field's name, so one member, picture, is filled from ColorImage,
    // RimImage and so on. The word template is needed because the type of `type` depends on Kind.
    type.template Extends<CustomOptionButton>().Field(Kind::pictureField, &KindOptionButton::picture);
}

template <class Kind>
void KindOptionButton<Kind>::OnEnable() {
    // Registered under this swatch, which is how OnDisable finds it again. With no
    // CarCustomisation at this moment nothing is registered, and the swatch has to be enabled
    // again to follow one.
    if (const Ref<CarCustomisation> car = CarCustomisation::instance)
        car->Selected(Kind::kind).AddListener(this, [this] { UpdateCustomOptionButton(); });
}

// Only this swatch's listener goes: its sisters, and the price panel waiting on a video, go on hearing the kind.
template <class Kind>
void KindOptionButton<Kind>::OnDisable() {
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) car->Selected(Kind::kind).RemoveListeners(this);
}

template <class Kind>
void KindOptionButton<Kind>::UpdateCustomOptionButton() {
    // Has to come first: it refreshes _index, which the picture and the lock below are looked up
    // by.
    CustomOptionButton::UpdateCustomOptionButton();
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // Without a car the picture and lock stay as last drawn.
    if (!car) return;
    if (picture) Kind::Show(*picture, *car, _index);
    SetIsLocked(!car->isOptionUnlocked(_index, Kind::kind));
    _isSelected = IsSelected();
}

// A colour outside the palette leaves the swatch its own tint.
void PaintSwatchKind::Show(Image& picture, const CarCustomisation& car, int i) {
    // Zero alpha is read as "no colour", so a fully transparent palette entry would be passed over
    // too.
    if (car.PaintSwatch(i).a > 0) picture.SetColor(car.PaintSwatch(i));
}
void NeonSwatchKind::Show(Image& picture, const CarCustomisation& car, int i) {
    if (car.NeonColor(i).a > 0) picture.SetColor(car.NeonColor(i));
}
void DecalSwatchKind::Show(Image& picture, const CarCustomisation& car, int i) {
    picture.SetSprite(car.GetDecalIcon(i));
}
void RimSwatchKind::Show(Image& picture, const CarCustomisation& car, int i) { picture.SetSprite(car.GetRimIcon(i)); }
void SpoilerSwatchKind::Show(Image& picture, const CarCustomisation& car, int i) {
    picture.SetSprite(car.GetSpoilerIcon(i));
}

// The template bodies are in this source file, not the header, so each kind must be instantiated
// here; a new kind without its line would fail to link.
template class KindOptionButton<PaintSwatchKind>;
template class KindOptionButton<DecalSwatchKind>;
template class KindOptionButton<RimSwatchKind>;
template class KindOptionButton<SpoilerSwatchKind>;
template class KindOptionButton<NeonSwatchKind>;

void CustomOptionIcon::Describe(Type<CustomOptionIcon>& type) { type.Field("Icon", &CustomOptionIcon::Icon); }

Asset<Sprite> CustomOptionIcon::Of(const Ref<Object>& art) {
    if (!art) return nullptr;
    const Ref<CustomOptionIcon> icon = art->Get<CustomOptionIcon>();
    return icon ? icon->Icon : nullptr;
}

void PricingPanel::Describe(Type<PricingPanel>& type) {
    type.Field("panel", &PricingPanel::panel, Required)
        .Field("CoinButton", &PricingPanel::CoinButton)
        .Field("VideoAdsButton", &PricingPanel::VideoAdsButton)
        .Field("_coinButtonText", &PricingPanel::_coinButtonText)
        .Field("_videoAdButtonText", &PricingPanel::_videoAdButtonText)
        .Method("BuyWithCoins", &PricingPanel::BuyWithCoins)
        .Method("WatchVideo", &PricingPanel::WatchVideo)
        .Method("ShowPanel", &PricingPanel::ShowPanel)
        .Method("WatchVideoToUnlockColor", &PricingPanel::WatchVideoToUnlockColor);
}

// The amount is stored even when there is no label to write it on.
void PricingPanel::SetCoinsRequired(int coins) {
    coinsRequired = coins;
    if (_coinButtonText) _coinButtonText->SetText(garage::Tr("Garage.Price.Coins", coins));
}

void PricingPanel::SetAdsRequired(int videos) {
    adsRequired = videos;
    // Zero videos are stored but not written, so the label keeps its earlier text.
    if (!_videoAdButtonText || videos <= 0) return;
    _videoAdButtonText->SetText(garage::Tr(videos == 1 ? "Garage.Video" : "Garage.Videos", videos));
}

void PricingPanel::ShowPanel(bool toShow) { panel->SetActive(toShow); }

void PricingPanel::UpdatePricingPanel(CustomiseOptions custOption, int CurrentOpNumber, bool isShowing) {
    const CustomiseOptions optionKind = custOption;
    const int n = CurrentOpNumber;
    // Recorded before the range check, so even a request that only hides the panel replaces the
    // old pair, and a listener still waiting on the old option then ignores its event.
    kind = optionKind;
    option = n;
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    // Must precede the price lookup, where a negative n cast to size_t would become a huge index.
    // The lookup also counts on the price list having an entry for every option in OptionCount.
    if (!car || n < 0 || n >= car->OptionCount(optionKind)) {
        ShowPanel(false);
        return;
    }
    ShowPanel(isShowing);
    // All paints share one price from the game constants, so this branch returns before the
    // per-option list is read.
    if (optionKind == CustomiseOptions::COLORS) {
        SetCoinsRequired(VeskGameConstants::Unlock_Color_Coins());
        SetAdsRequired(VeskGameConstants::Unlock_Color_Ads());
        // Paint is had for a video only.
        if (CoinButton) CoinButton->SetActive(false);
        if (VideoAdsButton) VideoAdsButton->SetActive(true);
        return;
    }
    const CustomOptionPricing price = car->GetCustomOptionPricings(optionKind)[static_cast<size_t>(n)];
    SetCoinsRequired(price.Coins);
    // The videos still to watch are stored per car, kind and option; until something is stored,
    // the listed price stands. With 3 listed and 1 stored, the label asks for one video, while the
    // button's visibility still goes by the listed 3.
    SetAdsRequired(Prefs::GetInt(CustomisationKeys::VideosLeft(car->CarName(), optionKind, n), price.VideoAds));
    // An option that needs no video is had for coins only, and one that costs no coins for videos only.
    if (CoinButton) CoinButton->SetActive(price.Coins > 0);
    if (VideoAdsButton) VideoAdsButton->SetActive(price.VideoAds > 0);
}

void PricingPanel::BuyWithCoins() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car) return;
    switch (kind) {
        case CustomiseOptions::COLORS: return;
        case CustomiseOptions::DECALS: car->SpendCoinsToSetDecal(option); break;
        case CustomiseOptions::RIMS: car->SpendCoinsToSetRims(option); break;
        case CustomiseOptions::SPOILERS: car->SpendCoinsToSetSpoiler(option); break;
        case CustomiseOptions::NEONS: car->SpendCoinsToSetNeon(option); break;
        default: return;
    }
    // The purchase is judged by its result: if the option is still locked after the call, the
    // panel stays open.
    if (car->isOptionUnlocked(option, kind)) ShowPanel(false);
}

// Takes the paint from the caller instead of the recorded option, and adds no listener, so the
// panel is not repriced by this route.
void PricingPanel::WatchVideoToUnlockColor(int colorNo) {
    if (const Ref<CarCustomisation> car = CarCustomisation::instance) car->WatchVideoToSetColor(colorNo);
}

void PricingPanel::WatchVideo() {
    const Ref<CarCustomisation> car = CarCustomisation::instance;
    if (!car) return;
    // Copied now, because the panel may be showing another option by the time the event is raised.
    const CustomiseOptions watched = kind;
    const int n = option;
    const Ref<PricingPanel> self = this;
    switch (kind) {
        case CustomiseOptions::COLORS: car->WatchVideoToSetColor(n); break;
        case CustomiseOptions::DECALS: car->WatchVideoToSetDecal(n); break;
        case CustomiseOptions::RIMS: car->WatchVideoToSetRims(n); break;
        case CustomiseOptions::SPOILERS: car->WatchVideoToSetSpoiler(n); break;
        case CustomiseOptions::NEONS: car->WatchVideoToSetNeon(n); break;
        default: return;
    }
    // After the video, the panel shows what is still to pay, or goes.
    car->Selected(watched).RemoveListeners(this);
    car->Selected(watched).AddListener(this, [self, watched, n] {
        const Ref<CarCustomisation> now = CarCustomisation::instance;
        // Drops an event meant for an earlier choice: if the panel has moved from rim 2 to rim 5,
        // the listener for rim 2 does nothing.
        if (!self || !now || self->kind != watched || self->option != n) return;
        // With two videos needed and one watched, the option is still locked, so the panel is
        // shown again with the new count; once it is unlocked, the same call hides the panel.
        self->UpdatePricingPanel(watched, n, !now->isOptionUnlocked(n, watched));
    });
}

}  // namespace kerbside
