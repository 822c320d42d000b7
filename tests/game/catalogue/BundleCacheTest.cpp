/*
 * Tests how downloaded car bundles are opened, cached, checked and cleaned up, and how car presets
 * and the prefab container load. KeepBundle plays the part of a download: it copies a baked bundle
 * into the data folder and returns the path that the cache uses as part of its key. The tests then
 * go through AssetBundleRefManager, or let scene components act while frames are stepped. Data
 * files and preferences carry state across a Restart.
 */
#include "game/catalogue/AssetBundleRefManager.h"

#include <regex>

#include "engine/platform/Bundle.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Prefs.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/catalogue/CarHolders.h"
#include "game/catalogue/CarTypeData.h"
#include "game/catalogue/LevelPackManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class BundleCacheTest : public SceneTest {
protected:
    /// A baked car bundle, copied into the data folder.
    std::string KeepBundle(const std::string& name) {
        // The name has to match a baked file under bundles/, as the read is dereferenced at once.
        EXPECT_TRUE(DataFiles::Write(name, *Resources::ReadBytes("bundles/" + name)));
        return LevelPackManager::BundlePath(name);
    }
};

TEST_F(BundleCacheTest, OpensAFileOnceAVersionAndForgetsAFailedOneWhenItIsReplaced) {
    const std::string path = KeepBundle("car_common");
    const std::shared_ptr<Bundle> first = AssetBundleRefManager::getAssetBundle(path, 1);
    ASSERT_TRUE(first);
    // Path and version form the key together: the same pair returns the same object, while version
    // 2 of the same file gets another one.
    EXPECT_EQ(AssetBundleRefManager::getAssetBundle(path, 1), first);
    EXPECT_NE(AssetBundleRefManager::getAssetBundle(path, 2), first);
    EXPECT_TRUE(Resources::ReadBytes("CarsPrefab/Common/Glow.glb")) << "an open bundle is mounted";

    AssetBundleRefManager::Unload(path, 1, true);
    // Unloading a path that was never opened is accepted.
    AssetBundleRefManager::Unload(path + "missing", 1, true);
    // The variable first still holds its pointer; what has gone is the manager's entry for version
    // 1, and version 2 is untouched.
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(path, 1));
    EXPECT_TRUE(AssetBundleRefManager::hasAssetBundle(path, 2));

    ASSERT_TRUE(DataFiles::Write("broken", "no zip"));
    const std::string broken = LevelPackManager::BundlePath("broken");
    EXPECT_FALSE(AssetBundleRefManager::getAssetBundle(broken, 1));
    // A failed open leaves an entry behind, so hasAssetBundle says true although getAssetBundle
    // gave nothing.
    EXPECT_TRUE(AssetBundleRefManager::hasAssetBundle(broken, 1));
    AssetBundleRefManager::Unload(broken, 1, true);
    EXPECT_FALSE(AssetBundleRefManager::hasAssetBundle(broken, 1)) << "an entry without a bundle only loses its key";

    // Puts a failed entry back, so that the good file written next has one to deal with.
    EXPECT_FALSE(AssetBundleRefManager::getAssetBundle(broken, 1));
    ASSERT_TRUE(DataFiles::Write("broken", *Resources::ReadBytes("bundles/car_common")));
    // Takes the path without a version, unlike Unload.
    AssetBundleRefManager::Forget(broken);
    EXPECT_TRUE(AssetBundleRefManager::getAssetBundle(broken, 1));
}

TEST_F(BundleCacheTest, EveryDownloadableCarIsWholeInItsBundleAndTheSharedOne) {
    Build("- {name: Catalogue, CarDynamicData: {}}\n- {name: Packs, LevelPackManager: {}}");
    const std::shared_ptr<Bundle> common = AssetBundleRefManager::getAssetBundle(KeepBundle("car_common"), 1);
    ASSERT_TRUE(common);
    const std::vector<std::string>& cars = LevelPackManager::Instance->packNames;
    // With an empty list the loop below would pass without checking a thing.
    ASSERT_GE(cars.size(), 4u);
    for (const std::string& car : cars) {
        SCOPED_TRACE(car);
        const std::shared_ptr<Bundle> bundle = AssetBundleRefManager::getAssetBundle(KeepBundle(car), 1);
        ASSERT_TRUE(bundle);
        const std::optional<std::string> carTemplate = bundle->Read("CarsPrefab/" + car + ".json");
        ASSERT_TRUE(carTemplate) << "the bundle holds the car's own template";
        // Every car part the template names comes with it: its meshes and materials, or the shared lamps.
        const std::regex named("\"(?:res:)?(CarsPrefab/[^\"]+)\"");
        int parts = 0;
        // The iterators refer to the template text and the pattern without copying them, so both
        // must outlive the loop.
        for (auto found = std::sregex_iterator(carTemplate->begin(), carTemplate->end(), named);
             found != std::sregex_iterator(); ++found, ++parts) {
            // Group 1 is the path without its quotes and res: prefix. "res:CarsPrefab/Common/Glow"
            // gives CarsPrefab/Common/Glow, which is then looked up with .glb and with .json
            // added.
            const std::string path = (*found)[1];
            const bool here = bundle->Has(path + ".glb") || bundle->Has(path + ".json");
            const bool shared = common->Has(path + ".glb") || common->Has(path + ".json");
            EXPECT_TRUE(here || shared) << path;
            // Works in both directions: a part under Common must be in the shared bundle, and the
            // shared bundle must not hold a part from outside Common.
            EXPECT_EQ(shared, path.starts_with("CarsPrefab/Common/")) << path;
        }
        // Fails if the pattern stops matching, which would leave the checks above with nothing to
        // do.
        EXPECT_GT(parts, 10);
    }
}

TEST_F(BundleCacheTest, AfterAnUpdateDeletesTheDownloadedCarsOnce) {
    Build(
        "- {name: Catalogue, CarDynamicData: {}}\n- {name: Packs, LevelPackManager: {}}\n"
        "- {name: Cleaner, DeleteOldCars: {}}");
    for (const char* name : {"car_common", "ts_bus_002", "hm_hrd_002"}) KeepBundle(name);
    // Two different statuses, to show that both fall back to NOT_DOWNLOADED.
    Prefs::SetInt("ts_bus_002_status", LevelPackManager::IS_LOADED_IN_MEMORY);
    Prefs::SetInt("hm_hrd_002_status", LevelPackManager::IS_DOWNLOADED);
    // This file comes without a status key. Cleaning has to delete it all the same, and must not
    // create a key for it.
    ASSERT_TRUE(DataFiles::Write("ts_sed_007", "a built-in car's name"));

    // Long enough for the cleaner to have done its work.
    StepSeconds(2.1f);
    std::vector<std::string> left = DataFiles::List();
    // The preference store and lock files are expected to stay, so they are taken out before
    // counting.
    std::erase_if(left,
                  [](const std::string& file) { return file.starts_with("prefs.db") || file.ends_with(".lock"); });
    EXPECT_LE(left.size(), 1u) << "only the saves and the bundle list stay";
    for (const char* name : {"car_common", "ts_bus_002", "hm_hrd_002", "ts_sed_007"}) {
        EXPECT_FALSE(DataFiles::Exists(name)) << name;
    }
    EXPECT_EQ(Prefs::GetInt("ts_bus_002_status", -1), LevelPackManager::NOT_DOWNLOADED);
    EXPECT_EQ(Prefs::GetInt("hm_hrd_002_status", -1), LevelPackManager::NOT_DOWNLOADED);
    EXPECT_FALSE(Prefs::Has("ts_sed_007_status"));
    EXPECT_FLOAT_EQ(Prefs::GetFloat("currentAppVersion"), VeskGameConstants::ApplicationVersion());

    // The version that the first run stored has to survive Restart, since it tells the second
    // cleaner that nothing was updated.
    KeepBundle("car_common");
    Restart();
    Build(
        "- {name: Catalogue, CarDynamicData: {}}\n- {name: Packs, LevelPackManager: {}}\n"
        "- {name: Cleaner, DeleteOldCars: {}}");
    StepSeconds(2.1f);
    EXPECT_TRUE(DataFiles::Exists("car_common")) << "the same version cleans nothing";
}

TEST_F(BundleCacheTest, GivesAKindWithoutAStoredPresetTheDefaults) {
    // Supplies an SUV preset with its own numbers, so 9 and 50 below can be told from the
    // fallback's 6 and 45.
    Provide("CarTypeData/SUV", "{_distance: 9, _garageFOV: 50}");
    EXPECT_EQ(CarTypeData::Load(VehicleTypes::SUV)->_distance, 9);
    EXPECT_EQ(CarTypeData::Load(VehicleTypes::SUV)->_garageFOV, 50);
    // Every kind ships a preset, so only a kind beyond the list shows the fallback.
    const std::shared_ptr<const CarTypeData> unknown = CarTypeData::Load(static_cast<VehicleTypes>(24));
    EXPECT_EQ(unknown->_distance, 6);
    EXPECT_EQ(unknown->_height, 1.3f);
    EXPECT_EQ(unknown->_pitchAngle, -0.5f);
    EXPECT_EQ(unknown->_garageFOV, 45);
    EXPECT_GT(CarTypeData::Load(VehicleTypes::MONSTER_CAR)->_height, CarTypeData::Load(VehicleTypes::CAR)->_height)
        << "a monster truck's camera rises over its wheels";

    Build("- {name: First, CarsPrefabContainer: {}}");
    // The first container outlives even a Single load and the later one gives way, so one is left
    // after a frame.
    Build("- {name: Second, CarsPrefabContainer: {}}", LoadMode::Single);
    Step();
    EXPECT_EQ(CarsPrefabContainer::instance->Name(), "First");
    EXPECT_EQ(Object::FindAllOfType<CarsPrefabContainer>().size(), 1u);
}

}  // namespace
}  // namespace kerbside
