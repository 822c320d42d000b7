// A lesson's sound: the music moves to the level's group and back, the engine waits silent through the intro, and
// a pedal brings it up.
#include "support/SceneTest.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameManager.h"
#include "game/play/GamePlayManager.h"
#include "game/play/InGameHUD.h"
#include "game/play/UIManager.h"
#include "game/shell/AudioManager.h"

namespace kerbside {
namespace {

// Follows the mixer's levels and the music's output group through a lesson: intro, play, driving
// and the return to the menu. SetUp provides the HUD and Menu scenes and builds the audio manager,
// the hub and a two-page intro, so the lesson is waiting in its intro when a test begins. Levels
// are read back from the mixer in decibels, and the group from the game manager's music source.
class LevelSoundTest : public SceneTest {
protected:
    void SetUp() override {
        Provide("scenes/HUD", "- {name: HUD, UIManager: {}}");
        Provide("scenes/Menu", "- {name: Menu}");
        Build(R"(
- {name: Game, GameManager: {}, AudioSource: {}}
- name: Audio
  AudioManager: {audioMaster: sounds/Mixer, MenuMusicMixer: sounds/Mixer/MenuMusic,
                 InGameMusicMixer: sounds/Mixer/GameMusic}
- {name: Hub, GamePlayManager: {}}
- {name: Intro, InGameHUD: {allPages: [./Page0, ./Page1]}, children: [{name: Page0}, {name: Page1}]}
)");
        Step();
    }
    AudioManager& Audio() { return *AudioManager::instance; }
    // The result is dereferenced unchecked, so the name must be a parameter that the mixer has.
    float Decibels(std::string_view parameter) { return *Audio().Mixer->GetFloat(parameter); }
    std::string MusicGroup() { return GameManager::Instance->BackGroundAudioSource->Output().Name(); }
};

TEST_F(LevelSoundTest, TheEngineIsSilentThroughTheIntroAndAPedalBringsItUp) {
    EXPECT_EQ(MusicGroup(), "GameMusic");
    EXPECT_FLOAT_EQ(Decibels("EngineVolume"), -80) << "the lesson starts with the engine silent";
    EXPECT_FLOAT_EQ(Decibels("SFXVolume"), -60) << "the intro mutes the effects";

    The<InGameHUD>("Intro").NextPage();
    // The stored volume maps linearly to decibels: 0 gives -60, the muted level above, and 1 gives
    // 3.
    EXPECT_FLOAT_EQ(Decibels("SFXVolume"), GameManager::Instance->EffectAudioVolume() * 63 - 60);
    EXPECT_GT(Decibels("EngineVolume"), -80) << "play has begun";

    // The fade's starting values are set before the pedal is pressed, so that the pedal has a fade
    // to begin.
    Audio().AudioDefaultValuesSetForFadeInSFX();
    UIManager::ui->Accelerator(1);
    StepSeconds(1.1f);
    EXPECT_TRUE(Audio().IsFadeInSFX());
    EXPECT_FLOAT_EQ(Decibels("GameMusicVolume"), -40) << "driving brings the music down";
}

TEST_F(LevelSoundTest, LeavingTheLessonHandsTheMusicBackToTheMenuGroup) {
    Scenes::Load("Menu");
    Step();
    // Read through GameManager::Instance, so the game manager and its music source must outlive
    // the lesson's scene.
    EXPECT_EQ(MusicGroup(), "MenuMusic");
}

}  // namespace
}  // namespace kerbside
