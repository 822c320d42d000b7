/*
 * Asks the start-up data service for one JSON answer and stores the cache time found under
 * "result", "extras". The address is built from installation settings, and with no host no request
 * goes out. Each way the load can end early leaves the cache time already stored as it was.
 */
#include "game/services/VeskDynamic.h"

#include <charconv>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "engine/platform/Web.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/catalogue/BundleNames.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

std::string SettingText(std::string_view name) {
    const Node& setting = Installation::Setting(name);
    return setting.IsString() ? setting.AsString() : std::string();
}

/// The cache time as the service may send it: a number or a text holding a whole number.
std::optional<int> WholeSeconds(const Node& value) {
    // Both forms go through one text parser that must use up the whole text: "600" gives 600,
    // while "600.5", "10m", an empty text or a number too large for an int gives nothing. A minus
    // sign is accepted, so "-5" gives -5.
    const std::string text = value.IsString() ? value.AsString() : Json::Write(value);
    int seconds = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), seconds);
    if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
    return seconds;
}

}  // namespace

void VeskDynamic::Describe(Type<VeskDynamic>&) {}

void VeskDynamic::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

std::string VeskDynamic::dynamicDataLink() {
    const std::string host = SettingText("dynamicDataHost");
    if (host.empty()) return {};
    return host + "/games/init?game_id=" + EscapeForAddress(SettingText("dynamicDataGameId"));
}

Task VeskDynamic::LoadDynamicData() {
    const std::string address = dynamicDataLink();
    if (address.empty() || !Network::IsReachable()) co_return;
    const WebRequest request = Web::Get(address);
    co_await request;
    if (!request.Succeeded()) co_return;
    const Result<Node> answer = Json::Parse(request.Text());
    if (!answer || !answer->IsMap()) {
        Log::Error("The start-up data is not a JSON object");
        co_return;
    }
    // Refers into `answer`, which must outlive it.
    const Node& extras = (*answer)["result"]["extras"];
    // An absent cache time ends the load without a log line; only one that is present but
    // unreadable is logged as an error.
    if (!extras.IsMap() || extras["remote_config_cache_seconds"].IsNull()) co_return;
    const std::optional<int> seconds = WholeSeconds(extras["remote_config_cache_seconds"]);
    if (!seconds) {
        Log::Error("The start-up data's cache time is not a whole number");
        co_return;
    }
    VeskGameConstants::RemoteConfigCacheSeconds.Set(*seconds);
}

}  // namespace kerbside
