/*
 * Checks which virtual cameras are enabled as the garage changes cars and views. The switcher
 * turns on the classic view for a car, and the camera system then turns the part views and the
 * free look on and off, both working on the same set of cameras. Part views replace one another
 * but leave the classic view on beneath them, while the free look turns it off.
 */
#include "game/garage/GarageCameras.h"

#include "engine/scene/Object.h"
#include "kits/cameras/VirtualCamera.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class GarageCamerasTest : public SceneTest {
protected:
    void SetUp() override {
        SceneTest::SetUp();
        Build(R"(
- {name: Focus}
- {name: Classic, VirtualCamera: {enabled: false}}
- {name: Default, VirtualCamera: {lookAt: /Focus, enabled: false}}
- {name: FreeLook, VirtualCamera: {enabled: false}}
- {name: Wheel, VirtualCamera: {enabled: false}}
- {name: Spoiler, VirtualCamera: {enabled: false}}
- {name: Decal, VirtualCamera: {enabled: false}}
- name: Rig
  CarCameraSystem: {FreeLookCam: /FreeLook, DefaultCam: /Default, WheelCam: /Wheel, SpoilerCam: /Spoiler, DecalCam: /Decal}
  GarageCameraSwitcher: {ClassicCamera: /Classic, focus: /Focus}
)");
    }
    bool Live(std::string_view name) { return Object::Find(name)->Get<VirtualCamera>()->IsEnabled(); }
    CarCameraSystem& Cameras() { return *CarCameraSystem::instance; }
};

TEST_F(GarageCamerasTest, EveryCarStartsOnTheClassicViewWhichThePartViewsOutrankButTheFreeLookTurnsOff) {
    for (const int options : {0, 1, 2, 31}) {
        // Puts the free look on and the classic view off before each car; otherwise later rounds
        // would pass on what the first one left behind.
        Cameras().EnableFreeLookCamera();
        _DynamicCarProperties car;
        car._CustomiseOption = options;
        GarageCameraSwitcher::instance->SwitchCameras(car);
        EXPECT_TRUE(Live("Classic")) << "options " << options;
        EXPECT_FALSE(Live("FreeLook")) << "options " << options;
    }
    // The classic camera is built without a target, so this one was given to it during the switch.
    EXPECT_EQ(Object::Find("Classic")->Get<VirtualCamera>()->LookAt(), Object::Find("Focus")) << "the default's target";
    Cameras().EnableWheelCam();
    EXPECT_TRUE(Live("Wheel"));
    EXPECT_TRUE(Live("Classic")) << "left on under the part view";
    Cameras().EnableDecalCam();
    EXPECT_FALSE(Live("Wheel"));
    EXPECT_TRUE(Live("Decal"));
    Cameras().EnableFreeLookCamera();
    EXPECT_FALSE(Live("Classic"));
    EXPECT_FALSE(Live("Decal"));
    EXPECT_TRUE(Live("FreeLook"));
}

}  // namespace
}  // namespace kerbside
