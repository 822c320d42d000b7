#pragma once

#include <string>

#include "engine/core/Math.h"
#include "game/framework/messaging/BaseMessage.h"

namespace kerbside {

/// Queued by the game manager once a frame.
class UpdateMessage : public BaseMessage {};

/// The whole-game unlock flag changed after set-up.
class GameUnlockedMessage : public BaseMessage {
public:
    explicit GameUnlockedMessage(bool isUnlocked) : IsUnlocked(isUnlocked) {}
    std::string ToString() const override;
    bool IsUnlocked;
};

/// The screen's size in pixels changed.
class ResolutionChangedMessage : public BaseMessage {
public:
    ResolutionChangedMessage(Vec2 oldResolution, Vec2 newResolution)
        : OldResolution(oldResolution), NewResolution(newResolution) {}
    std::string ToString() const override;
    Vec2 OldResolution, NewResolution;
};

/// The game manager's music or effect volume changed after set-up.
class BackgroundVolumeChangedMessage : public BaseMessage {
public:
    BackgroundVolumeChangedMessage(float oldVolume, float newVolume) : OldVolume(oldVolume), NewVolume(newVolume) {}
    std::string ToString() const override;
    float OldVolume, NewVolume;
};
class EffectVolumeChangedMessage : public BaseMessage {
public:
    EffectVolumeChangedMessage(float oldVolume, float newVolume) : OldVolume(oldVolume), NewVolume(newVolume) {}
    std::string ToString() const override;
    float OldVolume, NewVolume;
};

}  // namespace kerbside
