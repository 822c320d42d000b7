/*
 * Varies how cars look by random draws. A traffic car paints itself through SwitchColor whenever
 * it is enabled; a parking place swaps its placeholder for a copy of a template held by
 * ParkedCarsContainer. The container's OnCreate must have set `instance` before a parking place
 * reaches OnStart, or the placeholder stays.
 */
#include "game/rules/traffic/TrafficLooks.h"

#include "engine/core/Random.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/objects/PersistentInstance.h"

namespace kerbside {

void AiColorSwitch::Describe(Type<AiColorSwitch>& type) {
    type.Field("body", &AiColorSwitch::body)
        .Field("leftDoor", &AiColorSwitch::leftDoor)
        .Field("rightDoor", &AiColorSwitch::rightDoor)
        .Field("myMaterials", &AiColorSwitch::myMaterials)
        .Field("myDecalMaterials", &AiColorSwitch::myDecalMaterials)
        .Field("myMaterialSlot", &AiColorSwitch::myMaterialSlot)
        .Field("myDecalMaterialSlot", &AiColorSwitch::myDecalMaterialSlot)
        .Field("leftDoorMaterialSlot", &AiColorSwitch::leftDoorMaterialSlot)
        .Field("rightDoorMaterialSlot", &AiColorSwitch::rightDoorMaterialSlot)
        .Method("SwitchColor", &AiColorSwitch::SwitchColor);
}

void AiColorSwitch::SwitchColor(int num) {
    if (num < 0 || num >= static_cast<int>(myMaterials.size())) return;
    const Asset<Material>& paint = myMaterials[static_cast<size_t>(num)];
    if (!body) return;
    body->SetSharedMaterial(myMaterialSlot, paint);
    // The decal list may be shorter than the paint list: with five paints and three decals, number
    // 3 repaints the body and leaves the decal slot as it was.
    if (!myDecalMaterials.empty() && num < static_cast<int>(myDecalMaterials.size()))
        body->SetSharedMaterial(myDecalMaterialSlot, myDecalMaterials[static_cast<size_t>(num)]);
    if (leftDoor) leftDoor->SetSharedMaterial(leftDoorMaterialSlot, paint);
    if (rightDoor) rightDoor->SetSharedMaterial(rightDoorMaterialSlot, paint);
}

void AiColorSwitch::OnEnable() {
    // The top of an integer range is left out: the last material is a spare.
    SwitchColor(Random::Range(0, static_cast<int>(myMaterials.size()) - 1));
}

void ParkedCarsContainer::Describe(Type<ParkedCarsContainer>& type) {
    type.Field("allCars", &ParkedCarsContainer::allCars);
}

void ParkedCarsContainer::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

void GenerateRandomCars::Describe(Type<GenerateRandomCars>& type) { type.Field("myCar", &GenerateRandomCars::myCar); }

void GenerateRandomCars::OnStart() {
    if (!myCar || !ParkedCarsContainer::instance) return;
    const std::vector<Ref<Object>>& cars = ParkedCarsContainer::instance->allCars;
    if (cars.empty()) return;
    // The top is the full size here, so the last template can be drawn too, unlike the last paint.
    const Ref<Object> chosen = cars[static_cast<size_t>(Random::Range(0, static_cast<int>(cars.size())))];
    // The placeholder goes before the choice is checked, so an empty entry in `allCars` leaves the
    // parking place bare.
    myCar->Destroy();
    if (!chosen) return;
    Object& copy = chosen->Instantiate(&Owner());
    // Drops the template's own place and turn, so that the copy stands squarely on the parking
    // place.
    copy.SetLocalPosition(Vec3(0));
    copy.SetLocalRotation(Quat(1, 0, 0, 0));
    copy.SetActive(true);
}

}  // namespace kerbside
