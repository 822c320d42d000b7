#include "game/services/VeskPimocaching.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/render/Picture.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "game/services/FirebaseHelper.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void VeskPimocaching::Describe(Type<VeskPimocaching>& type) { type.Field("pimoImage", &VeskPimocaching::pimoImage); }

void VeskPimocaching::OnCreate() {
    if (pimo && pimo.Get() != this) {
        Owner().Destroy();
        return;
    }
    pimo = this;
    Owner().MakePersistent();
}

void VeskPimocaching::CheckForPimo() { fetching = Start(FetchDynamicpimo()); }

Task VeskPimocaching::FetchDynamicpimo() {
    if (!Network::IsReachable()) co_return;
    Result<Node> parsed = Json::Parse(VeskGameConstants::Ingame_multi_promo());
    if (!parsed || !parsed->IsMap()) co_return;
    const int count = static_cast<int>(parsed->Members().size());
    for (int index = 0; index < count; ++index) {
        const Node& member = (*parsed)[std::to_string(index + 1)];
        if (!member.IsMap() || !member["image_url"].IsString() ||
            Prefs::GetString(ImageUrlKey(index), "") == member["image_url"].AsString()) {
            pimoLoaded = true;
            continue;
        }
        std::string why;
        std::optional<PromotionEntry> entry = ReadPromotionEntry(member, why);
        if (!entry) {
            // What was stored before stays; the later entries wait for the next run.
            Log::Error("Promotion {} is refused: {}", index + 1, why);
            co_return;
        }
        co_await FetchEntry(index, count, *entry);
    }
}

Task VeskPimocaching::FetchEntry(int index, int count, PromotionEntry entry) {
    VeskCrashLogging::Log("promotion creative");
    const std::string file = entry.IsVideo() ? VideoFile(index) : PictureFile(index);
    const std::string other = entry.IsVideo() ? PictureFile(index) : VideoFile(index);
    // A clip goes to its file as it comes; a picture is checked and kept as PNG.
    WebRequest request = entry.IsVideo() ? Web::Download(entry.imageUrl, file) : Web::Get(entry.imageUrl);
    co_await request;
    bool cached = request.Succeeded();
    if (cached && !entry.IsVideo()) {
        Result<Picture> picture = Picture::Decode(request.Text());
        std::string png = picture ? picture->EncodePng() : std::string();
        cached = picture && DataFiles::Write(file, png);
        if (cached) savedPimos[index] = std::move(png);
    }
    if (cached) {
        (void)DataFiles::Delete(other);
        pimoLoaded = true;
        Prefs::SetInt("pimoCount", count);
        Prefs::SetString(ImageUrlKey(index), entry.imageUrl);
        Prefs::SetString(ClickUrlKey(index), entry.clickUrl);
        Prefs::SetString(CampaignKey(index), entry.campaign);
    } else {
        Log::Info("Promotion {} was not fetched: {}", index + 1, request.Error());
        co_await NextFrame();
    }
    co_await Ping(entry.clickUrl);
    co_await Ping(entry.campaign);
}

Task VeskPimocaching::Ping(std::string url) {
    if (!IsWebAddress(url)) co_return;
    WebRequest request = Web::Get(std::move(url));
    co_await request;
}

}  // namespace kerbside
