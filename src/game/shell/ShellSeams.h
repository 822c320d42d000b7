#pragma once

#include <optional>
#include <string>
#include <vector>

namespace kerbside {

/// What the start-up and the menus ask of the level loader, the level hub and the ad manager, in one place, so that the
/// screens do not change when those do.
namespace ShellSeams {

/// Starts a level from its scenes: the first alone, the level's own scene second.
void LoadLevelScenes(const std::vector<std::string>& sceneNames);
/// The start-up screens show no banner.
void HideBanner();
/// Once a run, on the way from the title or the consent: the location permission and the promotion check.
void AskLocationPermissionOnce();
/// The advertising id, for analytics; empty when there is none.
std::string AdvertisingId();
/// A level is being played: its hub exists.
bool IsInLevel();
/// The player's car's speed as the dashboard shows it; none outside a level or before the car is there.
std::optional<float> PlayerCarSpeed();

}  // namespace ShellSeams
}  // namespace kerbside
