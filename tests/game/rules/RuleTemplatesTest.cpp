#include <fmt/format.h>

#include <set>

#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/play/GamePlayManager.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// How the driver takes the rule: at a steady speed (HUD units), or stopping before the line and pulling away.
enum class Drive { Cruise, StopFirst };

struct Case {
    std::string rule;  // template under rules/
    bool obeys;
    Drive drive;
    float speed;     // HUD speed held
    float carX = 0;  // m across the road from the rule's origin
    int coins = 0;   // expected gain
    int broken = 0;  // expected broken rules
    std::string mood = "Happy";
    std::string gone;  // a part of the template that the judging removes
    int popups = 0;    // popups the driver confirms on the way
    int earned = -1;   // expected addition to the level's road-sign earnings, when not `coins`
    float yaw = 0;     // degrees the template is turned, 180 to meet it the other way
    char blinker = 0;  // 'l' or 'r' when the driver signals
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.rule << (c.obeys ? " obeyed" : " broken");
}

/// A street, a level hub with a HUD and popups, the lesson's real car at the origin facing +Z, and one rule
/// template 40 m ahead, which the car drives through by its pedals as a player would.
class RuleTemplatesTest : public SceneTest, public testing::WithParamInterface<Case> {
protected:
    static constexpr float RuleZ = 40;  // m

    void BuildLesson(const Case& c) {
        Provide("scenes/HUD", "- {name: Hud, UIManager: {}}");
        Build(fmt::format(R"(
- name: Street
  tag: Street
  MeshCollider:
    vertices: [[-500, 0, -500], [-500, 0, 500], [500, 0, 500], [500, 0, -500]]
    indices: [0, 1, 2, 0, 2, 3]
- {{name: Game, GameManager: {{WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{{Min: 1, Max: 3}}]}}}}
- {{name: Dialogs, DialogManager: {{}}}}
- {{name: Hub, GamePlayManager: {{multiParkingLevel: true}}}}
- {{name: Car, from: CarsPrefab/ts_sed_007, position: [{}, 0, 0]}}
- {{name: Rule, from: rules/{}, position: [0, 0, {}], rotation: [0, {}, 0]}}
)",
                          c.carX, c.rule, RuleZ, c.yaw));
        Step();
        The<GamePlayManager>("Hub").TakeCar(Named("Car"));
        StepSeconds(1.5f);
        coinsBefore = ScoreManager::GetCoinBalance();
    }

    VehicleControl& Car() { return The<VehicleControl>("Car"); }
    float CarZ() { return Named("Car").Position().z; }

    /// Runs frames until `done`, confirming any popup as the player would; false past `limit` seconds.
    template <class Done>
    bool RunUntil(Done done, float limit) {
        for (float seconds = 0; seconds < limit; seconds += FrameSeconds) {
            if (done()) return true;
            ConfirmPopups();
            Step();
        }
        return false;
    }

    void ConfirmPopups() {
        for (const Ref<DialogInstance>& dialog : Object::FindAllOfType<DialogInstance>()) {
            if (!dialog->IsShown() || confirming.contains(dialog.Get())) continue;
            confirming.insert(dialog.Get());
            dialog->DoneOk();
        }
    }

    void Cruise(float speed) {
        Car().carSetting.LimitForwardSpeed = speed;
        Car().CarAccelBack(0);
        Car().CarAccelForward(1);
    }

    void DriveThrough(const Case& c) {
        if (c.blinker == 'l') Car().StartLeftBlinker(true);
        if (c.blinker == 'r') Car().StartRightBlinker(true);
        Cruise(c.speed);
        if (c.drive == Drive::StopFirst) {
            ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ - 10; }, 30));
            Car().CarAccelForward(0);
            Car().CarAccelBack(-1);
            ASSERT_TRUE(RunUntil([&] { return Car().speed < 0.5f; }, 10));
            EXPECT_LT(CarZ() + 2.5f, RuleZ) << "stopped past the line";
            StepSeconds(1);
            Cruise(c.speed);
        }
        ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + 70; }, 60)) << "never got through";
        StepSeconds(1);
    }

    int coinsBefore = 0;
    std::set<const DialogInstance*> confirming;
};

TEST_P(RuleTemplatesTest, PaysCountsAndJudgesAsTheSignSays) {
    const Case& c = GetParam();
    BuildLesson(c);
    DriveThrough(c);

    EXPECT_EQ(ScoreManager::GetCoinBalance() - coinsBefore, c.coins);
    EXPECT_EQ(VeskGameConstants::RoadsignsCoinsEarned, c.earned < 0 ? c.coins : c.earned);
    EXPECT_EQ(static_cast<int>(confirming.size()), c.popups);
    EXPECT_EQ(VeskGameConstants::Player_noOfRulesNotFollowed, c.broken);
    EXPECT_EQ(VeskGameConstants::SelectedInstructorMood(), c.mood);
    EXPECT_EQ(The<GamePlayManager>("Hub").currentGameState, AllGameStates::WAITING) << "the lesson ended";
    EXPECT_EQ(Time::Scale(), 1) << "time left slowed or frozen";
    if (!c.gone.empty()) {
        EXPECT_FALSE(Named("Rule/" + c.gone).IsActive());
    }
    if (const Ref<Object> sign = Named("Rule").FindChild("Sign")) {
        EXPECT_TRUE(sign->IsActive()) << "the sign went with the rule";
    }
}

INSTANTIATE_TEST_SUITE_P(
    EachTemplate, RuleTemplatesTest,
    testing::Values(
        Case{
            .rule = "StopSign", .obeys = true, .drive = Drive::StopFirst, .speed = 20, .coins = 20, .gone = "Assembly"},
        Case{.rule = "StopSign",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .broken = 1,
             .mood = "Stern",
             .gone = "Assembly"},
        Case{.rule = "YieldSign",
             .obeys = true,
             .drive = Drive::Cruise,
             .speed = 15,
             .coins = 20,
             .gone = "Assembly/Zone"},
        Case{.rule = "YieldSign",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 30,
             .broken = 1,
             .mood = "Stern",
             .gone = "Assembly"},
        Case{.rule = "SpeedLimit20", .obeys = true, .drive = Drive::Cruise, .speed = 17},
        Case{.rule = "SpeedLimit20", .obeys = false, .drive = Drive::Cruise, .speed = 24, .broken = 1, .mood = "Stern"},
        Case{.rule = "SpeedLimit30", .obeys = true, .drive = Drive::Cruise, .speed = 27},
        Case{.rule = "SpeedLimit30", .obeys = false, .drive = Drive::Cruise, .speed = 34, .broken = 1, .mood = "Stern"},
        Case{.rule = "SpeedCamera30", .obeys = true, .drive = Drive::Cruise, .speed = 27},
        Case{.rule = "SpeedCamera30",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 36,
             .broken = 1,
             .mood = "Stern",
             .popups = 1},
        // Straight on without signalling pays, but the level's totals are for turns.
        Case{.rule = "Crossing",
             .obeys = true,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = 1.75f,
             .coins = 20,
             .earned = 0},
        Case{.rule = "Crossing",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = 1.75f,
             .mood = "Stern",
             .blinker = 'l'},
        Case{.rule = "TollBooth", .obeys = true, .drive = Drive::Cruise, .speed = 20, .popups = 1},
        // Through the booth against its way, nothing holds the car.
        Case{.rule = "TollBooth", .obeys = false, .drive = Drive::Cruise, .speed = 20, .yaw = 180},
        Case{.rule = "BikeLane", .obeys = true, .drive = Drive::Cruise, .speed = 25, .carX = -2.6f},
        Case{.rule = "BikeLane", .obeys = false, .drive = Drive::Cruise, .speed = 25, .broken = 1, .mood = "Stern"},
        Case{.rule = "NoUTurn", .obeys = true, .drive = Drive::Cruise, .speed = 25},
        Case{.rule = "NoUTurn",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 25,
             .carX = -3.5f,
             .broken = 1,
             .mood = "Stern"}),
    [](const testing::TestParamInfo<Case>& info) {
        return info.param.rule + (info.param.obeys ? "Obeyed" : "Broken");
    });

}  // namespace
}  // namespace kerbside
