#pragma once

#include <cstdint>

#include "engine/scene/Component.h"

namespace kerbside {

/// A component's place in one of the central loop's queues.
struct LoopUpdateSettings {
    LoopUpdateSettings() = default;
    LoopUpdateSettings(uint8_t order, bool autoManage, bool eligible)
        : isInited(true), eligibleForUpdate(eligible), UpdateOrder(order), AutoManageEnableDisableEvents(autoManage) {}

    /// Takes part in the queue at all.
    bool isInited = false;
    bool eligibleForUpdate = false;
    /// Lower orders are called first.
    uint8_t UpdateOrder = 0;
    /// Enabling and disabling the component sets and clears `eligibleForUpdate`.
    bool AutoManageEnableDisableEvents = false;
};

/// The base of components that come in large numbers (traffic, pedestrians, camera helpers): instead of a call each
/// from the engine, they are called by the one CoreUpdateManager from queues ordered by their settings. Subclasses
/// set their settings in CoreInitSetup and do their work in the Core* hooks.
class CoreMonoBeh : public Component {
public:
    LoopUpdateSettings UM_SETTINGS_UPDATE;
    LoopUpdateSettings UM_SETTINGS_GAMEPLAYUPDATE;
    LoopUpdateSettings UM_SETTINGS_FIXEDUPDATE;

    virtual void CoreUpdate() {}
    virtual void CoreGameplayUpdate() {}
    virtual void CoreFixedUpdate() {}

protected:
    virtual void CoreAwake() {}
    virtual void CoreStart() {}
    virtual void CoreOnDestroy() {}
    virtual void CoreInitSetup() {}
    virtual void CoreOnEnable() {}
    virtual void CoreOnDisable() {}

    Transform& _transform() const { return Owner(); }

private:
    void OnCreate() final;
    void OnStart() final { CoreStart(); }
    void OnEnable() final;
    void OnDisable() final;
    void OnDestroy() final;
    void SetAutoManagedEligibility(bool eligible);
};

}  // namespace kerbside
