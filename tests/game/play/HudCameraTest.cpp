// The HUD's free-look drag, the camera buttons that hand the view back to the chase camera, and the headlight button
// that tells the camera rig about the lights.
#include "support/SceneTest.h"

#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "game/play/UIManager.h"
#include "game/vehicle/CarCameras.h"
#include "kits/cameras/FreeLookCamera.h"

namespace kerbside {
namespace {

// Drives the HUD's camera controls on a small scene and checks what they leave on the free-look
// rig and on the chase camera's component. SetUp builds the rig, the camera and the HUD together
// and steps once, so that references such as the HUD's cameras are filled in before a test acts.
// Touches go in through Finger as injected pointer events, while the buttons are called directly
// on UIManager.
class HudCameraTest : public SceneTest {
protected:
    void SetUp() override {
        // A drag only turns the view once the tutorial is passed, so the flag is set before the
        // scene is built. The test that clears it relies on this being a switch that is read again
        // at the touch.
        UIManager::SetTutorialDone(true);
        // Both headlight fields name the same Lights object, so reading one Image is enough to see
        // either button change.
        Build(R"(
- {name: Look, FreeLookCamera: {}}
- {name: Rig, tag: MainCamera, Camera: {}, CameraBrain: {}, CarCameras: {freeLook: /Look}}
- name: HUD
  Canvas: {referenceResolution: [1280, 720]}
  UIManager: {freeLookTouch: ./Area, LeftHeadlightButton: ./Lights, RightHeadlightButton: ./Lights,
              headlightOnColor: "#FF8000", headlightOffColor: "#808080"}
  children:
    - {name: Area, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
    - {name: Lights, UiRect: {sizeDelta: [72, 72]}, Image: {}}
)");
        Step();
    }
    FreeLookCamera& Look() { return The<FreeLookCamera>("Look"); }
    UIManager& Hud() { return *UIManager::ui; }
    void Finger(int finger, PointerEvent::Kind kind) {
        // Finger 1 lands at x 200 and finger 2 at x 400, so the two touches do not share a point.
        Input::Inject(PointerEvent{kind, finger, Vec2(200.f * finger, 300)});
        Step(2);  // injected input arrives a frame later
    }
};

TEST_F(HudCameraTest, OneFingerInTheAreaTurnsTheRigAndASecondFingerEndsTheDrag) {
    EXPECT_EQ(Hud().cameras, Ref<CarCameras>(&The<CarCameras>("Rig"))) << "taken from the chase camera at start";
    EXPECT_FALSE(Look().IsEnabled());

    Finger(1, PointerEvent::Kind::Down);
    EXPECT_TRUE(Hud().freelook);
    EXPECT_TRUE(Look().IsEnabled());
    // Recentring must be off during the drag, or the rig would swing back against the finger.
    EXPECT_FALSE(Look().RecenterToTargetHeading().enabled);
    EXPECT_FLOAT_EQ(Look().XAxis().maxSpeed, 120);
    EXPECT_FLOAT_EQ(Look().YAxis().maxSpeed, 3);

    Finger(2, PointerEvent::Kind::Down);
    EXPECT_FALSE(Hud().freelook) << "a second finger is a pinch, not a look";
    EXPECT_FALSE(Hud().systemBool);
}

TEST_F(HudCameraTest, EveryCameraButtonRecentresTheRigAndThenTurnsItOff) {
    for (void (UIManager::*button)() : {&UIManager::BackCam, &UIManager::NormalCam, &UIManager::FreeLookButton}) {
        Look().SetEnabled(true);
        // Resets the recentring to its defaults, so the values checked below come from this button
        // and not from the one before it.
        Look().RecenterToTargetHeading() = {};
        (Hud().*button)();
        const Recentering& recentre = Look().RecenterToTargetHeading();
        EXPECT_TRUE(recentre.enabled);
        EXPECT_FLOAT_EQ(recentre.seconds, 0.1f);
        EXPECT_FLOAT_EQ(recentre.waitSeconds, 0);
        EXPECT_TRUE(Look().IsEnabled()) << "the rig swings back before it goes";
        // 0.2 s outlasts the 0.1 s recentring, so the rig has had time to swing back and be turned
        // off.
        StepSeconds(0.2f);
        EXPECT_FALSE(Look().IsEnabled());
    }
}

TEST_F(HudCameraTest, BeforeTheTutorialIsPassedAFingerLeavesTheViewAlone) {
    UIManager::SetTutorialDone(false);
    Finger(1, PointerEvent::Kind::Down);
    EXPECT_FALSE(Look().IsEnabled());
}

TEST_F(HudCameraTest, TheHeadlightButtonTellsTheRigAndABlinkEndsWhite) {
    CarCameras& rig = The<CarCameras>("Rig");
    Image& button = The<Image>("Lights");
    // States 1 and 0 both count as lights on for the rig; only state 2 turns them off.
    for (const auto& [state, on] : {std::pair{1, true}, std::pair{2, false}, std::pair{0, true}}) {
        Hud().UpdateHeadlightButton(state);
        EXPECT_EQ(rig.headlightsOn, on) << "state " << state;
    }
    Hud().BlinkHeadlightsButton();
    bool lit = false, white = false;
    // The colour is sampled every frame and both flags latch, so the test needs no knowledge of
    // when in the blink each colour falls.
    for (int frame = 0; frame < 90; ++frame) {
        Step();
        lit = lit || button.GetColor() != Colors::White;
        white = white || button.GetColor() == Colors::White;
    }
    EXPECT_TRUE(lit && white) << "the button flashes";
    StepSeconds(1.5f);
    EXPECT_EQ(button.GetColor(), Colors::White) << "after 4 s the blink stops on white";
}

}  // namespace
}  // namespace kerbside
