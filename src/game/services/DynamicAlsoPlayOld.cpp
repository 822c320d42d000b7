/*
 * Downloads the more-games data from a configured address at start and caches each slot's picture
 * and link. Fetch checks the answer slot by slot, and FetchSlot stores what is new before the next
 * slot is read. Files and keys come from DynamicAlsoPlay, so a picture address stored by either
 * class counts as cached for both. AlsoPlay_Loaded is static, so the flags outlive the instance.
 */
#include "game/services/DynamicAlsoPlayOld.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Links.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Web.h"
#include "engine/render/Picture.h"
#include "engine/scene/Type.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/PromotionEntry.h"

namespace kerbside {
namespace {

constexpr std::array<std::string_view, 6> SlotMembers = {"one", "two", "three", "four", "five", "six"};

}  // namespace

void DynamicAlsoPlayOld::Describe(Type<DynamicAlsoPlayOld>& type) {
    type.Field("dynamicDataLink", &DynamicAlsoPlayOld::dynamicDataLink);
}

void DynamicAlsoPlayOld::OnCreate() {
    // The check looks at this class's own `alsoPlay`, so the object can live beside a
    // DynamicAlsoPlay.
    if (alsoPlay && alsoPlay.Get() != this) {
        Owner().Destroy();
        return;
    }
    alsoPlay = this;
    Owner().MakePersistent();
}

void DynamicAlsoPlayOld::OnStart() {
    if (!Network::IsReachable() || !IsWebAddress(dynamicDataLink)) return;
    fetching = Start(Fetch());
}

Task DynamicAlsoPlayOld::Fetch() {
    WebRequest request = Web::Get(dynamicDataLink);
    co_await request;
    if (!request.Succeeded()) {
        Log::Error("The more-games data could not be fetched: {}", request.Error());
        co_return;
    }
    const Result<Node> answer = Json::Parse(request.Text());
    if (!answer || !answer->IsMap()) co_return;
    // `slots` is a reference reached through `answer`, so `answer` has to stay alive across the
    // waits in the loop; as a local of the coroutine it does.
    const Node& slots = (*answer)["result"]["more_games"];
    for (int slot = 1; slot <= DynamicAlsoPlay::Slots; ++slot) {
        const Node& entry = slots[SlotMembers[static_cast<size_t>(slot - 1)]];
        if (!entry.IsMap()) continue;
        const Node& image = entry["image_url"];
        const Node& click = entry["click_url"];
        // The entry comes from outside: only a web picture and a web or store link are taken.
        if (!image.IsString() || !click.IsString() || !IsWebAddress(image.AsString()) ||
            !Links::IsOpenable(click.AsString())) {
            Log::Error("More-games slot {} of the data is refused", slot);
            co_return;
        }
        if (Prefs::GetString(DynamicAlsoPlay::ImageUrlKey(slot), "") == image.AsString()) {
            AlsoPlay_Loaded[static_cast<size_t>(slot - 1)] = true;
            continue;
        }
        co_await FetchSlot(slot, image.AsString(), click.AsString());
    }
    Prefs::Save();
}

Task DynamicAlsoPlayOld::FetchSlot(int slot, std::string image, std::string click) {
    WebRequest request = Web::Get(image);
    co_await request;
    // A failed request is turned into a failed picture, so the one check below handles a bad
    // download and undecodable bytes alike.
    const Result<Picture> picture = request.Succeeded() ? Picture::Decode(request.Text()) : Failure{request.Error()};
    if (!picture) {
        Log::Info("More-games slot {} gave no picture: {}", slot, picture.Error());
        co_return;
    }
    // The file goes first: when the write fails, the old address stays stored, the slot still
    // counts as changed and its flag is not set.
    if (!DataFiles::Write(DynamicAlsoPlay::ImageFile(slot), picture->EncodePng())) co_return;
    Prefs::SetString(DynamicAlsoPlay::ImageUrlKey(slot), image);
    Prefs::SetString(DynamicAlsoPlay::ClickUrlKey(slot), click);
    AlsoPlay_Loaded[static_cast<size_t>(slot - 1)] = true;
}

}  // namespace kerbside
