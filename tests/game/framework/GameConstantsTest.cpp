/*
 * Checks constants that are backed by stored preferences, and the rule that one GameConstants
 * object lasts across scenes. Values are read by calling the constant and written through Set, or
 * directly under the preference's name.
 */
#include "game/framework/legacy/GameConstants.h"

#include "engine/platform/Prefs.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class GameConstantsTest : public SceneTest {};

TEST_F(GameConstantsTest, TheCameraStateSurvivesARestart) {
    GameConstants::camCounter.Set(2);
    // After the restart the value can come only from storage.
    Restart();
    EXPECT_EQ(GameConstants::camCounter(), 2);
    EXPECT_EQ(GameConstants::RewardedStars(), 5);
    EXPECT_EQ(GameConstants::feedbackstring(), "LIKE THE GAME?\nTELL US MORE!");
}

TEST_F(GameConstantsTest, OnlyAStoredOneIsTrue) {
    // Read before the test stores a number, so this is the default. Afterwards 1 alone counts as
    // true, and 2 reads as false.
    EXPECT_TRUE(GameConstants::dynamic_rateus());
    const struct {
        int stored;
        bool read;
    } cases[] = {{0, false}, {1, true}, {2, false}};
    for (const auto& c : cases) {
        Prefs::SetInt("dynamic_rateus", c.stored);
        EXPECT_EQ(GameConstants::dynamic_rateus(), c.read) << c.stored;
    }
}

TEST_F(GameConstantsTest, TheFirstInstanceStaysAndALaterOneRemovesItself) {
    // Given another mode, so that a later object taking over would show in currentMode.
    Provide("scenes/Later", "- {name: Again, GameConstants: {currentMode: Snow}}");
    Build("- {name: Constants, GameConstants: {currentMode: City_test}}");
    Scenes::Load("Later");
    // The first object has to survive the scene change, while the newcomer's whole object is
    // removed within these frames.
    Step(2);
    EXPECT_EQ(GameConstants::constants->currentMode, GameConstants::Modes::City_test);
    EXPECT_EQ(GameConstants::constants->Owner().Name(), "Constants");
    EXPECT_FALSE(Object::Find("Again"));
    EXPECT_EQ(engine->TargetFrameRate(), 30);
}

}  // namespace
}  // namespace kerbside
