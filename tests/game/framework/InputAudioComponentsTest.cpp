/*
 * Checks three kinds of components on small scenes: a tap anywhere on the screen, a sound source
 * that follows the background volume, and an animator switch that runs once. What they share is
 * that each can be held back, by a dialog or a blocking object, by being disabled, or by keys in
 * Prefs. The tests therefore look both at the effect and at its absence.
 */
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Pointing.h"
#include "game/framework/animation/AnimationComponents.h"
#include "game/framework/audio/AudioComponents.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/input/InputComponents.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {

// Counts the taps that get past the base class's checks, since RunMethod is what it calls for an
// accepted tap.
struct TapCounter : OnMouseClickOrTap {
    void RunMethod() override { ++taps; }
    int taps = 0;
};

class InputAudioComponentsTest : public PointingTest {
protected:
    // Scenes name components by type, so TapCounter has to be registered before a scene that uses
    // it is built.
    InputAudioComponentsTest() { Types().Add<TapCounter>(); }
};

TEST_F(InputAudioComponentsTest, ATapAnywhereCountsUnlessADialogOrABlockerTakesIt) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Dialogs, DialogManager: {}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Menu, UiRect: {anchoredPosition: [300, 0], sizeDelta: [120, 64]}, Image: {}}
- {name: Screen, TapCounter: {BlockingGameObjects: [/Canvas/Menu]}}
)");
    Step();
    TapCounter& counter = The<TapCounter>("Screen");
    Tap(Vec2(40, 40));
    Tap("Canvas/Menu");
    // The tap on empty screen counted and the one on the blocking Menu did not.
    EXPECT_EQ(counter.taps, 1);
    DialogManager::Instance->Show({.dialogButtons = DialogInstance::DialogButtonsType::Ok});
    Tap(Vec2(40, 40));
    EXPECT_EQ(counter.taps, 1);
}

TEST_F(InputAudioComponentsTest, ASourceFollowsTheMusicVolumeWhileEnabled) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Radio, AudioSource: {}, CopyBackgroundVolume: {Multiplier: 0.5}}
)");
    GameManager& game = *GameManager::Instance;
    AudioSource& radio = The<AudioSource>("Radio");
    game.SetBackGroundAudioVolume(0.8f);
    Step();
    EXPECT_FLOAT_EQ(radio.Volume(), 0.4f);
    The<CopyBackgroundVolume>("Radio").SetEnabled(false);
    game.SetBackGroundAudioVolume(0.6f);
    Step();
    EXPECT_FLOAT_EQ(radio.Volume(), 0.4f);
    The<CopyBackgroundVolume>("Radio").SetEnabled(true);
    // Checked without a step: enabling copies the volume at once, 0.6 * 0.5 = 0.3.
    EXPECT_FLOAT_EQ(radio.Volume(), 0.3f);
}

TEST_F(InputAudioComponentsTest, AnAnimatorSwitchRunsOncePerInstallationAndOnlyAfterItsPredecessor) {
    Provide("anim/Door", "parameters: [{name: Open, kind: Bool}]\nstates: [{name: Shut}]");
    const std::string scene = R"(
- {name: Door, Animator: {controller: anim/Door}}
- {name: Once, SetBoolOnce: {Animator: /Door, Name: Open, Value: true, Key: DoorOpened, EnableAfterKey: Greeted}}
)";
    Build(scene);
    EXPECT_FALSE(The<Animator>("Door").GetBool("Open"));
    // A switch held back by its missing predecessor must not record its own key, or it could not
    // run later.
    EXPECT_FALSE(Prefs::Has("DoorOpened"));
    Prefs::SetInt("Greeted", 1);
    Build(scene);
    EXPECT_TRUE(The<Animator>("Door").GetBool("Open"));
    // The rebuilt Animator starts with Open false again, and the stored DoorOpened keeps the
    // switch from setting it a second time.
    Build(scene);
    EXPECT_FALSE(The<Animator>("Door").GetBool("Open"));
}

}  // namespace
}  // namespace kerbside
