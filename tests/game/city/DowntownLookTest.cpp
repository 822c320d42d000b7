#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "CityLook.h"
#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"

namespace kerbside {
namespace {

/// Downtown as a player sees it from the driver's seat, by day and at dusk, and how fast the low tier draws it.
class DowntownLookTest : public CityLookTest {
protected:
    DowntownLookTest() : CityLookTest({"Roadsign_City_Common"}, 800) {}

    void Dusk() {
        The<Light>("Sun").SetIntensity(0.15f);
        The<SceneLighting>("Sky").SetAmbient(Color::FromRgb(0x3a4466), Color::FromRgb(0x221f26));
        The<SceneLighting>("Sky").SetSkyColors(Color::FromRgb(0x1f2d57), Color::FromRgb(0xe7a06e));
    }
};

// Driver's eye views: up the avenue, up to the signals and zebras where it crosses the central street, along the
// one-way street, into the car park, over the stop junction, out over the ring to the fields and hills, at a speed
// sign 30 m ahead, and into the roundabout where the avenue meets the ring.
const View Views[] = {
    {"avenue", {-60, 1.3f, -4.6f}, {2, 90, 0}},
    {"signals", {1.7f, 1.3f, -38}, {3, 0, 0}},
    {"oneway", {112.5f, 1.3f, -80}, {2, 0, 0}},
    {"carpark", {57, 1.6f, -112}, {6, 0, 0}},
    {"stop", {-108, 1.3f, 70}, {2, 0, 0}},
    {"edge", {150, 1.3f, -221.8f}, {1, 90, 0}},
    {"speedsign", {-226, 1.3f, -111.8f}, {2, 93, 0}},
    {"roundabout", {221.8f, 1.3f, -45}, {4, 0, 0}},
};

TEST_F(DowntownLookTest, ShowsStreetsBuildingsAndLandByDayAndAtDusk) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    renderer.SetTier(QualityTier::Low);
    for (const bool dusk : {false, true}) {
        if (dusk) Dusk();
        for (const View& view : Views) {
            LookFrom(view.at, view.euler);
            const Picture picture = renderer.Capture();
            Keep(picture, fmt::format("downtown-{}-{}.png", view.name, dusk ? "dusk" : "day"));
            const Color road = picture.At(640, 700);
            EXPECT_NEAR(road.r, road.b, 0.2f) << view.name << ": grey road under the driver";
            EXPECT_GT(renderer.LastFrame().triangles, 5000u) << view.name;
        }
    }
    LookFrom({-330, 60, -330}, {18, 45, 0});
    The<Light>("Sun").SetIntensity(0.9f);
    const Picture above = renderer.Capture();
    Keep(above, "downtown-above.png");
    EXPECT_GT(above.At(5, 700).g, above.At(5, 700).b) << "land, not the void, at the edge of the view";
}

TEST_F(DowntownLookTest, PrintsTheFrameRateOfTheLowTier) { PrintLowTierFrameRates("downtown", Views, 60, 5000u); }

}  // namespace
}  // namespace kerbside
