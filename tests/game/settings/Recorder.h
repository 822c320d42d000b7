#pragma once

#include <fmt/format.h>

#include <string>
#include <vector>

#include "game/services/FirebaseHelper.h"
#include "providers/analytics/AnalyticsProvider.h"
#include "support/SceneTest.h"

namespace kerbside {

/// Stands for the analytics service, ready at once, and writes down each event as "name key=value ...".
class Recorder final : public AnalyticsProvider {
public:
    explicit Recorder(std::vector<std::string>& sent) : sent(sent) {}
    void CheckDependencies(std::function<void(bool)> done) override { done(true); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line = name;
        for (const AnalyticsParameter& parameter : parameters)
            line += " " + parameter.name + "=" +
                    std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
        sent.push_back(line);
    }
    void SetUserProperty(const std::string&, const std::string&) override {}

private:
    std::vector<std::string>& sent;
};

/// A game manager and the analytics service, for the settings screens.
class SettingsSceneTest : public SceneTest {
protected:
    SettingsSceneTest() {
        AnalyticsProvider::Replace(std::make_unique<Recorder>(sent));
        Provide("scenes/MainScene", "- {name: Main}");
    }
    ~SettingsSceneTest() override { AnalyticsProvider::Replace(nullptr); }

    static constexpr std::string_view Services = R"(
- {name: Services, FirebaseHelper: {}}
- {name: Game, GameManager: {}}
- {name: Sound, AudioManager: {audioMaster: sounds/Mixer}}
)";
    /// The services first, then the page over the scene that their start-up loads.
    void BuildPage(std::string_view page) {
        Build(Services);
        Step();
        Build(page, LoadMode::Additive);
    }

    std::vector<std::string> sent;
};

}  // namespace kerbside
