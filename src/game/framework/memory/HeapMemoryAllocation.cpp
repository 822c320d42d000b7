#include "game/framework/memory/HeapMemoryAllocation.h"

#include <malloc.h>

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"

namespace kerbside {

void HeapMemoryAllocation::Describe(Type<HeapMemoryAllocation>& type) {
    type.Method("AllocateMemory", &HeapMemoryAllocation::AllocateMemory)
        .Method("DisableGC", &HeapMemoryAllocation::DisableGC)
        .Method("GCCollect", &HeapMemoryAllocation::GCCollect);
}

void HeapMemoryAllocation::OnCreate() {
    if (instance) {
        Owner().Destroy();
        return;
    }
    instance = this;
    Owner().MakePersistent();
}

void HeapMemoryAllocation::OnDestroy() {
    if (instance == this) instance = nullptr;
}

// Growing the heap ahead of need only pays where a collector pauses to grow it; here it would only raise the peak.
void HeapMemoryAllocation::AllocateMemory() {}

// Memory is freed when it is let go, so there is no collector to switch off.
void HeapMemoryAllocation::DisableGC() {}

void HeapMemoryAllocation::GCCollect() { malloc_trim(0); }

}  // namespace kerbside
