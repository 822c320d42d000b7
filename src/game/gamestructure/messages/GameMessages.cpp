/*
 * Writes the text form of the game-wide messages: unlocking, screen size, orientation and volume.
 * Old values come before new ones here, in the text and in the constructors, the reverse of the
 * game-item messages.
 */
#include "game/gamestructure/messages/GameMessages.h"

#include <fmt/format.h>

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"

namespace kerbside {

std::string GameUnlockedMessage::ToString() const {
    // Spelled out because fmt would print a bool in lower case.
    return fmt::format("Is Unlocked {}", IsUnlocked ? "True" : "False");
}

std::string ResolutionChangedMessage::ToString() const {
    // One decimal is kept, so a width of 1920 prints as 1920.0.
    return fmt::format("ResolutionChangedMessage Old: ({:.1f}, {:.1f}), New: ({:.1f}, {:.1f})", OldResolution.x,
                       OldResolution.y, NewResolution.x, NewResolution.y);
}

std::string DeviceOrientationChangedMessage::ToString() const {
    return fmt::format("DeviceOrientationChangedMessage Old: {}, New: {}", EnumName(OldDeviceOrientation),
                       EnumName(NewDeviceOrientation));
}

}  // namespace kerbside

namespace kerbside {

std::string BackgroundVolumeChangedMessage::ToString() const {
    return Format("BackgroundVolumeChangedMessage Old: {0}, New: {1}", OldVolume, NewVolume);
}

std::string EffectVolumeChangedMessage::ToString() const {
    return Format("EffectVolumeChangedMessage Old: {0}, New: {1}", OldVolume, NewVolume);
}

}  // namespace kerbside
