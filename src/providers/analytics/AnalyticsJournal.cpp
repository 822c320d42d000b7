/*
 * Writes analytics events and user properties to a local file, one JSON object per line with its
 * UTC time. Both kinds of report go through Append, which first moves a full journal aside and
 * then opens, writes and closes the file for each entry. The provider in use sits in one static
 * holder, filled with this journal on first use unless another was put there before.
 */
#include <filesystem>
#include <fstream>

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"
#include "providers/Answers.h"
#include "providers/analytics/AnalyticsProvider.h"

namespace kerbside {
namespace {

constexpr std::string_view JournalName = "analytics.jsonl";
constexpr std::string_view OlderJournalName = "analytics.1.jsonl";
constexpr std::uintmax_t JournalLimit = 1 << 20;  ///< bytes; the older file is dropped when the journal passes it

/// Keeps what the game reports on this machine, and sends nothing anywhere.
class AnalyticsJournal final : public AnalyticsProvider {
public:
    void CheckDependencies(std::function<void(bool)> done) override {
        AnswerLater([done = std::move(done)] { done(true); });
    }

    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        Node::Map values;
        for (const AnalyticsParameter& parameter : parameters) {
            // Visiting keeps the type of the value, so a number is written as a number and not as
            // text.
            std::visit([&](const auto& value) { values.push_back({parameter.name, Node(value)}); }, parameter.value);
        }
        Append(Node::Map{{"time", Time::UtcDate().ToString()}, {"event", name}, {"parameters", std::move(values)}});
    }

    void SetUserProperty(const std::string& name, const std::string& value) override {
        Append(Node::Map{{"time", Time::UtcDate().ToString()}, {"property", name}, {"value", value}});
    }

private:
    static void Append(const Node& entry) {
        const std::filesystem::path folder = Engine::Current().Options().data;
        const std::filesystem::path journal = folder / JournalName;
        std::error_code error;
        // On failure, as when no journal exists yet, file_size returns the largest possible
        // number, so the error must be checked as well. The size is taken before the write, so the
        // journal can pass the limit by its last entry.
        if (std::filesystem::file_size(journal, error) > JournalLimit && !error) {
            std::filesystem::rename(journal, folder / OlderJournalName, error);
        }
        // If the rename failed, this goes on appending to the same file.
        std::ofstream file(journal, std::ios::app);
        file << Json::Write(entry) << '\n';
        if (!file) Log::Warning("Analytics could not be written to {}", journal.string());
    }
};

std::unique_ptr<AnalyticsProvider>& Held() {
    static std::unique_ptr<AnalyticsProvider> held;
    return held;
}

}  // namespace

AnalyticsProvider& AnalyticsProvider::Current() {
    if (!Held()) Held() = std::make_unique<AnalyticsJournal>();
    return *Held();
}

// Destroys the earlier provider, so references from Current() must not be kept across this call.
// After a null one, the next Current() makes a journal again.
void AnalyticsProvider::Replace(std::unique_ptr<AnalyticsProvider> provider) { Held() = std::move(provider); }

}  // namespace kerbside
