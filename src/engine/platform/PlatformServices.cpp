/*
 * Sets up Web, Alerts, Links and the VideoPlayer type on an engine, copying the headless option
 * into Links, where later changes to it do not reach.
 */
#include "engine/platform/PlatformServices.h"

#include "engine/platform/Alerts.h"
#include "engine/platform/Links.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/platform/Web.h"
#include "engine/scene/Engine.h"
#include "engine/scene/TypeRegistry.h"

namespace kerbside {

void InstallPlatformServices(Engine& engine) {
    engine.Add<Web>();
    engine.Add<Alerts>();
    engine.Add<Links>(engine.Options().headless);
    engine.Types().Add<VideoPlayer>();
}

}  // namespace kerbside
