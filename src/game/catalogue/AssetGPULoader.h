#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class MeshRenderer;

/// Placed in a scene, hands the main texture of every mesh renderer loaded with it to the graphics card when the
/// scene starts, so that the first frames of play do not stall on uploads. Without a renderer (a headless run) it
/// does nothing.
class AssetGPULoader : public Component {
public:
    static void Describe(Type<AssetGPULoader>& type);

    /// Found when it is created.
    std::vector<Ref<MeshRenderer>> renderers;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
