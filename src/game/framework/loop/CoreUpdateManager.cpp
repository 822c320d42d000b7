/*
 * Calls the Core* hooks of many components from central queues. A component fills in its settings
 * and is scheduled on creation, and is scheduled again for removal on destruction. OnFrame moves
 * both schedules into the queues and then runs CoreFixedUpdate; OnLateFrame runs CoreUpdate and
 * after it CoreGameplayUpdate. Being in a queue is not enough to be called: eligibleForUpdate must
 * also be set at that moment.
 */
#include "game/framework/loop/CoreUpdateManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"

namespace kerbside {

void CoreMonoBeh::OnCreate() {
    // Setup comes first because the settings decide which queues the component joins.
    CoreInitSetup();
    CoreUpdateManager::ScheduleBehaviourRegister(*this);
    CoreAwake();
}

void CoreMonoBeh::OnEnable() {
    // The flag is set before the hook, so CoreOnEnable can still overrule it.
    SetAutoManagedEligibility(true);
    CoreOnEnable();
}

void CoreMonoBeh::OnDisable() {
    SetAutoManagedEligibility(false);
    CoreOnDisable();
}

void CoreMonoBeh::OnDestroy() {
    CoreOnDestroy();
    CoreUpdateManager::ScheduleBehaviourRemoval(*this);
}

void CoreMonoBeh::SetAutoManagedEligibility(bool eligible) {
    for (LoopUpdateSettings* settings : {&UM_SETTINGS_UPDATE, &UM_SETTINGS_GAMEPLAYUPDATE, &UM_SETTINGS_FIXEDUPDATE}) {
        // Settings without automatic management keep the eligibility they were given, whether the
        // component is enabled or not.
        if (settings->isInited && settings->AutoManageEnableDisableEvents) settings->eligibleForUpdate = eligible;
    }
}

// The argument is a pointer to one of the settings members; it tells this queue which of a
// component's settings to read.
BehaviourQueueBase::BehaviourQueueBase(SettingsOf settings) : settings(settings) { entries.reserve(InitialCapacity); }

void BehaviourQueueBase::AddBehaviourOnTop(CoreMonoBeh& behaviour) {
    entries.emplace_back(&behaviour);
    newEntriesPresent = true;
}

// Only appends. An order below the bound marks the queue for a later sort: with the bound at 5,
// adding 7 raises it to 7, and adding 3 sets needsSorting.
void BehaviourQueueBase::AddBehaviourAndSort(CoreMonoBeh& behaviour) {
    const uint8_t order = OrderOf(behaviour);
    if (entries.empty() || order >= upperUpdateQueueBound) {
        upperUpdateQueueBound = order;
    } else {
        needsSorting = true;
    }
    entries.emplace_back(&behaviour);
    newEntriesPresent = true;
}

void BehaviourQueueBase::RemoveBehaviour(const CoreMonoBeh& behaviour) {
    const auto found =
        std::ranges::find_if(entries, [&](const Ref<CoreMonoBeh>& entry) { return entry.Get() == &behaviour; });
    if (found == entries.end()) return;
    entries.erase(found);
    if (entries.empty()) {
        // The last entry may have been destroyed and read as null, in which case the bound is left
        // alone.
        WipeQueue();
    } else if (const CoreMonoBeh* top = entries.back().Get()) {
        upperUpdateQueueBound = OrderOf(*top);
    }
}

void BehaviourQueueBase::SortBehaviours() {
    if (!std::exchange(needsSorting, false)) return;
    // The stable sort keeps components of equal order in the sequence they were added. Destroyed
    // entries count as 255 and go to the back.
    std::ranges::stable_sort(entries, {},
                             [this](const Ref<CoreMonoBeh>& entry) { return entry ? OrderOf(*entry) : uint8_t{255}; });
}

void BehaviourQueueBase::DropDestroyed() {
    if (std::erase_if(entries, [](const Ref<CoreMonoBeh>& entry) { return !entry; }) == 0) return;
    if (entries.empty()) {
        WipeQueue();
    } else {
        // Can be dereferenced without a check, since the null entries have just been erased.
        upperUpdateQueueBound = OrderOf(*entries.back());
    }
}

// The bound is not reset; AddBehaviourAndSort overwrites it when the queue is empty.
void BehaviourQueueBase::WipeQueue() {
    entries.clear();
    newEntriesPresent = false;
    needsSorting = false;
}

void BehaviourQueueBase::Perform(void (CoreMonoBeh::*hook)()) {
    const size_t top = entries.size();
    // The count is taken once, so entries appended during the pass wait for the next; the second
    // test covers a queue that shrinks meanwhile.
    for (size_t i = 0; i < top && i < entries.size(); ++i) {
        CoreMonoBeh* behaviour = entries[i].Get();
        if (!behaviour || !(behaviour->*settings).eligibleForUpdate) continue;
        try {
            (behaviour->*hook)();
        } catch (const std::exception& error) {
            // A standard exception from one component is logged and the rest still get their call.
            Log::Fault("{}: {}", behaviour->Whereabouts(), error.what());
        }
    }
}

// A local static is built at first use, so the schedule does not depend on Init having run.
CoreUpdateManager::Schedule& CoreUpdateManager::Pending() {
    static Schedule schedule;
    return schedule;
}

void CoreUpdateManager::Init() {
    Object& holder = Object::Create("CoreUpdateManager");
    instance = &holder.Add<CoreUpdateManager>();
    holder.MakePersistent();
}

void CoreUpdateManager::ProcessSortsOnLoops() {
    updateQueue.SortBehaviours();
    gameplayUpdateQueue.SortBehaviours();
}

// Reads isInited at the time of the call, so clearing it on a queued component would make a later
// removal pass that queue by.
void CoreUpdateManager::ForEachQueueOf(const CoreMonoBeh& behaviour,
                                       const std::function<void(BehaviourQueueBase&)>& act) {
    if (behaviour.UM_SETTINGS_UPDATE.isInited) act(updateQueue);
    if (behaviour.UM_SETTINGS_GAMEPLAYUPDATE.isInited) act(gameplayUpdateQueue);
    if (behaviour.UM_SETTINGS_FIXEDUPDATE.isInited) act(fixedUpdateQueue);
}

void CoreUpdateManager::OnFrame() {
    Schedule& pending = Pending();
    // Additions go before removals, so a component in both schedules does not stay queued.
    if (pending.additions.HasNewEntries()) {
        for (const Ref<CoreMonoBeh>& added : pending.additions.Entries()) {
            if (added) ForEachQueueOf(*added, [&](BehaviourQueueBase& queue) { queue.AddBehaviourAndSort(*added); });
        }
        pending.additions.WipeQueue();
    }
    if (pending.removals.HasEntries()) {
        for (const Ref<CoreMonoBeh>& removed : pending.removals.Entries()) {
            if (removed) ForEachQueueOf(*removed, [&](BehaviourQueueBase& queue) { queue.RemoveBehaviour(*removed); });
        }
        pending.removals.WipeQueue();
        // A component scheduled for removal has usually been destroyed by now, and reads as null.
        for (BehaviourQueueBase* queue : {&updateQueue, &gameplayUpdateQueue, &fixedUpdateQueue})
            queue->DropDestroyed();
    }
    ProcessSortsOnLoops();
    fixedUpdateQueue.Perform(&CoreMonoBeh::CoreFixedUpdate);
}

void CoreUpdateManager::OnLateFrame() {
    // Sorts again because orders may have been left unsorted since the last pass; without a
    // pending mark this costs almost nothing.
    ProcessSortsOnLoops();
    updateQueue.Perform(&CoreMonoBeh::CoreUpdate);
    gameplayUpdateQueue.Perform(&CoreMonoBeh::CoreGameplayUpdate);
}

}  // namespace kerbside
