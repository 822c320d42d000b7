#include <fmt/format.h>

#include "game/city/CityLook.h"
#include "game/framework/loop/CoreUpdateManager.h"
#include "kits/paths/PathFollower.h"
#include "kits/traffic/Traffic.h"

namespace kerbside {
namespace {

/// The whole town with its traffic, by day or by night, as a driver sees each district from the street.
class TownTrafficLookTest : public CityLookTest {
protected:
    explicit TownTrafficLookTest(bool night)
        : CityLookTest({"Roadsign_City_Common", "City_Homes", "City_Industry", "City_Highway"}, 700) {
        CoreUpdateManager::Init();
        if (night) Scenes::Load("City_Night", LoadMode::Additive);
        Scenes::Load("ITS", LoadMode::Additive);
        engine->GetStage().RunLoads();
    }

    /// Lets the traffic gather round each view for a while, then looks: some of it is in sight, lit at night.
    void LookAtEachDistrict(const char* mood, bool night) {
        Renderer& renderer = engine->Get<Renderer>();
        renderer.OpenWindow();
        renderer.SetTier(QualityTier::Low);
        for (const View& view : Views) {
            LookFrom(view.at, view.euler);
            StepSeconds(40);
            Step(2, Drawing::Draw);
            Keep(renderer.Capture(), fmt::format("traffic-{}-{}.png", view.name, mood));
            int near = 0, lit = 0;
            for (const Ref<PathFollower>& car : The<Traffic>("Traffic").Cars()) {
                if (Distance(car->Owner().Position(), view.at) > 80) continue;
                ++near;
                const Ref<Object> beam = car->Owner().FindChild("Lamps/DippedBeam");
                lit += beam && beam->IsActiveSelf();
            }
            EXPECT_GT(near, 0) << view.name << ": no traffic in sight";
            EXPECT_EQ(lit, night ? near : 0) << view.name << ": cars with their dipped lamps on";
        }
    }

    static constexpr View Views[] = {
        {"downtown-market", {-101.8f, 1.3f, -60}, {3, 180, 0}}, {"downtown-avenue", {30, 1.3f, -1.8f}, {3, 270, 0}},
        {"homes-school", {1.7f, 1.3f, 290}, {3, 0, 0}},         {"homes-seam", {-1.7f, 1.3f, 330}, {3, 180, 0}},
        {"industry-works", {-60, 1.3f, -301.8f}, {3, 90, 0}},   {"industry-seam", {1.8f, 1.3f, -300}, {3, 0, 0}},
        {"highway-toll", {360, 1.5f, -5.4f}, {3, 90, 0}},
    };
};

class TownTrafficByDay : public TownTrafficLookTest {
protected:
    TownTrafficByDay() : TownTrafficLookTest(false) {}
};

class TownTrafficByNight : public TownTrafficLookTest {
protected:
    TownTrafficByNight() : TownTrafficLookTest(true) {}
};

// Set KERBSIDE_SHOTS to a folder to keep the pictures.
TEST_F(TownTrafficByDay, EachDistrictHasTrafficInSightWithItsLampsOff) { LookAtEachDistrict("day", false); }

TEST_F(TownTrafficByNight, EachDistrictHasTrafficInSightWithItsLampsLit) { LookAtEachDistrict("night", true); }

}  // namespace
}  // namespace kerbside
