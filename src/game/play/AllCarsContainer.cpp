/*
 * Lines up the level's car slots on the first one, once, when the component is created.
 */
#include "game/play/AllCarsContainer.h"

#include "engine/scene/Type.h"

namespace kerbside {

void AllCarsContainer::Describe(Type<AllCarsContainer>& type) { type.Field("allCars", &AllCarsContainer::allCars); }

void AllCarsContainer::OnCreate() {
    instance = this;
    positionOffsets = {0, 0, 0.13f, 0.11f, 0, 0, 0, 0, 0.13f, 0, 0};
    Owner().SetLocalScale(Vec3(1));
    if (allCars.empty() || !allCars[0]) return;
    const Vec3 origin = allCars[0]->Position();
    const Vec3 angles = allCars[0]->LocalEuler();
    // Slots past the eleventh stay where they are. An empty slot is skipped without shifting the
    // others' offsets: slot 2 still gets 0.13.
    for (size_t i = 0; i < allCars.size() && i < positionOffsets.size(); ++i) {
        if (!allCars[i]) continue;
        allCars[i]->SetPosition(origin + Vec3(0, positionOffsets[i], 0));
        allCars[i]->SetLocalEuler(angles);
    }
}

}  // namespace kerbside
