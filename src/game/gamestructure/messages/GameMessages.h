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

/// Which way up the device is held.
enum class DeviceOrientation { Unknown, Portrait, PortraitUpsideDown, LandscapeLeft, LandscapeRight, FaceUp, FaceDown };

/// The device was turned to another orientation (lying flat does not count).
class DeviceOrientationChangedMessage : public BaseMessage {
public:
    DeviceOrientationChangedMessage(DeviceOrientation oldOrientation, DeviceOrientation newOrientation)
        : OldDeviceOrientation(oldOrientation), NewDeviceOrientation(newOrientation) {}
    std::string ToString() const override;
    DeviceOrientation OldDeviceOrientation, NewDeviceOrientation;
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
