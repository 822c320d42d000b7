// The HUD's free-look drag and the camera buttons that hand the view back to the chase camera.
#include "support/SceneTest.h"

#include "engine/input/Input.h"
#include "game/play/UIManager.h"
#include "game/vehicle/CarCameras.h"
#include "kits/cameras/FreeLookCamera.h"

namespace kerbside {
namespace {

class HudCameraTest : public SceneTest {
protected:
    void SetUp() override {
        UIManager::SetTutorialDone(true);
        Build(R"(
- {name: Look, FreeLookCamera: {}}
- {name: Rig, tag: MainCamera, Camera: {}, CameraBrain: {}, CarCameras: {freeLook: /Look}}
- name: HUD
  Canvas: {referenceResolution: [1280, 720]}
  UIManager: {freeLookTouch: ./Area}
  children:
    - {name: Area, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}}
)");
        Step();
    }
    FreeLookCamera& Look() { return The<FreeLookCamera>("Look"); }
    UIManager& Hud() { return *UIManager::ui; }
    void Finger(int finger, PointerEvent::Kind kind) {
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
        Look().RecenterToTargetHeading() = {};
        (Hud().*button)();
        const Recentering& recentre = Look().RecenterToTargetHeading();
        EXPECT_TRUE(recentre.enabled);
        EXPECT_FLOAT_EQ(recentre.seconds, 0.1f);
        EXPECT_FLOAT_EQ(recentre.waitSeconds, 0);
        EXPECT_TRUE(Look().IsEnabled()) << "the rig swings back before it goes";
        StepSeconds(0.2f);
        EXPECT_FALSE(Look().IsEnabled());
    }
}

TEST_F(HudCameraTest, BeforeTheTutorialIsPassedAFingerLeavesTheViewAlone) {
    UIManager::SetTutorialDone(false);
    Finger(1, PointerEvent::Kind::Down);
    EXPECT_FALSE(Look().IsEnabled());
}

}  // namespace
}  // namespace kerbside
