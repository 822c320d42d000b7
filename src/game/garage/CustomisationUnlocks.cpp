// The unlock side of a car's looks: which options are open, and unlocking them for coins or rewarded videos.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "game/garage/BaseGarage.h"
#include "game/garage/BaseGarageUIManager.h"
#include "game/garage/CarCustomisation.h"
#include "game/garage/CarCustomisationUI.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

void ShowNotEnoughCoins() {
    if (BaseGarageUIManager::instance && BaseGarageUIManager::instance->notEnoughCoinsPopup)
        BaseGarageUIManager::instance->notEnoughCoinsPopup->SetActive(true);
}

std::string Word(CustomiseOptions kind) {
    switch (kind) {
        case CustomiseOptions::COLORS: return "color";
        case CustomiseOptions::DECALS: return "decal";
        case CustomiseOptions::RIMS: return "rim";
        case CustomiseOptions::SPOILERS: return "spoiler";
        case CustomiseOptions::NEONS: return "neon";
    }
    return "none";
}

}  // namespace

int CarCustomisation::OptionCount(CustomiseOptions kind) const {
    const auto priced = [&](size_t art) {
        return static_cast<int>(std::min(art, GetCustomOptionPricings(kind).size()));
    };
    switch (kind) {
        case CustomiseOptions::COLORS:
            return static_cast<int>(started ? _colorMaterials.size() : _ColorPalletes.size());
        case CustomiseOptions::DECALS: return priced(_decalMaterials.size());
        case CustomiseOptions::RIMS: return priced(_rimObjects.size());
        case CustomiseOptions::SPOILERS: return priced(_spoilerObjects.size());
        case CustomiseOptions::NEONS: return priced(_neonColors.size());
    }
    return 0;
}

std::vector<CustomOptionPricing> CarCustomisation::GetCustomOptionPricings(CustomiseOptions kind) const {
    switch (kind) {
        case CustomiseOptions::DECALS: return thisCar._DecalsPricing;
        case CustomiseOptions::RIMS: return thisCar._RimPricing;
        case CustomiseOptions::SPOILERS: return thisCar._SpoilerPricing;
        case CustomiseOptions::NEONS: return thisCar._NeonPricing;
        default: return std::vector<CustomOptionPricing>(4);
    }
}

const CustomOptionPricing* CarCustomisation::Price(int n, CustomiseOptions kind) const {
    if (n < 0 || n >= OptionCount(kind)) return nullptr;
    switch (kind) {
        case CustomiseOptions::DECALS: return &thisCar._DecalsPricing[static_cast<size_t>(n)];
        case CustomiseOptions::RIMS: return &thisCar._RimPricing[static_cast<size_t>(n)];
        case CustomiseOptions::SPOILERS: return &thisCar._SpoilerPricing[static_cast<size_t>(n)];
        case CustomiseOptions::NEONS: return &thisCar._NeonPricing[static_cast<size_t>(n)];
        default: return nullptr;
    }
}

bool CarCustomisation::isOptionUnlocked(int n, CustomiseOptions kind) const {
    if (kind == CustomiseOptions::COLORS && n == 0) return true;
    if (n < 0 || n >= OptionCount(kind)) return false;
    // An option that costs nothing at all is open from the start.
    if (const CustomOptionPricing* price = Price(n, kind); price && price->Coins <= 0 && price->VideoAds <= 0)
        return true;
    return Prefs::GetInt(CustomisationKeys::Unlocked(carName, kind, n)) == 1;
}

void CarCustomisation::UnlockOption(int n, CustomiseOptions kind, PriceOptions priceOp, int priceVal) {
    Prefs::SetInt(CustomisationKeys::Unlocked(carName, kind, n), 1);
    Prefs::Save();
    LogEvent("unlock_item", {{"item_name", carName},
                             {"item_type", Word(kind)},
                             {"item_no", n + 1},
                             {"type", EnumName(priceOp)},
                             {"count", priceVal},
                             {"source", "catalogue"}});
}

bool CarCustomisation::UnlockOptionByAds(int n, CustomiseOptions kind) {
    const CustomOptionPricing* price = Price(n, kind);
    if (!price) return false;
    const std::string key = CustomisationKeys::VideosLeft(carName, kind, n);
    const int remaining = Prefs::GetInt(key, price->VideoAds);
    if (remaining > 0) {
        LogEvent("unlock_item_attempt", {{"item_name", carName},
                                         {"item_type", Word(kind)},
                                         {"item_no", n + 1},
                                         {"video_attempt", price->VideoAds - remaining + 1},
                                         {"state", "locked"}});
        Prefs::SetInt(key, remaining - 1);
        Prefs::Save();
        if (remaining - 1 > 0) return false;
    }
    // Whatever the count, an option answered as unlocked is written as such, or it would stay locked.
    UnlockOption(n, kind, PriceOptions::VIDEO, price->VideoAds);
    return true;
}

void CarCustomisation::WatchVideoToSetColor(int n) {
    if (n < 0 || n >= OptionCount(CustomiseOptions::COLORS)) return;
    if (isOptionUnlocked(n, CustomiseOptions::COLORS)) {
        SetColorMaterial(n);
        SetColorNumber(n);
        return;
    }
    VeskGameConstants::isWatchVideoForCarColorUnlock = true;
    VeskAdHelper::ClearRewardedVideoSubscribers();
    const Ref<CarCustomisation> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self, n] {
        VeskGameConstants::isWatchVideoForCarColorUnlock = false;
        if (!self) return;
        self->UnlockOption(n, CustomiseOptions::COLORS, PriceOptions::VIDEO, 1);
        self->SetColorMaterial(n);
        self->SetColorNumber(n);
        self->ColorSelected();
        if (BaseGarage::_inst) BaseGarage::_inst->UnlockCarbyAds();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void CarCustomisation::WatchVideoToSet(int n, CustomiseOptions kind) {
    if (!Price(n, kind)) return;
    const Ref<CarCustomisation> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self, n, kind] {
        if (!self) return;
        if (self->UnlockOptionByAds(n, kind)) self->StoreNumber(kind, n);
        if (kind == CustomiseOptions::DECALS && self->isOptionUnlocked(n, kind)) self->SetDecalNumber(n);
        self->Selected(kind)();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void CarCustomisation::SpendCoinsToSet(int n, CustomiseOptions kind) {
    const CustomOptionPricing* price = Price(n, kind);
    if (!price) return;
    const auto choose = [&] {
        if (kind == CustomiseOptions::DECALS) {
            SetDecalNumber(n);
        } else {
            StoreNumber(kind, n);
        }
        Selected(kind)();
    };
    // An option already open is chosen, not bought again.
    if (isOptionUnlocked(n, kind)) {
        choose();
        return;
    }
    if (ScoreManager::GetCoinBalance() < price->Coins) {
        ShowNotEnoughCoins();
        return;
    }
    ScoreManager::UpdateCoinBalance(-price->Coins);
    if (kind == CustomiseOptions::DECALS)
        VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + price->Coins);
    UnlockOption(n, kind, PriceOptions::COINS, price->Coins);
    choose();
}

void CarCustomisation::UnlockColorWithCoins(int n) {
    if (n < 0 || n >= OptionCount(CustomiseOptions::COLORS)) return;
    if (!isOptionUnlocked(n, CustomiseOptions::COLORS)) {
        const int price = VeskGameConstants::Unlock_Color_Coins();
        if (ScoreManager::GetCoinBalance() < price) {
            ShowNotEnoughCoins();
            LogEvent("display_not_enough_coins", {{"action", "shown"}, {"source", "catalogue"}, {"type", "items"}},
                     false);
            return;
        }
        UnlockOption(n, CustomiseOptions::COLORS, PriceOptions::COINS, price);
        ScoreManager::UpdateCoinBalance(-price);
        VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + price);
    }
    SetColorMaterial(n);
    SetColorNumber(n);
    ColorSelected();
}

}  // namespace kerbside
