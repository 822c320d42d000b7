/*
 * Stands in for a platform's game services on the local machine. Signing in sets a flag that lasts
 * as long as the object, while unlocked achievements go to Prefs and outlive it. Unlocking needs a
 * sign-in first, and the outcomes of both are reported through AnswerLater, after the state has
 * changed.
 */
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "providers/Answers.h"
#include "providers/gameservices/GameServicesProvider.h"

namespace kerbside {
namespace {

constexpr std::string_view KeyPrefix = "GameServices.Achievement.";

/// Signs in a local player at once and keeps unlocked achievements in the saves.
class LocalGameServices final : public GameServicesProvider {
public:
    bool IsSignedIn() const override { return signedIn; }
    std::string PlayerTitle() const override { return signedIn ? "Driver" : ""; }

    void SignIn(Done done) override {
        // Set before the reply, so IsSignedIn() is already true when SignIn returns.
        signedIn = true;
        AnswerLater([done = std::move(done)] { done(true, {}); });
    }

    void UnlockAchievement(const std::string& id, Done done) override {
        if (!signedIn) {
            AnswerLater([done = std::move(done)] { done(false, "not signed in"); });
            return;
        }
        // Each achievement has its own key, the prefix followed by its id, with 1 for unlocked.
        // Unlocking it again stores the same 1 and succeeds.
        Prefs::SetInt(std::string(KeyPrefix) + id, 1);
        Prefs::Save();
        AnswerLater([done = std::move(done)] { done(true, {}); });
    }

    // Needs no sign-in, unlike unlocking.
    bool IsUnlocked(const std::string& id) const override { return Prefs::GetInt(std::string(KeyPrefix) + id) == 1; }
    void ShowAchievements() override { Log::Info("Achievements are kept on this machine"); }
    void ShowLeaderboard(const std::string&) override {}

private:
    bool signedIn = false;
};

std::unique_ptr<GameServicesProvider>& Held() {
    static std::unique_ptr<GameServicesProvider> held;
    return held;
}

}  // namespace

GameServicesProvider& GameServicesProvider::Current() {
    if (!Held()) Held() = std::make_unique<LocalGameServices>();
    return *Held();
}

void GameServicesProvider::Replace(std::unique_ptr<GameServicesProvider> provider) { Held() = std::move(provider); }

}  // namespace kerbside
