#pragma once

#include <atomic>
#include <chrono>
#include <string>
#include <string_view>
#include <thread>

#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "support/SceneTest.h"

namespace kerbside {

/// Scenes whose rewards read the world clock, here a loopback service that counts how often it is asked.
class WorldClockTest : public SceneTest {
protected:
    static constexpr std::string_view ClockPath = "/api/json/est/now";

    /// The service answers every request with `body` and `status`.
    void Serve(std::string body, int status = 200) {
        server.Server().Get(std::string(ClockPath),
                            [this, body, status](const httplib::Request&, httplib::Response& answer) {
                                ++asked;
                                answer.status = status;
                                answer.set_content(body, "application/json");
                            });
        server.Start();
        Installation::Override("worldClockHost", server.Url(""));
    }
    /// The service answers in real time, so the frames wait for it a little until `ready`.
    template <class Ready>
    void StepUntilSetUp(Ready ready) {
        for (int frame = 0; frame < 500 && !ready(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
    }

    LoopbackServer server;
    std::atomic<int> asked = 0;
};

}  // namespace kerbside
