#pragma once

#include <string>

#include "engine/core/Task.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A client of the game's start-up data service: it fetches the start-up data and keeps one value of it, how long
/// the remote configuration may be cached. Nothing starts the request by itself; a caller runs `LoadDynamicData`.
///
///     if (VeskDynamic::instance) VeskDynamic::instance->Start(VeskDynamic::instance->LoadDynamicData());
class VeskDynamic : public Component {
public:
    static void Describe(Type<VeskDynamic>& type);
    static inline Ref<VeskDynamic> instance;

    /// The service's "/games/init" address for this game: the installation's "dynamicDataHost" and
    /// "dynamicDataGameId"; empty when the host is not set.
    static std::string dynamicDataLink();

    Task LoadDynamicData();

private:
    void OnCreate() override;
};

}  // namespace kerbside
