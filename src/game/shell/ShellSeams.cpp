#include "game/shell/ShellSeams.h"

#include "engine/platform/Permissions.h"
#include "engine/scene/Scenes.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

constexpr std::string_view CoarseLocation = "android.permission.ACCESS_COARSE_LOCATION";
bool locationAsked = false;

}  // namespace

void ShellSeams::LoadLevelScenes(const std::vector<std::string>& sceneNames) {
    // Without the loading screen the scenes load straight away, in the same order and modes as it would load them.
    for (size_t i = 0; i < sceneNames.size(); ++i) {
        Scenes::Load(sceneNames[i], i == 0 ? LoadMode::Single : LoadMode::Additive);
    }
}

void ShellSeams::HideBanner() {}

void ShellSeams::AskLocationPermissionOnce() {
    if (std::exchange(locationAsked, true)) return;
    Permissions::Request(CoarseLocation, nullptr);
}

std::string ShellSeams::AdvertisingId() { return VeskGameConstants::advertisingID; }

// No level hub is part of this build yet, so no level is ever running.
bool ShellSeams::IsInLevel() { return false; }

std::optional<float> ShellSeams::PlayerCarSpeed() { return std::nullopt; }

}  // namespace kerbside
