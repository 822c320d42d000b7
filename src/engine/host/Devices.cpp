/*
 * Fills an engine with its devices in a fixed order and finds the assets beside the executable.
 * The data folder's lock comes first, ahead of the preferences that use the same folder. The
 * window opens between rendering and the remaining devices, and a headless engine skips only that
 * step.
 */
#include "engine/host/Devices.h"

#include "engine/animation/Animations.h"
#include "engine/audio/Audio.h"
#include "engine/physics/Physics.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Installation.h"
#include "engine/platform/PlatformServices.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Screen.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Ui.h"
#include "engine/ui/controls/Controls.h"

namespace kerbside {

void InstallDevices(Engine& engine) {
    const EngineOptions& options = engine.Options();
    engine.Add<DataFolderLock>(options.data);
    engine.Add<Installation>(options);
    engine.Add<PrefStore>(options.data);
    engine.Add<Screen>();
    // Must come before the window opens. A width of zero or less leaves the screen's own size.
    if (options.windowWidth > 0) Screen::Resize(options.windowWidth, options.windowHeight);
    InstallRendering(engine);
    // A real run opens its window before any other device, so that a missing display is the one message it gives.
    if (!options.headless) engine.Get<Renderer>().OpenWindow();
    InstallAnimation(engine);
    InstallAudio(engine);
    InstallPlatformServices(engine);
    InstallPhysics(engine);
    InstallUi(engine);
    InstallControls(engine);
}

std::filesystem::path ShippedAssets() {
    // On Linux this link names the running executable, so the result does not depend on the
    // working directory. `read_symlink` throws if it cannot be read.
    return std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets";
}

}  // namespace kerbside
