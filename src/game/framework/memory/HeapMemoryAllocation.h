#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

/// The game's hold on its memory, from the first scene on. The end screens ask it to give freed memory back when
/// they open; the start-up's request to grow the heap once, and the switch that stops collection, have nothing to do
/// where memory is freed as it is let go.
class HeapMemoryAllocation : public Component {
public:
    static void Describe(Type<HeapMemoryAllocation>& type);

    static inline Ref<HeapMemoryAllocation> instance;

    void AllocateMemory();
    void DisableGC();
    /// Hands the memory that the game has freed back to the system.
    void GCCollect();

private:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace kerbside
