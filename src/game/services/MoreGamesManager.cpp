#include "game/services/MoreGamesManager.h"

#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Texture.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

/// The third tile's tap report carries no "action"; the promotion reports are read that way.
constexpr int SlotWithoutAction = 3;

/// The slot's page when nothing was cached for it: the installation's "moreGamesLinks" list, empty by default.
std::string FallbackLink(int slot) {
    const Node& links = Installation::Setting("moreGamesLinks");
    if (!links.IsList() || static_cast<int>(links.Items().size()) < slot) return {};
    const Node& link = links.Items()[slot - 1];
    return link.IsString() ? link.AsString() : std::string();
}

/// The selected level's number, or 0 while no level is selected.
int LevelNumber() {
    if (!GameManager::IsActive()) return 0;
    GameManager& manager = *GameManager::Instance;
    if (!manager.Worlds().Selected() || !manager.Levels().Selected()) return 0;
    return VeskGameConstants::CurrentLevelNumber();
}

std::string LinkOf(int slot) {
    const std::string key = DynamicAlsoPlay::ClickUrlKey(slot);
    return Prefs::Has(key) ? Prefs::GetString(key) : FallbackLink(slot);
}

}  // namespace

void MoreGamesManager::Describe(Type<MoreGamesManager>& type) {
    type.Field("alsoPlayImg01", &MoreGamesManager::alsoPlayImg01)
        .Field("alsoPlayImg02", &MoreGamesManager::alsoPlayImg02)
        .Field("alsoPlayImg03", &MoreGamesManager::alsoPlayImg03)
        .Field("alsoPlayImg04", &MoreGamesManager::alsoPlayImg04)
        .Field("alsoPlayImg05", &MoreGamesManager::alsoPlayImg05)
        .Field("alsoPlayImg06", &MoreGamesManager::alsoPlayImg06)
        .Method("promoClick1", &MoreGamesManager::promoClick1)
        .Method("promoClick2", &MoreGamesManager::promoClick2)
        .Method("promoClick3", &MoreGamesManager::promoClick3)
        .Method("promoClick4", &MoreGamesManager::promoClick4)
        .Method("promoClick5", &MoreGamesManager::promoClick5)
        .Field("noGamesNotice", &MoreGamesManager::noGamesNotice)
        .Method("promoClick6", &MoreGamesManager::promoClick6);
}

RawImage* MoreGamesManager::Tile(int slot) const {
    const std::array<Ref<RawImage>, DynamicAlsoPlay::Slots> tiles = {alsoPlayImg01, alsoPlayImg02, alsoPlayImg03,
                                                                     alsoPlayImg04, alsoPlayImg05, alsoPlayImg06};
    return tiles[slot - 1].Get();
}

void MoreGamesManager::OnStart() {
    VeskFirebaseHelper::LogFireBaseEvent("display_promotions", "shown", "more_games_screen", false);
    ShowCachedPictures();
    HideTilesWithoutAddress();
}

void MoreGamesManager::ShowCachedPictures() {
    // The cache is shown only once it is complete; until then the tiles keep the scene's own pictures.
    if (!DataFiles::Exists(DynamicAlsoPlay::ImageFile(DynamicAlsoPlay::Slots))) return;
    for (int slot = 1; slot <= DynamicAlsoPlay::Slots; ++slot) {
        Result<std::string> bytes = DataFiles::Read(DynamicAlsoPlay::ImageFile(slot));
        if (!bytes) {
            Log::Error("More-games picture {} is missing: {}", slot, bytes.Error());
            return;
        }
        Result<Asset<Texture>> texture = Texture::Decode(*bytes);
        if (!texture) {
            Log::Error("More-games picture {} is damaged: {}", slot, texture.Error());
            return;
        }
        if (RawImage* tile = Tile(slot)) tile->SetTexture(*texture);
    }
}

void MoreGamesManager::HideTilesWithoutAddress() {
    int shown = 0;
    for (int slot = 1; slot <= DynamicAlsoPlay::Slots; ++slot) {
        RawImage* tile = Tile(slot);
        if (!tile) continue;
        const bool openable = Links::IsOpenable(LinkOf(slot));
        if (!openable) tile->Owner().SetActive(false);
        shown += openable ? 1 : 0;
    }
    // An empty screen says why it is empty.
    if (noGamesNotice) noGamesNotice->SetActive(shown == 0);
}

void MoreGamesManager::PromoClick(int slot) {
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        return;
    }
    if (!Links::Open(LinkOf(slot))) Log::Warning("More-games tile {} could not be opened", slot);
    const std::string campaign = Prefs::GetString(DynamicAlsoPlay::CampaignKey(slot), "");
    VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "campaign", campaign, false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "slot", std::to_string(slot), false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "content_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "campaign_type", "more_games", false);
    if (slot != SlotWithoutAction) VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "action", "tap", false);
    VeskFirebaseHelper::LogFireBaseEvent("tap_promotions", "level", LevelNumber(), true);
}

}  // namespace kerbside
