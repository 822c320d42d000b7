/*
 * Draws the rule templates and road popups in a real window and checks what the driver would see.
 * Templates are placed on the test street, the camera is set by hand, and single pixels of the
 * captured picture are compared by colour channel. Moving pieces are started through their
 * animators, run for some seconds and checked by position or active state. Pictures can be kept
 * for looking at, but a picture alone fails nothing; the expectations beside it do.
 */
#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>

#include "engine/animation/Animator.h"
#include "engine/core/FileIo.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Stage.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/rules/RoadDialog.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Each rule template on the test street's northern road, seen from the driver's seat 30 m and 12 m before it.
class RuleTemplatesLookTest : public SceneTest {
protected:
    RuleTemplatesLookTest() {
        // The size is fixed before the window opens, so the pictures do not depend on the
        // machine's own screen.
        Screen::Resize(1280, 720);
        Scenes::Load("TestStreet");
        // The requested load is carried out here, so the street and its camera exist before a test
        // looks them up.
        engine->GetStage().RunLoads();
        engine->Get<Renderer>().OpenWindow();
    }

    /// Set KERBSIDE_SHOTS to a folder to look at the signs.
    void Keep(const Picture& picture, const std::string& name) {
        // Without the variable nothing is written. A failed write marks the test as failed but
        // leaves only this helper, so the drawing goes on.
        if (const char* folder = std::getenv("KERBSIDE_SHOTS")) {
            ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
        }
    }

    /// The colour at the middle of the sign's face, as drawn.
    static Color FaceColour(const Picture& picture, const Camera& camera, Vec3 face) {
        // Screen points count y from the bottom and picture rows from the top, so in a 720-row
        // picture y = 0 is row 719. The point must lie within the view, as nothing here checks it
        // against the picture's edges.
        const Vec3 screen = camera.WorldToScreenPoint(face);
        return picture.At(static_cast<int>(screen.x), picture.height - 1 - static_cast<int>(screen.y));
    }
};

// One row of the sign table: which template to place, where its origin goes and which spot of its
// face is judged against which colour.
struct Look {
    std::string rule;
    float across = 0;  // m from the northbound lane's middle to the template's origin
    float above;       // m above the face's middle where its colour shows: a border, a ring, a field
    char hue;          // r(ed), b(lue), g(reen), y(ellow or orange), blac(k), or n(o one colour)
};

TEST_F(RuleTemplatesLookTest, SignsShowTheirColoursToTheDriver) {
    constexpr Vec3 Lane{1.75f, 0, 52};  // the northbound lane's middle, 52 m up the road, clear of the lamps
    Renderer& renderer = engine->Get<Renderer>();
    Object& camera = Named("Camera");
    // `across` shifts templates whose origin is not the middle of the lane: BikeLane at 1.05
    // stands at x = 1.75 + 1.05 = 2.8. A negative `above` picks a spot below the face's middle.
    for (const Look& look : {Look{"StopSign", 0, 0.3f, 'r'},         Look{"YieldSign", 0, 0.33f, 'r'},
                             Look{"SpeedLimit20", 0, 0.36f, 'r'},    Look{"SpeedLimit30", 0, 0.36f, 'r'},
                             Look{"SpeedCamera30", 0, 0.36f, 'r'},   Look{"BikeLane", 1.05f, 0.3f, 'b'},
                             Look{"NoUTurn", 0, 0.36f, 'r'},         Look{"TollBooth", 0, -0.16f, 'b'},
                             Look{"NoParking", 0, 0.36f, 'r'},       Look{"SchoolZone20", 0, 0.36f, 'r'},
                             Look{"HovLane", 0, 0.3f, 'k'},          Look{"MinSpeed30", 0, 0.36f, 'b'},
                             Look{"SpeedBand20To40", 0, 0.36f, 'r'}, Look{"SpeedLimit30Once", 0, 0.36f, 'r'},
                             Look{"BridgeSpeed30", 0, 0.36f, 'r'},   Look{"DontBlockBox", 0, 0.24f, 'y'},
                             Look{"NoOvertaking", 0, 0.36f, 'r'},    Look{"KeepRight", 0, 0.36f, 'b'},
                             Look{"FireStation", 0, 0.24f, 'r'},     Look{"NoUTurnEndsLesson", 0, 0.36f, 'r'},
                             Look{"RoadWorks", 0, 0.24f, 'y'},       Look{"RestrictedArea", -1.3f, 0.36f, 'r'},
                             Look{"SlipperyRoad", 0, -0.32f, 'r'},   Look{"LoadingBay", 0, 0.24f, 'b'},
                             Look{"WeighStation", 0, 0.24f, 'b'},    Look{"BrakeFailRunway", 0, 0.24f, 'g'},
                             Look{"CarParkBarrier", 0, 0.24f, 'b'},  Look{"PedestrianCrossing", 0, 0.36f, 'b'},
                             Look{"RailwayCrossing", 0, 0, 'n'},     Look{"NoLeftTurn", -1.75f, 0.36f, 'r'},
                             Look{"RollOverBend", 0, -0.32f, 'r'},   Look{"StopSignStrict", 0, 0.3f, 'r'},
                             Look{"Drawbridge", 0, 0, 'n'},          Look{"LeftTurnOnlyLane", -1.75f, 0.36f, 'b'},
                             Look{"CarParkGates", 0, 0.24f, 'b'},    Look{"SlowerTrafficKeepRight", 0, 0, 'n'}}) {
        SCOPED_TRACE(look.rule);
        Object& rule =
            Resources::LoadTemplate("rules/" + look.rule)->Instantiate(Lane + Vec3(look.across, 0, 0), Quat());
        // A frame lets the new template settle before its face is located; it need not be drawn,
        // since `Capture` makes the picture.
        Step(1, Drawing::Skip);
        // Templates with hue 'n' pass through here too, so each one in the table needs a
        // descendant named Face.
        const Vec3 ring = rule.FindDescendant("Face")->Position() + Vec3(0, look.above, 0);
        for (const float distance : {30.f, 12.f}) {
            // The driver's eye is 1.25 m up and 0.2 m right of the lane's middle. The distance is
            // measured from the face, not from the template's origin.
            camera.SetPosition({Lane.x + 0.2f, 1.25f, ring.z - distance});
            camera.SetEuler({2, 0, 0});
            const Picture picture = renderer.Capture();
            Keep(picture, fmt::format("rule-{}-{}m.png", look.rule, distance));
            const Color face = FaceColour(picture, *camera.Get<Camera>(), ring);
            // Black has no leading channel, so the sum is limited instead: 0.6 over three channels
            // is an average of 0.2.
            if (look.hue == 'k') {
                EXPECT_LT(face.r + face.g + face.b, 0.6f) << distance << " m";
                continue;
            }
            if (look.hue == 'n') continue;
            // Red and green must both lead blue, green by less, so that orange passes as well.
            // (0.9, 0.5, 0.1) passes; a plain red of (0.8, 0.1, 0.1) fails on green.
            if (look.hue == 'y') {
                EXPECT_GT(face.r, face.b + 0.3f) << distance << " m: " << face.r << "," << face.g << "," << face.b;
                EXPECT_GT(face.g, face.b + 0.15f) << distance << " m: " << face.r << "," << face.g << "," << face.b;
                continue;
            }
            if (look.hue == 'g') {
                EXPECT_GT(face.g, std::max(face.r, face.b) + 0.1f) << distance << " m";
                continue;
            }
            // Red is held against green, and blue against red. Comparing channels rather than
            // fixed values allows for light and shade: red 0.6 with green 0.1 passes, while a
            // white of 0.8 in both fails.
            const float strongest = look.hue == 'r' ? face.r : face.b;
            const float other = look.hue == 'r' ? face.g : face.r;
            EXPECT_GT(strongest, other + 0.25f) << distance << " m: " << face.r << "," << face.g << "," << face.b;
        }
        // The paint, from above the kerb.
        camera.SetPosition(Lane + Vec3(-1, 12, -14));
        // From 12 m up, 42 degrees down meets the road about 13.3 m ahead, just short of the
        // template 14 m away.
        camera.SetEuler({42, 0, 0});
        Keep(renderer.Capture(), fmt::format("rule-{}-above.png", look.rule));
        // The templates share one spot, so each must be gone, with a frame to remove it, before
        // the next is placed.
        rule.Destroy();
        Step(1, Drawing::Skip);
    }
}

// The crossing's lane arrows, on the street's own junction.
TEST_F(RuleTemplatesLookTest, ACrossingFitsTheJunction) {
    Renderer& renderer = engine->Get<Renderer>();
    Object& crossing = Resources::LoadTemplate("rules/Crossing")->Instantiate(Vec3(0), Quat());
    Step(1, Drawing::Skip);
    Named("Camera").SetPosition({1.95f, 1.25f, -30});
    Named("Camera").SetEuler({2, 0, 0});
    Keep(renderer.Capture(), "rule-Crossing-30m.png");
    // From 14 m up, 35 degrees down meets the road 20 m ahead, at z = -4, on the southern
    // approach.
    Named("Camera").SetPosition({1.75f, 14, -24});
    Named("Camera").SetEuler({35, 0, 0});
    Keep(renderer.Capture(), "rule-Crossing-above.png");
    EXPECT_TRUE(crossing.FindChild("ArrowsSouth")->IsActive());

    // A traffic light on the southern approach, showing red.
    Object& light = Resources::LoadTemplate("rules/TrafficLight")->Instantiate(Vec3(1.75f, 0, -4), Quat());
    Step(1, Drawing::Skip);
    Named("Camera").SetPosition({1.95f, 1.25f, -16});
    // The camera is now 12 m from the light and tilts up 4 degrees to bring the lamps into view.
    Named("Camera").SetEuler({-4, 0, 0});
    const Picture picture = renderer.Capture();
    Keep(picture, "rule-TrafficLight-12m.png");
    // The light has run for a single frame, so it is still in the red with which its cycle begins.
    const Color red = FaceColour(picture, *Named("Camera").Get<Camera>(), light.FindChild("Head/Red")->Position());
    EXPECT_GT(red.r, red.g + 0.3f) << red.r << "," << red.g << "," << red.b;
}

// A called train crosses the road behind lowered arms and flashing lamps.
TEST_F(RuleTemplatesLookTest, ATrainCrossesBehindLoweredArms) {
    Object& crossing = Resources::LoadTemplate("rules/RailwayCrossing")->Instantiate(Vec3(1.75f, 0, 52), Quat());
    Step(1, Drawing::Skip);
    // The test starts the animation itself, so no car has to come up to the crossing.
    crossing.Get<Animator>()->SetEnabled(true);
    StepSeconds(5);
    // The lamps flash, and which one is lit depends on the moment, so either will do.
    EXPECT_TRUE(crossing.FindDescendant("Sign")->FindChild("Left")->IsActive() ||
                crossing.FindDescendant("Sign")->FindChild("Right")->IsActive());
    // The lane's middle is at x = 1.75, so the train's origin may be anywhere from -6.25 to 9.75.
    EXPECT_NEAR(crossing.FindDescendant("Train")->Position().x, 1.75f, 8) << "on the road now";
    Named("Camera").SetPosition({1.95f, 1.25f, 34});
    Named("Camera").SetEuler({2, 0, 0});
    Keep(engine->Get<Renderer>().Capture(), "rule-RailwayCrossing-train.png");
}

// A called drawbridge raises both leaves behind its lowered arm.
TEST_F(RuleTemplatesLookTest, ADrawbridgeOpensBehindItsArm) {
    Object& bridge = Resources::LoadTemplate("rules/Drawbridge")->Instantiate(Vec3(1.75f, 0, 52), Quat());
    Step(1, Drawing::Skip);
    bridge.Get<Animator>()->SetEnabled(true);
    StepSeconds(12);
    // The point lies 6 m along the deck's own z axis and is turned into world space, so a leaf
    // still lying flat at road height would fail.
    EXPECT_GT(bridge.FindChild("NearLeaf/Deck")->PointToWorld({0, 0, 6}).y, 4) << "the near leaf stands up";
    Named("Camera").SetPosition({1.95f, 1.25f, 30});
    Named("Camera").SetEuler({-2, 0, 0});
    Keep(engine->Get<Renderer>().Capture(), "rule-Drawbridge-open.png");
}

// The road works' flagger, waving the car down.
TEST_F(RuleTemplatesLookTest, AFlaggerWavesAtRoadWorks) {
    Object& works = Resources::LoadTemplate("rules/RoadWorks")->Instantiate(Vec3(1.75f, 0, 52), Quat());
    Step(1, Drawing::Skip);
    // The flagger has an animator of its own, apart from the rest of the template.
    works.FindChild("Flagger")->Get<Animator>()->SetEnabled(true);
    StepSeconds(1.3f);
    Named("Camera").SetPosition({1.95f, 1.25f, 48});
    Named("Camera").SetEuler({2, 0, 0});
    Keep(engine->Get<Renderer>().Capture(), "rule-RoadWorks-flagger.png");
}

// Each road popup holds the game or the car, so its only way out is Ok, and it says what happened.
TEST_F(RuleTemplatesLookTest, RoadPopupsCloseOnlyWithOk) {
    // Added to the street rather than replacing it, so the popups are drawn over the scene and its
    // camera.
    Build("- {name: Dialogs, DialogManager: {}}", LoadMode::Additive);
    for (const std::string name : {"PhotoEnforcedPopup", "PhotoEnforcedPopup_Signal", "PayTollPopup",
                                   "WeightStationPopup", "BrakeFailPopup", "YouAreSafePopup"}) {
        SCOPED_TRACE(name);
        bool ok = false, other = false;
        // Both callbacks write to locals of this round, so the popup has to be closed before the
        // round ends.
        const Ref<DialogInstance> dialog = RoadDialog::Show(
            name, name == "PhotoEnforcedPopup" ? "CLOCKED IN AT: 36 MPH" : "", [&] { ok = true; },
            [&] { other = true; });
        // A popup that does not come up ends the whole test, because the lines below use it.
        ASSERT_TRUE(dialog);
        Step(3);
        Keep(engine->Get<Renderer>().Capture(), "popup-" + name + ".png");
        std::vector<std::string> buttons;
        // Hidden buttons may still be part of the popup, so only active ones are listed. The exact
        // comparison then catches an extra way out as well as a missing Ok.
        for (const Ref<Button>& button : dialog->Owner().GetAllInChildren<Button>())
            if (button->Owner().IsActive()) buttons.push_back(button->Owner().Name());
        EXPECT_EQ(buttons, std::vector<std::string>{"OkButton"});
        // The click handler is fetched and called directly, so no pointer position is involved.
        dialog->Owner().FindDescendant("OkButton")->Get<Button>()->OnClick()();
        // Closing is given a few frames before the callbacks are judged: Ok must have run, and the
        // other must not.
        Step(3);
        EXPECT_TRUE(ok);
        EXPECT_FALSE(other);
    }
}

}  // namespace
}  // namespace kerbside
