#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Node.h"

namespace kerbside {

/// The remote configuration: named values fetched once a run. Answers come on a later frame.
class RemoteConfigProvider {
public:
    virtual ~RemoteConfigProvider() = default;

    /// Fetches and activates the values; `done` says whether that succeeded.
    virtual void Fetch(double cacheSeconds, std::function<void(bool succeeded)> done) = 0;
    /// None when the last fetch had no such key.
    virtual std::optional<Node> Value(const std::string& key) const = 0;

    /// The built-in one GETs a JSON object from the installation's "remoteConfigUrl"; with none set it fails, since
    /// an empty success would store zeros over every setting.
    static RemoteConfigProvider& Current();
    static void Replace(std::unique_ptr<RemoteConfigProvider> provider);
};

}  // namespace kerbside
