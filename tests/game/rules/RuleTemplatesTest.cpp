#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/legacy/GameConstants.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"
#include "game/rules/Crossing.h"
#include "game/rules/RoadEvents.h"
#include "game/rules/traffic/Pedestrians.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/Cars.h"
#include "game/vehicle/VehicleControl.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// How the driver takes the rule: at a steady speed (HUD units), stopping before the line and pulling away, or turning
/// left where a stopping driver would brake.
enum class Drive { Cruise, StopFirst, WaitForGreen, TurnLeft };

/// How the lesson stands once the drive is over.
enum class Outcome { Plays, Won, Lost };

struct Case {
    std::string rule;  // template under rules/
    bool obeys;
    Drive drive;
    float speed;     // HUD speed held
    float carX = 0;  // m across the road from the rule's origin
    int coins = 0;   // expected gain
    int broken = 0;  // expected broken rules
    std::string mood = "Happy";
    std::string gone;             // a part of the template that the judging removes
    int popups = 0;               // popups the driver confirms on the way
    int earned = -1;              // expected addition to the level's road-sign earnings, when not `coins`
    float yaw = 0;                // degrees the template is turned, 180 to meet it the other way
    char blinker = 0;             // 'l' or 'r' when the driver signals
    float brakeAt = -10;          // m from the rule's origin where a stopping driver brakes
    bool brokenEachStep = false;  // `broken` is then the least count: one per physics step spent there
    int points = -1;              // expected race points gained, when checked
    Outcome outcome = Outcome::Plays;
    float wait = 1;                  // s a stopping driver stands still
    float grip = 0;                  // the lowest tyre grip expected on the way, when checked
    std::string car = "ts_sed_007";  // the car template driven
    std::string label;               // names the case in place of "Obeyed" or "Broken"
    float beyond = 70;               // m past the rule's origin where the drive ends
    int knocks = 0;                  // health points lost on the way
    float carYaw = 0;                // degrees the car starts turned to its right off +Z
};

std::ostream& operator<<(std::ostream& out, const Case& c) {
    return out << c.rule << (c.obeys ? " obeyed" : " broken");
}

/// A street, a level hub with a HUD and popups, the lesson's real car at the origin facing +Z, and one rule
/// template 40 m ahead, which the car drives through by its pedals as a player would.
class RuleDrive : public SceneTest {
protected:
    static constexpr float RuleZ = 40;  // m

    /// `rule` is the scene line of the rule, placed 40 m ahead.
    void BuildLesson(float carX, const std::string& rule, const std::string& car = "ts_sed_007", float carYaw = 0) {
        Provide("scenes/HUD", "- {name: Hud, UIManager: {}}");
        Provide("scenes/GameOver", "- {name: Over}");
        Build(fmt::format(R"(
- name: Street
  tag: Street
  MeshCollider:
    vertices: [[-500, 0, -500], [-500, 0, 500], [500, 0, 500], [500, 0, -500]]
    indices: [0, 1, 2, 0, 2, 3]
- {{name: Game, GameManager: {{WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{{Min: 1, Max: 5}}]}}}}
- {{name: Dialogs, DialogManager: {{}}}}
- {{name: Hub, GamePlayManager: {{multiParkingLevel: true}}}}
- {{name: Car, from: CarsPrefab/{}, position: [{}, 0, 0], rotation: [0, {}, 0]}}
- {}
)",
                          car, carX, carYaw, rule));
        Step();
        GameManager::Instance->Levels().SetSelected(3);  // past the first two lessons, which forgive every knock
        The<GamePlayManager>("Hub").TakeCar(Named("Car"));
        StepSeconds(1.5f);
        The<GamePlayManager>("Hub").currentGameState = AllGameStates::INGAME;  // the lesson has said go
        coinsBefore = ScoreManager::GetCoinBalance();
        pointsBefore = ScoreManager::GetPlayerPointsBalance();
        healthBefore = The<GamePlayManager>("Hub").currentDamage;
        lowestGrip = Car().carSetting.stiffness;
        VeskGameConstants::Level_win_lose = false;
    }

    /// Once the lesson has been won or lost the drive stops: the hub moves on to its result.
    bool Over() const {
        const GamePlayManager* hub = GamePlayManager::gameManager.Get();
        return !hub || hub->currentGameState != AllGameStates::INGAME;
    }
    Outcome Result() const {
        if (!Over()) return Outcome::Plays;
        // Seen as the hub judged it, or, once it has moved on, as it left the result.
        const GamePlayManager* hub = GamePlayManager::gameManager.Get();
        if (hub && hub->currentGameState == AllGameStates::GAMEWIN) return Outcome::Won;
        return VeskGameConstants::Level_win_lose ? Outcome::Won : Outcome::Lost;
    }

    VehicleControl& Car() { return The<VehicleControl>("Car"); }
    float CarZ() { return Named("Car").Position().z; }

    /// Runs frames until `done`, confirming any popup as the player would; false past `limit` seconds.
    template <class Done>
    bool RunUntil(Done done, float limit) {
        for (float seconds = 0; seconds < limit; seconds += FrameSeconds) {
            if (Over() || done()) return true;
            ConfirmPopups();
            Step();
            if (Over()) return true;
            lowestGrip = std::min(lowestGrip, Car().carSetting.stiffness);
        }
        return false;
    }

    /// Runs `seconds` of frames, confirming popups.
    void Hold(float seconds) {
        RunUntil([] { return false; }, seconds);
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
        if (c.drive == Drive::TurnLeft) {
            ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + c.brakeAt; }, 30));
            Car().CarSteer(-1);
            ASSERT_TRUE(RunUntil([&] { return Named("Car").Forward().x < -0.95f; }, 20)) << "never turned";
            Car().CarSteer(0);
            ASSERT_TRUE(RunUntil([&] { return Named("Car").Position().x < -25; }, 30)) << "never left the crossing";
            Hold(1);
            return;
        }
        if (c.drive != Drive::Cruise) {
            ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + c.brakeAt; }, 30));
            if (Over()) return;
            Car().CarAccelForward(0);
            Car().CarAccelBack(-1);
            ASSERT_TRUE(RunUntil([&] { return Car().speed < 0.5f; }, 10));
            if (c.brakeAt < 0) {
                EXPECT_LT(CarZ() + 2.5f, RuleZ) << "stopped past the line";
            }
            Hold(c.wait);
            if (Over()) return;
            if (c.drive == Drive::WaitForGreen) {
                ASSERT_TRUE(RunUntil([&] { return Named("Rule/Head/Green").IsActive(); }, 30)) << "never green";
            }
            Cruise(c.speed);
        }
        ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + c.beyond; }, 60)) << "never got through";
        if (Over()) return;
        Hold(1);
    }

    int coinsBefore = 0, pointsBefore = 0, healthBefore = 0;
    float lowestGrip = 0;
    std::set<const DialogInstance*> confirming;
};

class RuleTemplatesTest : public RuleDrive, public testing::WithParamInterface<Case> {};

TEST_P(RuleTemplatesTest, PaysCountsAndJudgesAsTheSignSays) {
    const Case& c = GetParam();
    BuildLesson(
        c.carX,
        fmt::format("{{name: Rule, from: rules/{}, position: [0, 0, {}], rotation: [0, {}, 0]}}", c.rule, RuleZ, c.yaw),
        c.car, c.carYaw);
    const float grip = Car().carSetting.stiffness;
    DriveThrough(c);

    EXPECT_EQ(ScoreManager::GetCoinBalance() - coinsBefore, c.coins);
    EXPECT_EQ(VeskGameConstants::RoadsignsCoinsEarned, c.earned < 0 ? c.coins : c.earned);
    EXPECT_EQ(static_cast<int>(confirming.size()), c.popups);
    if (c.brokenEachStep)
        EXPECT_GE(VeskGameConstants::Player_noOfRulesNotFollowed, c.broken);
    else
        EXPECT_EQ(VeskGameConstants::Player_noOfRulesNotFollowed, c.broken);
    EXPECT_EQ(VeskGameConstants::SelectedInstructorMood(), c.mood);
    if (c.points >= 0) {
        EXPECT_EQ(ScoreManager::GetPlayerPointsBalance() - pointsBefore, c.points);
    }
    EXPECT_FLOAT_EQ(lowestGrip, c.grip > 0 ? c.grip : grip);
    EXPECT_EQ(Time::Scale(), 1) << "time left slowed or frozen";
    ASSERT_EQ(Result(), c.outcome);
    if (c.outcome != Outcome::Plays) return;  // the level's scene has made way for its result
    const int lost = healthBefore - The<GamePlayManager>("Hub").currentDamage;
    if (c.knocks > 0)
        EXPECT_GE(lost, c.knocks);
    else
        EXPECT_EQ(lost, 0) << "hit something";
    EXPECT_FLOAT_EQ(Car().carSetting.stiffness, grip) << "the grip stays lowered";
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
        Case{.rule = "TrafficLight", .obeys = true, .drive = Drive::WaitForGreen, .speed = 20, .coins = 20},
        Case{.rule = "TrafficLight", .obeys = false, .drive = Drive::Cruise, .speed = 20, .broken = 1, .mood = "Stern"},
        Case{.rule = "SchoolZone20", .obeys = true, .drive = Drive::Cruise, .speed = 17},
        Case{.rule = "SchoolZone20", .obeys = false, .drive = Drive::Cruise, .speed = 24, .broken = 1, .mood = "Stern"},
        Case{.rule = "HovLane", .obeys = true, .drive = Drive::Cruise, .speed = 25, .carX = -3.5f},
        Case{.rule = "HovLane", .obeys = false, .drive = Drive::Cruise, .speed = 25, .broken = 1, .mood = "Stern"},
        // Crossing the double line is noted silently: the zone goes, nothing is counted or shown.
        Case{.rule = "DoubleLine", .obeys = true, .drive = Drive::Cruise, .speed = 25, .carX = 1.75f},
        Case{.rule = "DoubleLine", .obeys = false, .drive = Drive::Cruise, .speed = 25, .gone = "Zone"},
        // The oncoming car passes a driver who keeps to the lane; one on the line breaks it.
        Case{.rule = "OncomingCar", .obeys = true, .drive = Drive::Cruise, .speed = 20},
        Case{.rule = "OncomingCar",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = -1.4f,
             .gone = "Line/Zone"},
        Case{.rule = "NoParking", .obeys = true, .drive = Drive::Cruise, .speed = 25},
        // Standing a second in it: fifty physics steps, each a broken rule.
        Case{.rule = "NoParking",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 20,
             .broken = 50,
             .mood = "Stern",
             .brakeAt = 8,
             .brokenEachStep = true},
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
             .mood = "Stern"},
        Case{.rule = "MinSpeed30", .obeys = true, .drive = Drive::Cruise, .speed = 34},
        Case{.rule = "MinSpeed30", .obeys = false, .drive = Drive::Cruise, .speed = 25, .broken = 1, .mood = "Stern"},
        Case{.rule = "SpeedBand20To40", .obeys = true, .drive = Drive::Cruise, .speed = 30},
        Case{.rule = "SpeedBand20To40",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 15,
             .broken = 1,
             .mood = "Stern"},
        Case{.rule = "SpeedLimit30Once", .obeys = true, .drive = Drive::Cruise, .speed = 27},
        Case{.rule = "SpeedLimit30Once",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 34,
             .broken = 1,
             .mood = "Stern"},
        // A clean crossing earns a point and no coins.
        Case{.rule = "BridgeSpeed30", .obeys = true, .drive = Drive::Cruise, .speed = 27, .points = 1},
        Case{.rule = "BridgeSpeed30",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 34,
             .broken = 1,
             .mood = "Stern",
             .points = 0},
        Case{.rule = "DontBlockBox", .obeys = true, .drive = Drive::Cruise, .speed = 20},
        Case{.rule = "DontBlockBox",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .broken = 1,
             .mood = "Stern",
             .brakeAt = 1},
        Case{.rule = "NoOvertaking", .obeys = true, .drive = Drive::Cruise, .speed = 25, .points = 1},
        Case{.rule = "NoOvertaking",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 25,
             .carX = -3.5f,
             .broken = 1,
             .mood = "Stern",
             .points = 0},
        Case{.rule = "KeepRight", .obeys = true, .drive = Drive::Cruise, .speed = 25},
        Case{.rule = "KeepRight",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 25,
             .carX = -3.5f,
             .broken = 1,
             .mood = "Stern"},
        Case{.rule = "FireStation", .obeys = true, .drive = Drive::Cruise, .speed = 25},
        Case{.rule = "FireStation",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .broken = 50,
             .mood = "Stern",
             .brakeAt = 1,
             .brokenEachStep = true},
        Case{.rule = "NoUTurnEndsLesson", .obeys = true, .drive = Drive::Cruise, .speed = 25},
        Case{.rule = "NoUTurnEndsLesson",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 25,
             .carX = -3.5f,
             .outcome = Outcome::Lost},
        // Driving in is noted with a stern face, not counted.
        Case{.rule = "RestrictedArea", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -8},
        Case{.rule = "RestrictedArea", .obeys = false, .drive = Drive::Cruise, .speed = 20, .mood = "Stern"},
        Case{.rule = "SlipperyRoad", .obeys = true, .drive = Drive::Cruise, .speed = 17},
        Case{.rule = "SlipperyRoad", .obeys = false, .drive = Drive::Cruise, .speed = 25, .grip = 0.5f},
        // A short stop is loading; overstaying is noted with a stern face, not counted.
        Case{.rule = "LoadingBay", .obeys = true, .drive = Drive::StopFirst, .speed = 15, .brakeAt = 3, .wait = 0.5f},
        Case{.rule = "LoadingBay",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .mood = "Stern",
             .brakeAt = 3,
             .wait = 7},
        Case{.rule = "TrafficLightCamera", .obeys = true, .drive = Drive::WaitForGreen, .speed = 20, .coins = 20},
        Case{.rule = "TrafficLightCamera",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .broken = 1,
             .mood = "Stern",
             .popups = 1},
        Case{.rule = "KeepDistanceTruck", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -3.5f},
        Case{.rule = "KeepDistanceTruck", .obeys = false, .drive = Drive::Cruise, .speed = 20, .mood = "Stern"},
        Case{.rule = "EmergencyVehicle", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -3.5f},
        Case{.rule = "EmergencyVehicle",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .mood = "Stern",
             .brakeAt = -8,
             .wait = 3},
        // A car passes the scale; a bus is held for the weighing and drives on once it is confirmed.
        Case{.rule = "WeighStation", .obeys = true, .drive = Drive::Cruise, .speed = 20, .label = "PassesACar"},
        Case{.rule = "WeighStation",
             .obeys = true,
             .drive = Drive::Cruise,
             .speed = 20,
             .popups = 1,
             .car = "ts_bus_001",
             .label = "HoldsABus"},
        Case{.rule = "CarParkBarrier", .obeys = true, .drive = Drive::Cruise, .speed = 10, .label = "Opens"},
        // After the failure, the car that comes to rest on the ramp is safe and wins; one that runs off its far end
        // loses.
        Case{.rule = "BrakeFailRunway",
             .obeys = true,
             .drive = Drive::StopFirst,
             .speed = 20,
             .popups = 2,
             .brakeAt = 66,
             .outcome = Outcome::Won,
             .beyond = 110},
        // Waiting lets the walker cross; driving on runs them down and ends the lesson.
        Case{.rule = "PedestrianCrossing",
             .obeys = true,
             .drive = Drive::StopFirst,
             .speed = 20,
             .brakeAt = -9,
             .wait = 7},
        Case{.rule = "PedestrianCrossing",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .outcome = Outcome::Lost},
        // Waiting at the flashing lamps lets the train by; driving on meets it and ends the lesson.
        Case{.rule = "RailwayCrossing",
             .obeys = true,
             .drive = Drive::StopFirst,
             .speed = 20,
             .brakeAt = -12,
             .wait = 11},
        Case{.rule = "RailwayCrossing", .obeys = false, .drive = Drive::Cruise, .speed = 20, .outcome = Outcome::Lost},
        Case{.rule = "StopSignStrict", .obeys = true, .drive = Drive::StopFirst, .speed = 20},
        Case{.rule = "StopSignStrict", .obeys = false, .drive = Drive::Cruise, .speed = 20, .outcome = Outcome::Lost},
        // A bus kept to the bend's 20 stays upright; taken at 30 it rolls over and the lesson is lost.
        Case{.rule = "RollOverBend", .obeys = true, .drive = Drive::Cruise, .speed = 17, .car = "ts_bus_001"},
        Case{.rule = "RollOverBend",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 30,
             .outcome = Outcome::Lost,
             .car = "ts_bus_001"},
        Case{.rule = "NoLeftTurn", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = 1.75f},
        Case{.rule = "NoLeftTurn",
             .obeys = false,
             .drive = Drive::TurnLeft,
             .speed = 10,
             .carX = 1.75f,
             .broken = 1,
             .mood = "Stern",
             .brakeAt = -4},
        // Waiting at the line lets the bridge open and close; driving on meets a rising leaf.
        Case{.rule = "Drawbridge", .obeys = true, .drive = Drive::StopFirst, .speed = 20, .brakeAt = -17, .wait = 24},
        Case{.rule = "Drawbridge", .obeys = false, .drive = Drive::Cruise, .speed = 20, .mood = "Stern", .knocks = 1},
        Case{.rule = "LeftTurnOnlyLane",
             .obeys = true,
             .drive = Drive::TurnLeft,
             .speed = 10,
             .carX = 1.75f,
             .brakeAt = -4},
        Case{.rule = "LeftTurnOnlyLane",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = 1.75f,
             .broken = 1,
             .mood = "Stern"},
        // Shut gates swing open for the car coming up to them, before it gets there.
        Case{.rule = "CarParkGates", .obeys = true, .drive = Drive::Cruise, .speed = 10, .label = "Open"},
        Case{.rule = "SlowerTrafficKeepRight", .obeys = true, .drive = Drive::Cruise, .speed = 20},
        Case{.rule = "SlowerTrafficKeepRight",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = -3.5f,
             .broken = 1,
             .mood = "Stern"},
        Case{.rule = "BrakeFailRunway",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .popups = 1,
             .outcome = Outcome::Lost,
             .beyond = 110},
        // Coming out of the one-way street the right way passes its zone unarmed; going in the wrong way is noted.
        Case{.rule = "NoEntry", .obeys = true, .drive = Drive::Cruise, .speed = 20, .yaw = 180, .carYaw = 2},
        // The zone judges a car whose heading has turned it to the right of its start (a world rotation whose Y part
        // is not below 0): a car that starts out straight along +Z drifts either way, so this one starts a little
        // turned.
        Case{.rule = "NoEntry", .obeys = false, .drive = Drive::Cruise, .speed = 20, .mood = "Stern", .carYaw = 2},
        // The cyclist holds back for a car passing wide; one that keeps to the kerb runs into them.
        Case{.rule = "Cyclist", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -2.5f},
        Case{.rule = "Cyclist",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .carX = 1,
             .outcome = Outcome::Lost},
        // Rocks fall behind a car that keeps going, and onto one that stops under them.
        Case{.rule = "FallingRocks", .obeys = true, .drive = Drive::Cruise, .speed = 20},
        Case{.rule = "FallingRocks",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .mood = "Stern",
             .brakeAt = 12,
             .wait = 3,
             .knocks = 1},
        Case{.rule = "BusStop", .obeys = true, .drive = Drive::Cruise, .speed = 20},
        // Standing a second in the bay behind the bus: fifty physics steps, each a broken rule.
        Case{.rule = "BusStop",
             .obeys = false,
             .drive = Drive::StopFirst,
             .speed = 15,
             .carX = 3.3f,
             .broken = 50,
             .mood = "Stern",
             .brakeAt = 8,
             .brokenEachStep = true,
             .beyond = 15},
        Case{.rule = "TowHook", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -3.5f},
        Case{.rule = "TowHook",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .mood = "Stern",
             .beyond = 15,
             .knocks = 1},
        // Red lamps only: crossing on green neither pays nor counts.
        Case{.rule = "SignalledCrossing", .obeys = true, .drive = Drive::WaitForGreen, .speed = 20},
        Case{.rule = "SignalledCrossing",
             .obeys = false,
             .drive = Drive::Cruise,
             .speed = 20,
             .broken = 1,
             .mood = "Stern"},
        Case{.rule = "StopSignSolidLine",
             .obeys = true,
             .drive = Drive::StopFirst,
             .speed = 20,
             .coins = 20,
             .gone = "Assembly"},
        // Come to the stop over the double line, the car stops and is let over the line but paid nothing.
        Case{.rule = "StopSignSolidLine", .obeys = false, .drive = Drive::StopFirst, .speed = 20, .carX = -1.75f},
        Case{.rule = "BinLorry", .obeys = true, .drive = Drive::Cruise, .speed = 20, .carX = -3.5f},
        Case{.rule = "BinLorry", .obeys = false, .drive = Drive::Cruise, .speed = 20, .carX = -1.8f, .mood = "Stern"},
        // Waiting short of the box lets the ambulance across; driving on holds it up, which is noted, not counted.
        Case{.rule = "AmbulanceCrossing",
             .obeys = true,
             .drive = Drive::StopFirst,
             .speed = 20,
             .brakeAt = -8,
             .wait = 6},
        Case{.rule = "AmbulanceCrossing", .obeys = false, .drive = Drive::Cruise, .speed = 20, .mood = "Stern"}),
    [](const testing::TestParamInfo<Case>& info) {
        const Case& c = info.param;
        return c.rule + (!c.label.empty() ? c.label : c.obeys ? "Obeyed" : "Broken");
    });

// A crossing forgets how the car came in once it has left, so a later pass is judged on its own way in.
TEST_F(RuleDrive, ACrossingForgetsThePassOnceTheCarHasLeft) {
    BuildLesson(1.75f, "{name: Rule, from: rules/Crossing, position: [0, 0, 40]}");
    DriveThrough({.rule = "Crossing", .drive = Drive::Cruise, .speed = 20});
    EXPECT_EQ(ScoreManager::GetCoinBalance() - coinsBefore, 20);
    for (const Ref<TurnSubColliders>& arm : Named("Rule").GetAllInChildren<TurnSubColliders>())
        EXPECT_FALSE(arm->enterFromThisSide) << arm->Owner().Name();
}

// A run that quit inside a paid booth leaves the next level's booths unpaid.
TEST_F(RuleDrive, AFreshLevelStartsWithTheTollUnpaid) {
    TollBooth_Trigger::isTollPaid = TollBooth_Trigger::isPopUpShown = true;
    BuildLesson(0, "{name: Rule, from: rules/TollBooth, position: [0, 0, 40]}");
    DriveThrough({.rule = "TollBooth", .drive = Drive::Cruise, .speed = 20});
    EXPECT_EQ(confirming.size(), 1u);
    EXPECT_FALSE(TollBooth_Trigger::isTollPaid) << "the barrier stays open behind the car";
}

// Closing a road popup otherwise than with Ok never leaves the game frozen: the camera gives the time back, and
// the booth, which still holds the car, asks again until the toll is paid.
TEST_F(RuleDrive, APopupClosedOtherwiseLeavesNothingFrozen) {
    const auto closeOtherwise = [&] {
        Step(2);
        for (const Ref<DialogInstance>& dialog : Object::FindAllOfType<DialogInstance>())
            if (dialog->IsShown()) dialog->DoneCancel();
        Step(2);
    };
    BuildLesson(0, "{name: Rule, from: rules/SpeedCamera30, position: [0, 0, 40]}");
    Cruise(36);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 20)) << "never photographed";
    closeOtherwise();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(VeskGameConstants::Player_noOfRulesNotFollowed, 0) << "counted without confirming";

    BuildLesson(0, "{name: Rule, from: rules/TollBooth, position: [0, 0, 40]}");
    Cruise(20);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 0; }, 20)) << "never held";
    closeOtherwise();
    EXPECT_TRUE(TollBooth_Trigger::isPopUpShown) << "asks again";
    ConfirmPopups();
    Step(2);
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(Car().MyRigidbody().IsKinematic());
}

// During a brake failure ABS reads off; the player's choice comes back at the level's end, or at the next start
// when the run was killed before.
TEST_F(RuleDrive, ABrakeFailureGivesTheAbsChoiceBack) {
    VeskGameConstants::ABSOn.Set(true);
    BuildLesson(0, R"({name: Rule, position: [0, 1, 40], BoxCollider: {size: [4, 2, 4], trigger: true},
                       BrakeFail_Trigger: {PopUpDelay: 0.01}})");
    Cruise(20);
    ASSERT_TRUE(RunUntil([] { return Time::Scale() < 1; }, 20));
    EXPECT_FALSE(VeskGameConstants::ABSOn());
    ASSERT_TRUE(RunUntil([] { return Time::Scale() == 1; }, 5)) << "the popup did not give the time back";
    BrakeFail_Trigger::RestoreAbsAfterKill();  // as the next start would after a kill
    EXPECT_TRUE(VeskGameConstants::ABSOn());

    VeskGameConstants::ABSOn.Set(false);
    Named("Rule").Destroy();
    Step();
    EXPECT_TRUE(VeskGameConstants::ABSOn()) << "the level's end restores the choice";
}

// An authorised vehicle coming up to its bay has the lesson's spot moved into it; any other car leaves the spot be.
TEST_F(RuleDrive, OnlyAnAuthorisedVehicleHasItsSpotMovedIntoTheBay) {
    for (const bool authorised : {true, false}) {
        BuildLesson(0, "{name: Empty}");
        The<Cars>("Car").isAutorizedVehicle = authorised;
        Build(R"(
- {name: Spot, position: [-3, 0, 90]}
- {name: Rule, from: rules/AuthorisedBay, position: [0, 0, 40], with: {spot: /Spot, at: [3.4, 0, 52], turn: [0, 90, 0]}}
)",
              LoadMode::Additive);
        Cruise(20);
        ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + 10; }, 30));
        const Vec3 spot = Named("Spot").Position();
        EXPECT_NEAR(spot.x, authorised ? 3.4f : -3, 1e-3f) << (authorised ? "authorised" : "ordinary");
        EXPECT_NEAR(spot.z, authorised ? 52 : 90, 1e-3f);
        EXPECT_NEAR(Named("Spot").Euler().y, authorised ? 90 : 0, 1e-2f);
    }
}

// The breakdown's towing eye couples to the truck's hook as they touch, and the car hangs on the hinge; a cyclist
// holds back while a car is alongside and rides on once it has gone.
TEST_F(RuleDrive, TheTowHookCouplesAndTheCyclistWaitsForTheCar) {
    BuildLesson(-3.5f, R"({name: Tow, from: rules/TowHook, position: [0, 0, 40]}
- {name: Bike, from: rules/Cyclist, position: [0, 0, 100]})");
    StepSeconds(0.5f);
    EXPECT_EQ(The<HingeJoint>("Tow/Truck").ConnectedBody().Get(), &The<Rigidbody>("Tow/Broken"));
    EXPECT_FALSE(The<HingeJoint>("Tow/Truck").AutoConfiguresConnectedAnchor());

    Component& mover = The<MoveForward>("Bike/Cyclist");
    EXPECT_TRUE(mover.IsEnabled());
    Cruise(20);
    ASSERT_TRUE(RunUntil([&] { return CarZ() > 104; }, 40));
    EXPECT_FALSE(mover.IsEnabled()) << "rode on beside the car";
    EXPECT_FALSE(The<Animator>("Bike/Cyclist/Rider").IsEnabled());
    ASSERT_TRUE(RunUntil([&] { return CarZ() > 125; }, 20));
    EXPECT_TRUE(mover.IsEnabled()) << "still waiting after the car had gone";
}

// The light keeps cycling: red 12 s, amber 3 s, green 12 s, and round again, its judges with its lamps.
TEST_F(RuleDrive, ATrafficLightCyclesOnAndOn) {
    Build("- {name: Light, from: rules/TrafficLight}");
    for (const auto& [seconds, lamp] :
         {std::pair{6.f, "Red"}, {7.5f, "Amber"}, {5.f, "Green"}, {15.f, "Red"}, {15.f, "Green"}}) {
        StepSeconds(seconds);
        for (const std::string shown : {"Red", "Amber", "Green"})
            EXPECT_EQ(Named("Light/Head/" + shown).IsActive(), shown == lamp) << shown << " at " << Time::Now();
        EXPECT_EQ(Named(std::string("Light/Judges/") + (lamp == std::string("Amber") ? "Yellow" : lamp)).IsActive(),
                  true);
    }
}

// Road works double the fines only while the car is in them, and their flagger waves; an instructor's tip cheers the
// driver up as they come.
TEST_F(RuleDrive, RoadWorksAndTipsChangeOnlyWhatTheyShould) {
    BuildLesson(0, "{name: Rule, from: rules/RoadWorks, position: [0, 0, 40]}");
    Cruise(20);
    ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + 30; }, 30));
    EXPECT_TRUE(VeskGameConstants::isDoubleFine);
    EXPECT_TRUE(Named("Rule/Flagger").Get<Animator>()->IsEnabled()) << "the flagger waves";
    ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + 70; }, 30));
    EXPECT_FALSE(VeskGameConstants::isDoubleFine);

    BuildLesson(0, "{name: Rule, from: rules/InstructorTip, position: [0, 0, 40]}");
    VeskGameConstants::SelectedInstructorMood.Set("Stern");
    Cruise(20);
    ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ + 10; }, 30));
    EXPECT_EQ(VeskGameConstants::SelectedInstructorMood(), "Happy");
    EXPECT_EQ(ScoreManager::GetCoinBalance(), coinsBefore);
}

// The ambulance stands in its station's mouth while nobody comes, sets off across once a car comes up to the box, and
// pulls in at the kerb beyond.
TEST_F(RuleDrive, TheAmbulanceWaitsForACarToComeUp) {
    BuildLesson(0, "{name: Rule, from: rules/AmbulanceCrossing, position: [0, 0, 40]}");
    const Vec3 parked = Named("Rule/Ambulance").Position();
    Hold(8);
    EXPECT_LT(Distance(Named("Rule/Ambulance").Position(), parked), 0.3f) << "set off with nobody near";
    Cruise(20);
    ASSERT_TRUE(RunUntil([&] { return CarZ() > RuleZ - 10; }, 30));
    Car().CarAccelForward(0);
    Car().CarAccelBack(-1);
    Hold(6);
    EXPECT_LT(Named("Rule/Ambulance").Position().x, 0.f) << "still waiting to cross";
    Hold(15);
    const Vec3 end = Named("Rule/Ambulance").Position(), kerb = Named("Rule/Route/Kerb").Position();
    EXPECT_NEAR(end.z, kerb.z, 0.6f) << "did not pull in at the kerb";
    EXPECT_NEAR(end.x, kerb.x, 4.f) << "stopped short of its last waypoint or ran on past it";
}

// A car on a route coming the other way shares the crossing's lamps: it waits at its line while they are red and
// drives on once they have changed.
TEST_F(RuleDrive, ACarComingTheOtherWayWaitsAtTheCrossingsRed) {
    BuildLesson(0, "{name: Rule, from: rules/SignalledCrossing, position: [0, 0, 40]}");
    Hold(8);
    ASSERT_TRUE(Named("Rule/Head/Red").IsActive());
    const float waiting = Named("Rule/Oncoming").Position().z;
    EXPECT_GT(waiting, RuleZ + 7.6f) << "ran its line";
    EXPECT_LT(waiting, RuleZ + 12) << "never came up to its line";
    Hold(2);
    EXPECT_NEAR(Named("Rule/Oncoming").Position().z, waiting, 0.3f) << "crept on at red";
    ASSERT_TRUE(RunUntil([&] { return Named("Rule/Head/Green").IsActive(); }, 10));
    Hold(4);
    EXPECT_LT(Named("Rule/Oncoming").Position().z, RuleZ) << "still waiting";
}

TEST_F(RuleDrive, AWeighStationWithoutACarDoesNothing) {
    Build("- {name: Station, WeightStation: {}}");
    The<WeightStation>().ShowPopUp();
    EXPECT_FALSE(The<WeightStation>().isWeightCheckOk);
}

}  // namespace
}  // namespace kerbside
