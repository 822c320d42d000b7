/*
 * Two small demo behaviours, one polled every frame and one run once at start. Both depend on the
 * level manager and quietly do nothing when it, or another object they need, is absent.
 */
#include "game/framework/dormant/DemoComponents.h"

#include "engine/core/Random.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/levels/LevelManager.h"

namespace kerbside {

void Movement::OnFrame() {
    if (!LevelManager::Instance || !LevelManager::Instance->IsLevelRunning()) return;
    const Ref<Rigidbody> body = Get<Rigidbody>();
    if (!body) return;
    const std::pair<Key, Vec3> moves[] = {
        {Key::Right, {Step, 0, 0}}, {Key::Left, {-Step, 0, 0}}, {Key::Up, {0, Step, 0}}, {Key::Down, {0, -Step, 0}}};
    for (const auto& [key, by] : moves) {
        if (!Input::KeyHeld(key)) continue;
        body->MovePosition(Owner().Position() + by);
        // Only the first held key in table order counts: with right and up both held, the body
        // moves right and never diagonally.
        return;
    }
}

void SpawnCoins::Describe(Type<SpawnCoins>& type) { type.Field("CoinsPrefab", &SpawnCoins::CoinsPrefab); }

void SpawnCoins::OnStart() {
    const Level* level = LevelManager::Level();
    if (!CoinsPrefab || !level || !GameManager::Instance) return;
    // The margin comes off both sides, so a world 20 m wide leaves 16 m for coins.
    const Vec3 low = GameManager::Instance->WorldBottomLeftPositionXYPlane + Vec3(EdgeMargin, EdgeMargin, 0);
    const Vec3 high = GameManager::Instance->WorldTopRightPositionXYPlane - Vec3(EdgeMargin, EdgeMargin, 0);
    // The cast drops any fraction, and a target of zero or less spawns nothing.
    const int count = static_cast<int>(level->Star3Target);
    for (int i = 0; i < count; ++i) {
        const Vec3 at(Random::Range(low.x, high.x), Random::Range(low.y, high.y), 0);
        CoinsPrefab->Instantiate(at, CoinsPrefab->Rotation(), Owner());
    }
}

}  // namespace kerbside
