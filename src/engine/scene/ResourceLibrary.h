#pragma once

#include <filesystem>
#include <map>
#include <typeindex>

#include "engine/scene/Resources.h"
#include "engine/scene/System.h"

namespace kerbside {

/// What stands behind Resources: the mounted sources, and all that has been loaded from them.
struct ResourceLibrary : System {
    explicit ResourceLibrary(const std::filesystem::path& assetsFolder);

    /// Lets go of templates and assets, while the devices that they use are still there.
    void Release();

    std::vector<std::shared_ptr<AssetSource>> sources;
    std::map<std::string, std::shared_ptr<const Node>> data;
    std::map<std::pair<std::string, std::type_index>, std::shared_ptr<void>> assets;
    std::map<std::string, std::unique_ptr<Object>> templateHolders;
    int loadsUnderWay = 0;
};

}  // namespace kerbside
