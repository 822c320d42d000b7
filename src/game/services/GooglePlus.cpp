#include "game/services/GooglePlus.h"

#include "engine/core/Log.h"
#include "game/state/StaticTables.h"
#include "providers/gameservices/GameServicesProvider.h"

namespace kerbside {

void GooglePlus::OnCreate() {
    if (insScript && insScript.Get() != this) {
        Owner().Destroy();
        return;
    }
    insScript = this;
    Owner().MakePersistent();
}

void GooglePlus::Achievement(std::string_view name) {
    const std::string id = Achievements::Id(name);
    GameServicesProvider::Current().UnlockAchievement(id, [id](bool succeeded, const std::string& error) {
        if (succeeded) {
            Log::Info("Achievement Success: {}, True", id);
        } else {
            Log::Info("Achievement Failed: {}, {}", id, error);
        }
    });
}

bool GooglePlus::IsSignedIn() { return GameServicesProvider::Current().IsSignedIn(); }

void GooglePlus::AchievementDashboard() {
    if (!IsSignedIn()) return SignIn();
    Log::Info("Show Achievements");
    GameServicesProvider::Current().ShowAchievements();
}

void GooglePlus::SignIn() {
    GameServicesProvider::Current().SignIn([](bool succeeded, const std::string& error) {
        if (succeeded) {
            Log::Info("Sign In Success {}", GameServicesProvider::Current().PlayerTitle());
        } else {
            Log::Info("Sign In Failed: {}", error);
        }
    });
}

}  // namespace kerbside
