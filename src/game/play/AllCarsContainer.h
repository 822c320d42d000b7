#pragma once

#include <array>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// The level's spawn slots; the player car starts at slot 0. When it wakes it lines every slot up with slot 0, each
/// raised by its own offset.
class AllCarsContainer : public Component {
public:
    static void Describe(Type<AllCarsContainer>& type);

    static inline Ref<AllCarsContainer> instance;

    std::vector<Ref<Object>> allCars;
    std::array<float, 11> positionOffsets{};  // m, one per slot

private:
    void OnCreate() override;
};

}  // namespace kerbside
