/*
 * Copies the remote more-games text into a local cache of pictures and preferences. FetchAlsoPlay
 * starts Refresh, which waits, parses the text and walks the slots in order; FetchSlot downloads,
 * decodes and stores one changed slot before the next is looked at. The stored picture address is
 * the record of what the cache holds, and comparing it with the new one decides whether to
 * download.
 */
#include "game/services/DynamicAlsoPlay.h"

#include <array>
#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/render/Picture.h"
#include "game/services/FirebaseHelper.h"
#include "game/services/PromotionEntry.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Slot numbers start at 1 and this array at 0, so slot 3 reads "three" at index 2.
constexpr std::array<std::string_view, DynamicAlsoPlay::Slots> SlotMembers = {"one",  "two",  "three",
                                                                              "four", "five", "six"};
constexpr float SettleSeconds = 1;  ///< of game time before the text is read

}  // namespace

void DynamicAlsoPlay::OnCreate() {
    if (alsoPlay && alsoPlay.Get() != this) {
        Owner().Destroy();
        return;
    }
    alsoPlay = this;
    Owner().MakePersistent();
}

void DynamicAlsoPlay::FetchAlsoPlay() {
    if (!Network::IsReachable()) return;
    fetching = Start(Refresh());
}

Task DynamicAlsoPlay::Refresh() {
    Log::Info("More games: {}", VeskGameConstants::More_games());
    co_await Seconds(SettleSeconds);
    // Read again after the wait, so a text that changes during that time is the one parsed.
    alsoPlayString = VeskGameConstants::More_games();
    Result<Node> parsed = Json::Parse(alsoPlayString);
    if (!parsed || !parsed->IsMap()) {
        Prefs::Save();
        co_return;
    }
    for (int slot = 1; slot <= Slots; ++slot) {
        const Node& member = (*parsed)[SlotMembers[slot - 1]];
        if (!member.IsMap()) continue;
        std::string why;
        std::optional<PromotionEntry> entry = ReadPromotionEntry(member, why);
        if (!entry) {
            // What was stored before stays; the later slots wait for the next refresh.
            Log::Error("More-games slot {} is refused: {}", slot, why);
            // This leaves the loop and not the task, so the save below still runs: if slot 3 is
            // refused, new data for slots 1 and 2 is kept.
            break;
        }
        if (Prefs::GetString(ImageUrlKey(slot), "") == entry->imageUrl) continue;
        co_await FetchSlot(slot, *entry);
    }
    Prefs::Save();
}

// `entry` is taken by value because the coroutine goes on using it after waiting for the download.
Task DynamicAlsoPlay::FetchSlot(int slot, PromotionEntry entry) {
    VeskCrashLogging::Log("more games picture");
    WebRequest request = Web::Get(entry.imageUrl);
    co_await request;
    if (!request.Succeeded()) {
        Log::Info("More-games slot {} was not fetched: {}", slot, request.Error());
        co_return;
    }
    Result<Picture> picture = Picture::Decode(request.Text());
    if (!picture) {
        Log::Info("More-games slot {} is not a picture: {}", slot, picture.Error());
        co_return;
    }
    std::string png = picture->EncodePng();
    if (!DataFiles::Write(ImageFile(slot), png)) {
        Log::Error("More-games slot {} could not be cached", slot);
        co_return;
    }
    // Emptied first, so the map holds one picture at a time: after slots 2 and 5 are fetched, only
    // index 4 is left.
    savedAlsoPlays.clear();
    savedAlsoPlays[slot - 1] = std::move(png);
    // Stored only once the picture is on disk, so a failed slot is fetched again next time.
    Prefs::SetString(ImageUrlKey(slot), entry.imageUrl);
    Prefs::SetString(ClickUrlKey(slot), entry.clickUrl);
    Prefs::SetString(CampaignKey(slot), entry.campaign);
}

}  // namespace kerbside
