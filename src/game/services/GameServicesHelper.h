#pragma once

#include <string>
#include <string_view>

namespace kerbside {

/// Sign-in to the game services, their achievement list and leaderboards, and once-only unlocks.
struct GameServicesHelper {
    /// Set by a caller that wants the achievement list to open once its sign-in succeeds.
    static inline bool shouldShowAchievement = false;

    static void authenticate();
    static bool isAuthenticated();
    static void showAchievements();
    static void showLeaderboard(const std::string& id);
    /// Once per id: unlocks and remembers it under the key `id`, when signed in.
    static void UnlockAchievements(const std::string& id);
    /// Online: signs in, showing the list afterwards when asked; offline: an alert that offers a retry.
    static void SignIn(bool showAchievementsAfter);
};

}  // namespace kerbside
