#include <chrono>
#include <cstdlib>

#include <fmt/format.h>

#include "CityLook.h"
#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lights.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"

namespace kerbside {
namespace {

/// The whole town, every map part loaded on top of downtown, as a driver sees each district by day, at night and in
/// the rain, and how fast the low tier draws it.
class TownLookTest : public CityLookTest {
protected:
    TownLookTest() : CityLookTest({"Roadsign_City_Common", "City_Homes", "City_Industry", "City_Highway"}, 700) {}

    void Mood(const char* scene) {
        for (const char* other : {"City_Night", "City_Rain"}) Scenes::Unload(other);
        if (scene) Scenes::Load(scene, LoadMode::Additive);
        engine->GetStage().RunLoads();
        Step(12, Drawing::Skip);  // the mood switches look a few times a second
    }
};

// Driver's eye views in each district: up School Road to the school's signals, round the homes' roundabout, along
// the works' road to its signals, over the level crossing, onto the bridge and the drawbridge, along the docks' quay
// and over their yard from a crane's cab, into the toll plaza, past the weigh station and the runaway ramp, and into
// the tunnel.
const View Views[] = {
    {"homes-school", {1.7f, 1.3f, 290}, {3, 0, 0}},
    {"homes-roundabout", {-40, 1.3f, 438.2f}, {3, 90, 0}},
    {"homes-bike-lane", {-100, 1.3f, 328.4f}, {5, 90, 0}},
    {"industry-works", {-60, 1.3f, -301.8f}, {3, 90, 0}},
    {"industry-crossing", {1.8f, 1.3f, -420}, {4, 180, 0}},
    {"industry-bridge", {1.8f, 1.3f, -500}, {3, 180, 0}},
    {"industry-drawbridge", {-218.2f, 1.3f, -560}, {4, 180, 0}},
    {"industry-docks", {-150, 1.3f, -691.8f}, {3, 90, 0}},
    {"industry-docks-yard", {-110, 30, -690}, {40, 180, 0}},
    {"highway-toll", {340, 1.5f, -5.4f}, {3, 90, 0}},
    {"highway-weigh", {490, 1.5f, -5.4f}, {4, 110, 0}},
    {"highway-runaway", {800, 1.5f, 5.4f}, {3, 270, 0}},
    {"highway-tunnel", {800, 1.5f, -5.4f}, {2, 90, 0}},
};

TEST_F(TownLookTest, ShowsEachDistrictByDayAtNightAndInTheRain) {
    Renderer& renderer = engine->Get<Renderer>();
    renderer.OpenWindow();
    renderer.SetTier(QualityTier::Low);
    for (const char* mood : {"day", "night", "rain"}) {
        Mood(std::string_view(mood) == "night"  ? "City_Night"
             : std::string_view(mood) == "rain" ? "City_Rain"
                                                : nullptr);
        for (const View& view : Views) {
            LookFrom(view.at, view.euler);
            const Picture picture = renderer.Capture();
            Keep(picture, fmt::format("town-{}-{}.png", view.name, mood));
            const Color road = picture.At(640, 700);
            EXPECT_NEAR(road.r, road.b, 0.2f) << view.name << " " << mood << ": grey road under the driver";
        }
    }
    Mood(nullptr);
    The<SceneLighting>("Sky").SetFogDensity(0.0006f);  // thinner haze, to see the whole town at once
    The<Camera>("Camera").SetClipPlanes(1, 2500);      // the whole town, beyond a driver's view
    LookFrom({-750, 520, -1150}, {30, 38, 0});
    const Picture above = renderer.Capture();
    Keep(above, "town-above.png");
    EXPECT_GT(above.At(5, 360).g, above.At(5, 360).b) << "land, not the void, at the edge of the view";
}

TEST_F(TownLookTest, NightLightsTheWindowsAndPutsOutTheSunAndRainWetsTheRoads) {
    const auto litTiles = [&] {
        int lit = 0;
        for (const char* district : {"City", "Homes", "Industry"}) {
            const Ref<Object> windows = Named(district).FindChild("Lit windows");
            if (!windows) ADD_FAILURE() << district << " has no lit windows";
            for (const Ref<Object>& tile : windows ? windows->Children() : std::vector<Ref<Object>>{})
                lit += tile->IsActive() ? 1 : 0;
        }
        return lit;
    };
    Step(2, Drawing::Skip);
    EXPECT_TRUE(Object::Find("Sun"));
    EXPECT_EQ(litTiles(), 0) << "no lit windows by day";
    Mood("City_Night");
    EXPECT_FALSE(Object::Find("Sun"));
    EXPECT_TRUE(Object::Find("Moon"));
    EXPECT_GT(litTiles(), 10);
    const Asset<Material> asphalt = Resources::Load<Material>("city/materials/Asphalt");
    const float dryGloss = asphalt->gloss;
    Mood("City_Rain");
    EXPECT_FALSE(Object::Find("Sun")) << "the rain's own weak sun instead";
    EXPECT_EQ(litTiles(), 0);
    EXPECT_GT(asphalt->gloss, dryGloss) << "wet roads in the rain";
    Mood(nullptr);
    EXPECT_TRUE(Object::Find("Sun"));
    EXPECT_EQ(asphalt->gloss, dryGloss) << "dry again after it";
}

TEST_F(TownLookTest, PrintsTheFrameRateOfTheLowTierInEachDistrict) { PrintLowTierFrameRates("town", Views, 30, 3000u); }

}  // namespace
}  // namespace kerbside
