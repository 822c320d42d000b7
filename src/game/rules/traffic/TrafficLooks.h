#pragma once

#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Material;
class MeshRenderer;

/// Paints a traffic car in one of `myMaterials`, picked at random when the car is switched on. Our meshes name their
/// material slots, so the slots are given by name. The last material of the list is never picked, so a list ends with
/// a spare.
class AiColorSwitch : public Component {
public:
    static void Describe(Type<AiColorSwitch>& type);

    /// Paints with material `num` of each list; the doors take the body's.
    void SwitchColor(int num);

    Ref<MeshRenderer> body, leftDoor, rightDoor;
    std::vector<Asset<Material>> myMaterials, myDecalMaterials;
    std::string myMaterialSlot = "Paint", myDecalMaterialSlot = "Decal";
    std::string leftDoorMaterialSlot = "Paint", rightDoorMaterialSlot = "Paint";

private:
    void OnEnable() override;
};

/// The templates that parked cars are drawn from. It lives across scene loads; a later copy destroys its object.
class ParkedCarsContainer : public Component {
public:
    static void Describe(Type<ParkedCarsContainer>& type);
    static inline Ref<ParkedCarsContainer> instance;

    std::vector<Ref<Object>> allCars;

private:
    void OnCreate() override;
};

/// A parking place: at start its placeholder car `myCar` is replaced by a copy of a random parked-car template.
class GenerateRandomCars : public Component {
public:
    static void Describe(Type<GenerateRandomCars>& type);

    Ref<Object> myCar;

private:
    void OnStart() override;
};

}  // namespace kerbside
