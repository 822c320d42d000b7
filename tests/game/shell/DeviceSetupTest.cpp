/*
 * Checks the choices made from the display and the quality setting: the screen shape, whether the
 * device counts as a phone, the drawing resolution and the memory tier. The first three are worked
 * out from the arguments given, while the tier follows an overridden installation setting.
 */
#include "game/shell/DeviceSetup.h"

#include "engine/platform/Installation.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

TEST(DeviceSetupTest, TheLastMatchingShapeWins) {
    struct Case {
        float aspect;
        ScreenAspect expected;
    };
    for (const Case& each : {Case{1.5f, ScreenAspect::ASPECT_3_2}, Case{16.f / 9, ScreenAspect::ASPECT_427_240},
                             Case{4.f / 3, ScreenAspect::ASPECT_2048_1536}, Case{1.6f, ScreenAspect::ASPECT_16_10},
                             Case{2.165f, ScreenAspect::ASPECT_2436_1125}, Case{2.f, ScreenAspect::ASPECT_2160_1080},
                             Case{3.f, ScreenAspect::ASPECT_5_3}}) {
        // The second argument is the answer when no shape matches, as for 3.0 here. A near match
        // is enough: 16 / 9 is 1.778 and 427 / 240 is 1.779.
        EXPECT_EQ(DeviceSize::Detect(each.aspect, ScreenAspect::ASPECT_5_3), each.expected) << each.aspect;
    }
}

TEST(DeviceSetupTest, APhoneIsAtMostSixAndAHalfInchesAcross) {
    // The diagonal is about 2203 pixels, so 400 to the inch gives 5.5 inches and 200 gives 11.
    EXPECT_TRUE(DeviceSize::IsPhoneSized({1920, 1080}, 400));
    EXPECT_FALSE(DeviceSize::IsPhoneSized({1920, 1080}, 200));
    EXPECT_FALSE(DeviceSize::IsPhoneSized({1920, 1080}, 0)) << "a display that does not say is no phone";
}

TEST(DeviceSetupTest, TheDrawingResolutionIsCappedAndNeverEmpty) {
    EXPECT_EQ(ScreenResManager::ResolutionFor({1280, 720}, 0.6f, 960), Vec2(768, 432));
    // The cap of 960 limits the width, and the height shrinks with it: 1440 * 960 / 2560 = 540.
    EXPECT_EQ(ScreenResManager::ResolutionFor({2560, 1440}, 1, 960), Vec2(960, 540));
    EXPECT_EQ(ScreenResManager::ResolutionFor({0, 0}, 0.75f, 960), std::nullopt);
}

class QualityTierTest : public SceneTest {};

TEST_F(QualityTierTest, TheMemoryTierFollowsTheQualitySetting) {
    struct Case {
        std::string setting;
        int tier;
        bool lowRes;
    };
    for (const Case& each : {Case{"low", 0, true}, Case{"mid", 1, false}, Case{"high", 2, false}}) {
        Installation::Override("quality", each.setting);
        EXPECT_EQ(VeskGameConstants::QLevel(), each.tier) << each.setting;
        EXPECT_EQ(VeskGameConstants::UseLowRes(), each.lowRes) << each.setting;
    }
}

}  // namespace
}  // namespace kerbside
