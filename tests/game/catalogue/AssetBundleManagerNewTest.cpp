/*
 * Checks that a loader in the scene fetches the cars bundle by itself when the carPack preference
 * is set, and leaves it alone otherwise. The constructor packs a small zip and points the static
 * carsUrl at it as a local file, so no network is needed. After the fetch the template stands in
 * the scene as a clone.
 */
#include "game/catalogue/AssetBundleManagerNew.h"

#include "bake/CarCatalogue.h"
#include "engine/core/FileIo.h"
#include "engine/core/Json.h"
#include "engine/platform/Prefs.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class AssetBundleManagerNewTest : public SceneTest {
protected:
    AssetBundleManagerNewTest() {
        const std::string cars =
            Json::Write(Node::Map{{"name", "all cars"}, {"children", Node::List{Node::Map{{"name", "Taxi"}}}}});
        const std::filesystem::path file = dataFolder.Path() / "hosted" / "all_cars";
        // A non-fatal check, because GoogleTest's ASSERT macros cannot be used in a constructor.
        EXPECT_TRUE(WriteFile(file, ZipOf({{"all cars.json", cars}})));
        AssetBundleManagerNew::carsUrl = "file://" + file.string();
    }
};

TEST_F(AssetBundleManagerNewTest, FetchesTheCarsBundleAgainOnceItWasDownloaded) {
    Build("- {name: Loader, AssetBundleManagerNew: {}}");
    Step(5);
    EXPECT_FALSE(Object::Find("all cars(Clone)")) << "never downloaded, so not fetched";

    // Has to survive Restart, or the second loader would do as little as the first.
    Prefs::SetInt("carPack", 1);
    Restart();
    Build("- {name: Loader, AssetBundleManagerNew: {}}");
    Step(5);
    const Ref<Object> cars = Object::Find("all cars(Clone)");
    ASSERT_TRUE(cars);
    EXPECT_TRUE(cars->Find("Taxi"));
    AssetBundleManagerNew& loader = *AssetBundleManagerNew::instance;
    EXPECT_FALSE(loader.download) << "the finished download is let go";
    EXPECT_FALSE(AssetBundleManagerNew::getAssetBundle(AssetBundleManagerNew::carsUrl, 1)) << "its bundle was closed";
    EXPECT_TRUE(AssetBundleManagerNew::isCarPackDownloaded());
    // No download is under way here, so stopping must do no harm, in this call or in the next
    // frame.
    loader.StopDownload();
    Step();
}

}  // namespace
}  // namespace kerbside
