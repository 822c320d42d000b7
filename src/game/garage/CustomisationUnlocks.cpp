// The unlock side of a car's looks: which options are open, and unlocking them for coins or rewarded videos.
#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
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

/// The garage's shown car, which every unlock is reported against.
std::string ShownCarName() {
    const Ref<BaseGarage> garage = BaseGarage::_inst;
    const _DynamicCarProperties* shown = garage ? garage->ShownRecord() : nullptr;
    return shown ? shown->_CarName : std::string();
}

/// Every unlock is reported in the words of a colour unlock, whatever the kind of option.
void LogUnlock(PriceOptions priceType, int n, int priceVal) {
    const std::string car = ShownCarName();
    const int item = VeskGameConstants::Last_Current_Index() + 1;
    LogEvent("unlock_item_attempt", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                     {"level", VeskGameConstants::LastPlayedLevelNo()},
                                     {"item_category", VeskGameConstants::CurrentCarCategory()},
                                     {"item_name", car},
                                     {"item_type", "color"},
                                     {"item_no", item},
                                     {"color_no", n},
                                     {"type", "color_video"},
                                     {"action", "video"},
                                     {"source", "catalogue"},
                                     {"count", 1}});
    if (priceType == PriceOptions::VIDEO) {
        LogEvent("unlock_item", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                 {"level", VeskGameConstants::LastPlayedLevelNo()},
                                 {"item_name", car},
                                 {"item_no", item},
                                 {"color_no", n},
                                 {"item_type", "color"},
                                 {"action", "video"},
                                 {"item_category", VeskGameConstants::CurrentCarCategory()},
                                 {"type", "color_video"},
                                 {"source", "catalogue"},
                                 {"count", 1}});
        return;
    }
    LogEvent("unlock_item_attempt",
             {{ToLower(EnumName(priceType)), priceVal},
              {"coins_spent", ToLower(VeskGameConstants::IsCoinsBought(priceVal))}},
             false);
}

}  // namespace

void CarCustomisation::Unlock_NoAds_InternetEvent(const std::string& priceType, const std::string& word,
                                                  const std::string& popupType, int) {
    const Ref<CarCustomisationUI> screen = CarCustomisationUI::instance;
    const _DynamicCarProperties car = screen ? screen->CurrentCar() : _DynamicCarProperties{};
    LogEvent(word + "_unlock_by_" + priceType,
             {{"item_name", car._CarName}, {"item_no", car._CarNumbInGarage}, {"popup", popupType}});
}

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
    LogUnlock(priceOp, n, priceVal);
}

bool CarCustomisation::UnlockOptionByAds(int n, CustomiseOptions kind) {
    const CustomOptionPricing* price = Price(n, kind);
    if (!price) return false;
    const std::string key = CustomisationKeys::VideosLeft(carName, kind, n);
    const int remaining = Prefs::GetInt(key, price->VideoAds);
    if (remaining > 0) {
        const std::string kindName = ToLower(EnumName(kind));
        LogEvent("unlock_item_attempt", {{"item_name", thisCar._CarName},
                                         {"item_no", thisCar._CarNumbInGarage},
                                         {"item_category", VeskGameConstants::CurrentCarCategory()},
                                         {"item_name", kindName},
                                         {kindName, n + 1},
                                         {"type", ToLower(EnumName(PriceOptions::VIDEO))},
                                         {"action", "video"},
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
    AddNoVideoReports(n, CustomiseOptions::COLORS);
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
    AddNoVideoReports(n, kind);
    VeskAdHelper::ShowRewardedVideo();
}

void CarCustomisation::AddNoVideoReports(int n, CustomiseOptions kind) {
    const Ref<CarCustomisation> self = this;
    const std::string word = Word(kind);
    VeskAdHelper::OnRewardedVideo_NoAds.Add([self, n, word] {
        if (self) self->Unlock_NoAds_InternetEvent("video", word, "no_ads", n);
    });
    VeskAdHelper::OnRewardedVideo_NoInternet.Add([self, n, word] {
        if (self) self->Unlock_NoAds_InternetEvent("video", word, "no_internet", n);
    });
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
            LogEvent("display_not_enough_coins",
                     {{"content_name", VeskGameConstants::ChapterPlayed()},
                      {"level", VeskGameConstants::CurrentLevelNumber()},
                      {"action", "shown"},
                      {"source", "catalogue"},
                      {"type", "items"}},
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
