#pragma once

#include <functional>
#include <memory>
#include <string>

namespace kerbside {

/// The platform's game services: sign-in and achievements. Answers come on the main thread, on a later frame.
class GameServicesProvider {
public:
    using Done = std::function<void(bool succeeded, const std::string& error)>;

    virtual ~GameServicesProvider() = default;

    virtual bool IsSignedIn() const = 0;
    virtual std::string PlayerTitle() const = 0;
    virtual void SignIn(Done done) = 0;
    virtual void UnlockAchievement(const std::string& id, Done done) = 0;
    virtual bool IsUnlocked(const std::string& id) const = 0;
    virtual void ShowAchievements() = 0;
    virtual void ShowLeaderboard(const std::string& id) = 0;

    /// The one in use: the built-in one, which keeps achievements in the player's saves, unless replaced.
    static GameServicesProvider& Current();
    static void Replace(std::unique_ptr<GameServicesProvider> provider);
};

}  // namespace kerbside
