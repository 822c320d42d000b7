#pragma once

// Part of the physics device: it brings in Bullet, so only the device's sources include it.

#include <btBulletDynamicsCommon.h>

namespace kerbside {

/// Bullet's world, less its refresh of every static collider's bounds before each sub-step: the town holds thousands
/// of them, and the world already refreshes a static collider's bounds itself whenever its object moves.
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    void updateAabbs() override {
        for (int i = 0; i < m_collisionObjects.size(); ++i) {
            btCollisionObject* object = m_collisionObjects[i];
            if (object->getInternalType() == btCollisionObject::CO_COLLISION_OBJECT && object->isStaticObject())
                continue;
            if (m_forceUpdateAllAabbs || object->isActive()) updateSingleAabb(object);
        }
    }
};

}  // namespace kerbside
