/*
 * Puts sign-in, achievements and leaderboards behind static calls to the current game-services
 * provider. Both ways of signing in report to SignedIn, and `shouldShowAchievement` carries the
 * wish to see the achievement list over to that callback. Showing and unlocking do nothing while
 * the player is signed out.
 */
#include "game/services/GameServicesHelper.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/platform/Alerts.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "providers/gameservices/GameServicesProvider.h"

namespace kerbside {
namespace {

void SignedIn(bool succeeded, const std::string& error) {
    if (succeeded) {
        // Reading the wish also clears it, so one request opens the list once and a later sign-in
        // does not open it again.
        if (!std::exchange(GameServicesHelper::shouldShowAchievement, false)) return;
        GameServicesHelper::showAchievements();
        return;
    }
    Log::Info("Sign In Failed: {}", error);
    if (Contains(error, "SERVICE_VERSION_UPDATE_REQUIRED")) {
        Alerts::Show({.title = "Update required",
                      .message = "Please update the game services on this device, then restart the game.",
                      .buttons = {"Update Now"}});
    }
}

}  // namespace

void GameServicesHelper::authenticate() { GameServicesProvider::Current().SignIn(SignedIn); }

bool GameServicesHelper::isAuthenticated() { return GameServicesProvider::Current().IsSignedIn(); }

void GameServicesHelper::showAchievements() {
    if (isAuthenticated()) GameServicesProvider::Current().ShowAchievements();
}

void GameServicesHelper::showLeaderboard(const std::string& id) {
    if (isAuthenticated()) GameServicesProvider::Current().ShowLeaderboard(id);
}

void GameServicesHelper::UnlockAchievements(const std::string& id) {
    // The achievement id is also the preference key. A signed-out call returns before the mark is
    // set, so the same unlock can be tried again later.
    if (Prefs::Has(id) || !isAuthenticated()) return;
    GameServicesProvider::Current().UnlockAchievement(id, [](bool, const std::string&) {});
    Prefs::SetInt(id, 1);
    Prefs::Save();
}

void GameServicesHelper::SignIn(bool showAchievementsAfter) {
    if (!Network::IsReachable()) {
        Alerts::Show({.title = "Sign in",
                      .message = "Unable to Connect to the Internet",
                      .buttons = {"OK!", "Retry"},
                      .onDone = [](int button) {
                          if (button == 1) SignIn(shouldShowAchievement);
                      }});
        return;
    }
    // Set before the sign-in starts, because SignedIn reads it when the provider answers.
    shouldShowAchievement = showAchievementsAfter;
    if (!isAuthenticated()) GameServicesProvider::Current().SignIn(SignedIn);
}

}  // namespace kerbside
