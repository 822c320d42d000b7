/*
 * Registers the catalogue's types under one call, so that scene files can name them and have their
 * described fields filled.
 */
#include "game/catalogue/CatalogueTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/catalogue/AssetBundleManagerNew.h"
#include "game/catalogue/AssetGPULoader.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/CarHolders.h"
#include "game/catalogue/CarTypeData.h"
#include "game/catalogue/DeleteOldCars.h"
#include "game/catalogue/LevelPackManager.h"

namespace kerbside {

void RegisterCatalogueTypes(TypeRegistry& types) {
    types.Add<CarDynamicData>();
    types.Add<LevelPackManager>();
    types.Add<DeleteOldCars>();
    types.Add<CarsPrefabContainer>();
    types.Add<CarsPrefabContainerBundle>();
    types.Add<LoadDefaultDynamicData>();
    types.Add<AssetBundleManagerNew>();
    // A data struct rather than a component; `CarTypeData::Load` asks Resources for it by this
    // type.
    types.Add<CarTypeData>();
    types.Add<AssetGPULoader>();
}

}  // namespace kerbside
