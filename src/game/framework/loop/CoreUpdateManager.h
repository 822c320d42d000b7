#pragma once

#include <vector>

#include "game/framework/loop/CoreMonoBeh.h"

namespace kerbside {

/// A run of components in call order. Additions go on top and flag a sort when they break the order; the sort is
/// stable, so equal orders keep the order of registration.
class BehaviourQueueBase {
public:
    using SettingsOf = LoopUpdateSettings CoreMonoBeh::*;

    explicit BehaviourQueueBase(SettingsOf settings = nullptr);

    void AddBehaviourOnTop(CoreMonoBeh& behaviour);
    void AddBehaviourAndSort(CoreMonoBeh& behaviour);
    void RemoveBehaviour(const CoreMonoBeh& behaviour);
    void SortBehaviours();
    /// Forgets entries whose component is gone.
    void DropDestroyed();
    void WipeQueue();
    /// Reports and clears whether anything was added since the last ask.
    bool HasNewEntries() { return std::exchange(newEntriesPresent, false); }
    bool HasEntries() const { return !entries.empty(); }
    const std::vector<Ref<CoreMonoBeh>>& Entries() const { return entries; }

    /// Calls `hook` on each eligible entry, bottom up; one that throws is reported and the rest go on.
    void Perform(void (CoreMonoBeh::*hook)());

private:
    static constexpr size_t InitialCapacity = 512;

    uint8_t OrderOf(const CoreMonoBeh& behaviour) const { return (behaviour.*settings).UpdateOrder; }

    SettingsOf settings;
    std::vector<Ref<CoreMonoBeh>> entries;
    uint8_t upperUpdateQueueBound = 0;
    bool newEntriesPresent = false;
    bool needsSorting = false;
};

/// Calls the CoreMonoBeh components: the fixed queue in its per-frame hook, then the update and gameplay queues after
/// the frame. Components join at the next frame after they are created and leave at the next after they go.
class CoreUpdateManager : public Component {
public:
    static inline Ref<CoreUpdateManager> instance;

    /// Before the first scene: makes the manager on a persistent object.
    static void Init();
    static void ScheduleBehaviourRegister(CoreMonoBeh& behaviour) { Pending().additions.AddBehaviourOnTop(behaviour); }
    static void ScheduleBehaviourRemoval(CoreMonoBeh& behaviour) { Pending().removals.AddBehaviourOnTop(behaviour); }
    void ProcessSortsOnLoops();

    const BehaviourQueueBase& UpdateQueue() const { return updateQueue; }

private:
    struct Schedule {
        BehaviourQueueBase additions, removals;
    };
    /// Made on first use, so that components can register before the manager exists.
    static Schedule& Pending();

    void OnFrame() override;
    void OnLateFrame() override;
    void ForEachQueueOf(const CoreMonoBeh& behaviour, const std::function<void(BehaviourQueueBase&)>& act);

    BehaviourQueueBase updateQueue{&CoreMonoBeh::UM_SETTINGS_UPDATE};
    BehaviourQueueBase gameplayUpdateQueue{&CoreMonoBeh::UM_SETTINGS_GAMEPLAYUPDATE};
    BehaviourQueueBase fixedUpdateQueue{&CoreMonoBeh::UM_SETTINGS_FIXEDUPDATE};
};

}  // namespace kerbside
