#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace kerbside {

/// One named value of an analytics event.
struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int64_t, double> value;
};

/// The analytics service: events, user properties and the check that it can run. Answers come on a later frame.
class AnalyticsProvider {
public:
    virtual ~AnalyticsProvider() = default;

    /// Reports whether the service is available.
    virtual void CheckDependencies(std::function<void(bool available)> done) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;

    /// The built-in one writes events, one JSON line each, to "analytics.jsonl" in the data folder, bounded in size.
    static AnalyticsProvider& Current();
    static void Replace(std::unique_ptr<AnalyticsProvider> provider);
};

}  // namespace kerbside
