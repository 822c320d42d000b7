#pragma once

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace kerbside {

/// Reports achievements to the game services and opens their list. One persistent instance, `insScript`; every
/// operation is static and works without it.
class GooglePlus : public Component {
public:
    static inline Ref<GooglePlus> insScript;

    /// Unlocks with the service's own notice; the outcome is logged.
    static void Achievement(std::string_view id);
    static bool IsSignedIn();
    /// Signed in: opens the list; else starts a sign-in, after which the player taps again.
    static void AchievementDashboard();
    static void SignIn();

private:
    void OnCreate() override;
};

}  // namespace kerbside
