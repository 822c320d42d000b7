/*
 * Hands out the slots that let a Ref notice its target's end, and words fault reports. Expiring
 * raises the slot's generation before the slot is reused, so old handles stop matching even after
 * another object takes it.
 */
#include "engine/core/Ref.h"

#include <deque>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace kerbside {
namespace {

struct SlotPool {
    // A deque, because growing it at the end leaves the slots where they are, and Refs point at
    // them.
    std::deque<detail::Slot> slots;
    std::vector<detail::Slot*> spare;
};

/// Never torn down: statics holding Refs may be destroyed after it would be.
SlotPool& Pool() {
    static SlotPool& pool = *new SlotPool;
    return pool;
}

}  // namespace

Referable::Referable() {
    SlotPool& pool = Pool();
    if (pool.spare.empty()) pool.spare.push_back(&pool.slots.emplace_back());
    slot = pool.spare.back();
    pool.spare.pop_back();
}

void Referable::Expire() {
    // An object may expire before its destructor expires it again; its slot must not enter the
    // spare list twice.
    if (!slot) return;
    ++slot->generation;
    Pool().spare.push_back(std::exchange(slot, nullptr));
}

std::string Referable::Whereabouts() const { return TypeName(typeid(*this)); }

void ReportFault(const Referable* culprit, std::string_view during, const std::exception& error) {
    if (!culprit) return Log::Fault("in {}: {}", during, error.what());
    Log::Fault("{}, in {}: {}", culprit->Whereabouts(), during, error.what());
}

}  // namespace kerbside
