#pragma once

#include <filesystem>

#include "engine/core/Node.h"
#include "engine/scene/Engine.h"

namespace kerbside {

/// The addresses, keys and switches of this installation: the shipped "settings", overridden by settings.json in the
/// data folder or by the file named on the command line.
class Installation : public System {
public:
    /// Throws StartupError when a settings file is malformed.
    explicit Installation(const EngineOptions& options);

    /// Null when it is not set.
    static const Node& Setting(std::string_view name);
    /// For tests.
    static void Override(std::string_view name, Node value);

private:
    Node settings;
};

}  // namespace kerbside
