#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// Demo: moves its body a tenth of a metre a frame by the arrow keys held, the first of right, left, up and down,
/// while the level runs.
class Movement : public Component {
public:
    static constexpr float Step = 0.1f;  ///< metres a frame

private:
    void OnFrame() override;
};

/// Demo: scatters as many coins as the current level's three-star target over the game manager's world on the x-y
/// plane, 2 m in from its edges, as children of its object.
class SpawnCoins : public Component {
public:
    static void Describe(Type<SpawnCoins>& type);
    static constexpr float EdgeMargin = 2;  ///< metres

    Ref<Object> CoinsPrefab;  ///< a template

private:
    void OnStart() override;
};

}  // namespace kerbside
