/*
 * Publishes the two persistent holders of car templates through their static `instance` once the
 * singleton base has set them up, and lists their fields for scene files. A separate component
 * starts the shipped car and level data loading.
 */
#include "game/catalogue/CarHolders.h"

#include "engine/scene/Type.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/levels/LoadDynamicData.h"

namespace kerbside {

void CarsPrefabContainer::Describe(Type<CarsPrefabContainer>& type) {
    type.Field("allCars", &CarsPrefabContainer::allCars);
}

void CarsPrefabContainer::GameSetup() {
    SingletonPersistant<CarsPrefabContainer>::GameSetup();
    instance = this;
}

void CarsPrefabContainerBundle::Describe(Type<CarsPrefabContainerBundle>& type) {
    type.Field("allCars", &CarsPrefabContainerBundle::allCars)
        .Field("lockedBuild", &CarsPrefabContainerBundle::lockedBuild)
        .Field("deleteData", &CarsPrefabContainerBundle::deleteData);
}

void CarsPrefabContainerBundle::GameSetup() {
    SingletonPersistant<CarsPrefabContainerBundle>::GameSetup();
    instance = this;
}

void LoadDefaultDynamicData::OnStart() {
    // The returned Status is dropped: a text that fails to parse leaves the catalogue's views as
    // they were.
    if (CarDynamicData::carDynamicData) (void)CarDynamicData::carDynamicData->LoadValuesOffline();
    if (LoadDynamicData::dynamicData) LoadDynamicData::dynamicData->LoadValuesOffline();
}

}  // namespace kerbside
