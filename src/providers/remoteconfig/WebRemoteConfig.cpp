/*
 * Fetches named values as one JSON object over the web and keeps them in memory for lookup. Fetch
 * starts a request, Poll checks it once a frame through AnswerLater, and Take stores the result
 * and decides what `done` hears. Until a fetch succeeds there are no values to find.
 */
#include <memory>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Web.h"
#include "providers/Answers.h"
#include "providers/remoteconfig/RemoteConfigProvider.h"

namespace kerbside {
namespace {

constexpr std::string_view AddressSetting = "remoteConfigUrl";

/// Fetches the configuration from the address the installation names.
class WebRemoteConfig final : public RemoteConfigProvider {
public:
    // The cache time is ignored: each call with an address set makes a new request.
    void Fetch(double, std::function<void(bool)> done) override {
        const Node& address = Installation::Setting(AddressSetting);
        if (!address.IsString() || address.AsString().empty()) {
            AnswerLater([done = std::move(done)] { done(false); });
            return;
        }
        auto request = std::make_shared<WebRequest>(Web::Get(address.AsString()));
        Poll(std::move(request), std::move(done));
    }

    std::optional<Node> Value(const std::string& key) const override {
        const Node& value = values[key];
        // A key whose JSON value is null reads the same as a missing one.
        if (value.IsNull()) return std::nullopt;
        return value;
    }

private:
    void Poll(std::shared_ptr<WebRequest> request, std::function<void(bool)> done) {
        AnswerLater([this, request = std::move(request), done = std::move(done)]() mutable {
            if (!request->IsDone()) return Poll(std::move(request), std::move(done));
            done(Take(*request));
        });
    }

    // The stored values change only when the whole answer has been accepted, so a failed fetch
    // keeps the earlier ones. A success replaces them all and does not merge: a key missing from
    // the new object is gone.
    bool Take(const WebRequest& request) {
        if (!request.Succeeded()) {
            Log::Info("The remote configuration was not fetched: {}", request.Error());
            return false;
        }
        Result<Node> parsed = Json::Parse(request.Text());
        // Valid JSON is not enough: a list such as [1, 2] is refused, as values are looked up by
        // key.
        if (!parsed || !parsed->IsMap()) {
            Log::Info("The remote configuration is not a JSON object");
            return false;
        }
        values = std::move(*parsed);
        return true;
    }

    Node values;
};

std::unique_ptr<RemoteConfigProvider>& Held() {
    static std::unique_ptr<RemoteConfigProvider> held;
    return held;
}

}  // namespace

RemoteConfigProvider& RemoteConfigProvider::Current() {
    if (!Held()) Held() = std::make_unique<WebRemoteConfig>();
    return *Held();
}

void RemoteConfigProvider::Replace(std::unique_ptr<RemoteConfigProvider> provider) { Held() = std::move(provider); }

}  // namespace kerbside
