#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

/// A passage between two city parts: when the player's car drives in, the part behind is unloaded and the part ahead
/// added, behind a short loading overlay.
class CityGate : public Component {
public:
    static void Describe(Type<CityGate>& type);

    static constexpr std::string_view Overlay = "Loader";

    std::string levelToLoad;
    std::string levelToUnload;
    bool tunnelLoaded = false;

    /// Unloads the part behind and adds the part ahead.
    void SwitchCity();

private:
    void OnTriggerEnter(Collider& other) override;
    void OnFrame() override;
    void ShowOverlay();
};

/// A zone that adds or removes the day city and its road signs, or in its fade form replaces the level by the day city.
class SeamlessLevelManager : public Component {
public:
    static void Describe(Type<SeamlessLevelManager>& type);

    bool createCity = false;
    bool createRoadSigns = false;
    bool destroyCity = false;
    bool destroyRoadSigns = false;
    bool isFade = false;

private:
    void OnStart() override;
    void OnTriggerEnter(Collider& other) override;
    Task AddUnlessPresent(std::string object, std::string scene);
};

}  // namespace kerbside
