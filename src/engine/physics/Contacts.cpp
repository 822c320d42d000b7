// How the world finds what touches what after a step, and tells both sides.

#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Hooks.h"

namespace kerbside {
namespace {

/// Bullet keeps contact points a little apart from the surfaces; closer than this counts as touching.
constexpr float TouchingDistance = 0.01f;

enum class Phase { Enter, Stay, Exit };

std::pair<uint64_t, uint64_t> KeyOf(const Collider& a, const Collider& b) {
    return std::minmax(a.Core().serial, b.Core().serial);
}

Ref<Rigidbody> BodyOf(const Collider& collider) {
    return collider.Core().body ? Ref<Rigidbody>(collider.Core().body->owner) : nullptr;
}

/// Sends a contact to the collider's object and, once more, to its body's object when that is another one.
template <class Send>
void Tell(const Ref<Collider>& collider, const Ref<Rigidbody>& body, Send send) {
    if (!collider) return;
    Object& own = collider->Owner();
    send(own);
    if (body && &body->Owner() != &own) send(body->Owner());
}

Collision CollisionWith(const Collider& other) {
    Collision collision;
    collision.collider = const_cast<Collider&>(other);
    collision.rigidbody = BodyOf(other);
    collision.object = other.Owner();
    return collision;
}

/// As the step began: the solve has already taken the approach speed out of the bodies.
Vec3 VelocityAt(const Collider& collider, Vec3 point) {
    const BodyCore* core = collider.Core().body;
    if (!core) return Vec3(0);
    const btVector3 offset = ToBullet(point) - core->body->getCenterOfMassPosition();
    return FromBullet(core->velocityBefore + core->spinBefore.cross(offset));
}

}  // namespace

bool PhysicsWorld::Live(const Ref<Collider>& collider) const {
    return collider && collider->Core().slot != ~0u && collider->IsEnabled() && collider->Owner().IsActive();
}

bool PhysicsWorld::Collide(const Collider& a, const Collider& b) const {
    return LayersCollide(a.Owner().Layer(), b.Owner().Layer());
}

/// Static volumes follow their objects in Sync; those on bodies move in every step, and are worked out again only
/// when their objects have moved (or their shapes changed, which Sync marks).
void PhysicsWorld::RefreshVolumes() {
    for (BodyCore* body : bodies) {
        for (Collider* collider : body->attached) {
            ColliderCore& core = collider->Core();
            // A wheel or a mesh has no volume wherever it stands; asking its object's pose would cost a world update.
            if (core.volumeVersion != ~0u && !core.hasVolume) continue;
            const uint32_t version = collider->Owner().PoseVersion();
            if (version == core.volumeVersion) continue;
            core.volumeVersion = version;
            core.hasVolume = collider->GetVolume(core.volume);
            if (core.hasVolume) core.bounds = core.volume.WorldBounds();
        }
    }
}

/// Pairs with a trigger among them and a body on at least one side: a moving collider against its static neighbours
/// in the grid, then the moving ones against each other.
std::map<PhysicsWorld::PairKey, PhysicsWorld::TriggerPair> PhysicsWorld::FindTriggerPairs() {
    std::map<PairKey, TriggerPair> found;
    const auto touch = [&](const Collider& a, const Collider& b) {
        const ColliderCore &first = a.Core(), &second = b.Core();
        if (first.hasVolume && second.hasVolume) return Overlaps(first.volume, second.volume);
        if (first.hasVolume && second.staticObject) return TouchesMesh(first.volume, *second.staticObject);
        return false;
    };
    const auto consider = [&](Collider& a, Collider& b) {
        if (!a.IsTrigger() && !b.IsTrigger()) return;
        const ColliderCore &first = a.Core(), &second = b.Core();
        if (!first.bounds.Overlaps(second.bounds) || !Collide(a, b)) return;
        if (!touch(a, b) && !touch(b, a)) return;
        const bool ordered = first.serial < second.serial;
        found.emplace(KeyOf(a, b), TriggerPair{ordered ? a : b, ordered ? b : a});
    };
    std::vector<Collider*> moving;
    for (BodyCore* body : bodies) {
        for (Collider* collider : body->attached) {
            if (collider->Core().hasVolume) moving.push_back(collider);
        }
    }
    for (Collider* collider : moving) {
        scratch.clear();
        grid.Query(collider->Core().bounds, scratch);
        for (const uint32_t slot : scratch) {
            if (Collider* still = colliders[slot]) consider(*collider, *still);
        }
    }
    for (size_t i = 0; i < moving.size(); ++i) {
        for (size_t j = i + 1; j < moving.size(); ++j) {
            if (moving[i]->Core().body != moving[j]->Core().body) consider(*moving[i], *moving[j]);
        }
    }
    return found;
}

namespace {

/// Whether any of a mesh's triangles reaches into the bounds (world axes); any other shape may.
bool AnyTriangleWithin(const btCollisionObject& mesh, const Bounds& bounds) {
    const btCollisionShape* shape = mesh.getCollisionShape();
    if (!shape->isConcave()) return true;
    struct Counter : btTriangleCallback {
        void processTriangle(btVector3*, int, int) override { ++count; }
        int count = 0;
    } counter;
    btVector3 low, high;
    btTransformAabb(ToBullet(bounds.min), ToBullet(bounds.max), 0, mesh.getWorldTransform().inverse(), low, high);
    static_cast<const btConcaveShape*>(shape)->processAllTriangles(&counter, low, high);
    return counter.count > 0;
}

}  // namespace

/// Whether a volume reaches into a static mesh's triangles. Most volumes that reach a large mesh's bounds are near
/// none of its triangles, and a look at its tree settles that without Bullet's contact test.
bool PhysicsWorld::TouchesMesh(const ShapeVolume& volume, const btCollisionObject& mesh) {
    if (!AnyTriangleWithin(mesh, volume.WorldBounds())) return false;
    struct Answer : btCollisionWorld::ContactResultCallback {
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper*, int, int,
                                 const btCollisionObjectWrapper*, int, int) override {
            touching = touching || point.getDistance() <= 0;
            return 0;
        }
        bool touching = false;
    } answer;
    btCollisionObject probe;
    const std::unique_ptr<btConvexShape> shape = ProbeShape(volume, probe);
    dynamics->contactPairTest(&probe, const_cast<btCollisionObject*>(&mesh), answer);
    return answer.touching;
}

/// Solid contacts, gathered per pair of colliders from Bullet's manifolds.
std::map<PhysicsWorld::PairKey, PhysicsWorld::Touch> PhysicsWorld::FindTouches() const {
    std::map<PairKey, Touch> found;
    for (int index = 0; index < dispatcher->getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *dispatcher->getManifoldByIndexInternal(index);
        for (int point = 0; point < manifold.getNumContacts(); ++point) {
            const btManifoldPoint& contact = manifold.getContactPoint(point);
            if (contact.getDistance() > TouchingDistance) continue;
            Collider* a = ColliderOf(manifold.getBody0(), contact.m_index0);
            Collider* b = ColliderOf(manifold.getBody1(), contact.m_index1);
            if (!a || !b || a == b) continue;
            const bool aFirst = a->Core().serial < b->Core().serial;
            auto [entry, made] = found.try_emplace(KeyOf(*a, *b));
            Touch& touch = entry->second;
            if (made) {
                touch.first = aFirst ? *a : *b;
                touch.second = aFirst ? *b : *a;
                touch.onFirst = CollisionWith(*touch.second);
                touch.onSecond = CollisionWith(*touch.first);
            }
            // Bullet's normal points from b's surface towards a.
            const Vec3 normalToA = FromBullet(contact.m_normalWorldOnB);
            const Vec3 middle = FromBullet((contact.m_positionWorldOnA + contact.m_positionWorldOnB) * 0.5f);
            const Vec3 pushOnA = normalToA * contact.getAppliedImpulse();
            const float gap = contact.getDistance();
            Collision& onA = aFirst ? touch.onFirst : touch.onSecond;
            Collision& onB = aFirst ? touch.onSecond : touch.onFirst;
            onA.contacts.push_back({middle, normalToA, gap});
            onB.contacts.push_back({middle, -normalToA, gap});
            onA.impulse += pushOnA;
            onB.impulse -= pushOnA;
        }
    }
    for (auto& [key, touch] : found) {
        const Vec3 point = touch.onFirst.contacts.front().point;
        const Vec3 relative = VelocityAt(*touch.first, point) - VelocityAt(*touch.second, point);
        touch.onFirst.relativeVelocity = relative;
        touch.onSecond.relativeVelocity = -relative;
    }
    return found;
}

/// Compares this step's pairs with the last step's and tells both sides of each. A pair that ends because one side
/// was switched off, deactivated or destroyed ends silently.
void PhysicsWorld::ReportContacts() {
    RefreshVolumes();
    struct TriggerNews {
        Phase phase;
        Ref<Collider> first, second;
        Ref<Rigidbody> firstBody, secondBody;
    };
    struct TouchNews {
        Phase phase;
        Touch touch;
        Ref<Rigidbody> firstBody, secondBody;
    };
    std::vector<TriggerNews> triggerNews;
    std::vector<TouchNews> touchNews;

    std::map<PairKey, TriggerPair> overlapping = FindTriggerPairs();
    for (const auto& [key, pair] : overlapping) {
        const Phase phase = triggerPairs.contains(key) ? Phase::Stay : Phase::Enter;
        triggerNews.push_back({phase, pair.first, pair.second, BodyOf(*pair.first), BodyOf(*pair.second)});
    }
    for (const auto& [key, pair] : triggerPairs) {
        if (overlapping.contains(key) || !Live(pair.first) || !Live(pair.second)) continue;
        triggerNews.push_back({Phase::Exit, pair.first, pair.second, BodyOf(*pair.first), BodyOf(*pair.second)});
    }
    triggerPairs = std::move(overlapping);

    std::map<PairKey, Touch> touching = FindTouches();
    for (const auto& [key, touch] : touching) {
        const Phase phase = touches.contains(key) ? Phase::Stay : Phase::Enter;
        touchNews.push_back({phase, touch, BodyOf(*touch.first), BodyOf(*touch.second)});
    }
    for (const auto& [key, touch] : touches) {
        if (touching.contains(key) || !Live(touch.first) || !Live(touch.second)) continue;
        touchNews.push_back({Phase::Exit, touch, BodyOf(*touch.first), BodyOf(*touch.second)});
    }
    touches = std::move(touching);

    const auto sendTrigger = [](Phase phase, const Ref<Collider>& to, const Ref<Rigidbody>& body,
                                const Ref<Collider>& other) {
        Tell(to, body, [&](Object& object) {
            if (!other) return;
            if (phase == Phase::Enter) Hooks::TriggerEnter(object, *other);
            if (phase == Phase::Stay) Hooks::TriggerStay(object, *other);
            if (phase == Phase::Exit) Hooks::TriggerExit(object, *other);
        });
    };
    for (const TriggerNews& news : triggerNews) {
        sendTrigger(news.phase, news.first, news.firstBody, news.second);
        sendTrigger(news.phase, news.second, news.secondBody, news.first);
    }
    const auto sendTouch = [](Phase phase, const Ref<Collider>& to, const Ref<Rigidbody>& body,
                              const Collision& collision) {
        Tell(to, body, [&](Object& object) {
            if (phase == Phase::Enter) Hooks::CollisionEnter(object, collision);
            if (phase == Phase::Stay) Hooks::CollisionStay(object, collision);
            if (phase == Phase::Exit) Hooks::CollisionExit(object, collision);
        });
    };
    for (const TouchNews& news : touchNews) {
        sendTouch(news.phase, news.touch.first, news.firstBody, news.touch.onFirst);
        sendTouch(news.phase, news.touch.second, news.secondBody, news.touch.onSecond);
    }
}

}  // namespace kerbside
