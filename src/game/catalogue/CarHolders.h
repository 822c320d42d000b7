#pragma once

#include <vector>

#include "game/gamestructure/Singleton.h"

namespace kerbside {

/// Keeps the built-in car templates referenced for the whole run. The first one survives scene loads; a later one
/// removes itself.
class CarsPrefabContainer : public SingletonPersistant<CarsPrefabContainer> {
public:
    static void Describe(Type<CarsPrefabContainer>& type);
    static inline Ref<CarsPrefabContainer> instance;

    std::vector<Ref<Object>> allCars;

protected:
    void GameSetup() override;
};

/// The same for the templates of downloadable cars.
class CarsPrefabContainerBundle : public SingletonPersistant<CarsPrefabContainerBundle> {
public:
    static void Describe(Type<CarsPrefabContainerBundle>& type);
    static inline Ref<CarsPrefabContainerBundle> instance;

    std::vector<Ref<Object>> allCars;
    bool lockedBuild = false;
    bool deleteData = false;

protected:
    void GameSetup() override;
};

/// Makes the catalogue and the academy's level data read their shipped files when the scene starts.
class LoadDefaultDynamicData : public Component {
public:
    static void Describe(Type<LoadDefaultDynamicData>&) {}

private:
    void OnStart() override;
};

}  // namespace kerbside
