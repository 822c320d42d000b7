#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Free drive's spawn points: the children (at any depth) of `SpawnPositions`. When it wakes the object that carries
/// it moves to one of them at random; a revive in free drive puts the car on another.
///
///     if (AdjustPosition::instance) car.SetPosition(AdjustPosition::instance->GetRandomSpawnPoint().Position());
class AdjustPosition : public Component {
public:
    static void Describe(Type<AdjustPosition>& type);
    static inline Ref<AdjustPosition> instance;

    /// One of the spawn points at random; the object's own place when there are none.
    Object& GetRandomSpawnPoint();

    Ref<Object> SpawnPositions;
    /// `SpawnPositions` itself first, then every object under it.
    std::vector<Ref<Object>> SpawnPoints;
    float posy = 0.15f;  // m the object is raised at start

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
