/*
 * Checks how the start-up request turns a JSON answer into the remote config cache time. Each call
 * of the helper starts its own loopback server, points the client at it through installation
 * overrides, steps frames until the request task ends and returns the cache time. That time is
 * kept outside the scene, so it carries over from one call to the next.
 */
#include "game/services/VeskDynamic.h"

#include <chrono>
#include <thread>

#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/scene/Object.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class VeskDynamicTest : public SceneTest {
protected:
    /// Runs the request against a loopback service that answers `body`, and gives the cache time afterwards.
    int CacheSecondsAfter(std::string_view body) {
        LoopbackServer server;
        std::string asked;
        server.Server().Get("/games/init", [&](const httplib::Request& request, httplib::Response& answer) {
            asked = request.get_param_value("game_id");
            answer.set_content(std::string(body), "application/json");
        });
        server.Start();
        Installation::Override("dynamicDataHost", server.Url(""));
        // The space in the id shows that the query is encoded on the way out: the server must read
        // back the same two words.
        Installation::Override("dynamicDataGameId", "kerb side");
        Build("- {name: Dynamic, VeskDynamic: {}}");
        VeskDynamic& client = *VeskDynamic::instance;
        const TaskHandle task = client.Start(client.LoadDynamicData());
        // The answer arrives in real time, so each frame sleeps 2 ms; the limit of 1000 frames
        // ends a request that hangs.
        for (int frame = 0; frame < 1000 && task.IsRunning(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        EXPECT_EQ(asked, "kerb side");
        Object::Find("Dynamic")->Destroy();
        Step();
        return VeskGameConstants::RemoteConfigCacheSeconds();
    }
};

TEST_F(VeskDynamicTest, TakesTheCacheTimeFromTheStartUpDataAndLeavesItOtherwise) {
    EXPECT_EQ(CacheSecondsAfter(R"({"result": {"extras": {"remote_config_cache_seconds": 120}}})"), 120);
    // A number in quotes counts too. The 45 set here is what the three unusable answers below must
    // leave standing.
    EXPECT_EQ(CacheSecondsAfter(R"({"result": {"extras": {"remote_config_cache_seconds": "45"}}})"), 45);
    EXPECT_EQ(CacheSecondsAfter(R"({"result": {"extras": {}}})"), 45);
    EXPECT_EQ(CacheSecondsAfter(R"({"result": {"extras": {"remote_config_cache_seconds": "soon"}}})"), 45);
    EXPECT_EQ(CacheSecondsAfter("[1, 2]"), 45);
    TakeFaults();
}

}  // namespace
}  // namespace kerbside
