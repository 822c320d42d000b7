/*
 * Checks how the audio manager turns stored volumes, mutes, application pauses and fades into
 * decibel levels on the mixer. Each test calls the manager or the engine, lets frames run where a
 * fade needs time, and reads the level back.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Engine.h"
#include "game/gamestructure/GameManager.h"
#include "game/shell/AudioManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class AudioManagerTest : public SceneTest {
protected:
    AudioManagerTest() {
        // Stored before the build, since the manager applies it while starting. Silence is -80,
        // and 0.75 * 80 - 80 gives the -20 expected below.
        VeskGameConstants::MasterVolume.Set(0.75f);
        Build(R"(
- {name: Game, GameManager: {}}
- {name: Audio, AudioManager: {audioMaster: sounds/Mixer}}
)");
        Step();
    }
    AudioManager& Audio() { return *AudioManager::instance; }
    float Decibels(std::string_view parameter) { return *Audio().Mixer->GetFloat(parameter); }
};

TEST_F(AudioManagerTest, AppliesTheStoredMasterAndSilencesAWhilePausedApplication) {
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -20);
    Audio().Mixer->SetFloat("MasterVolume", -50);
    engine->NotifyPause(true);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -80);
    engine->NotifyPause(false);
    EXPECT_FLOAT_EQ(Decibels("MasterVolume"), -20) << "resuming restores the stored level, not the lowered one";
}

TEST_F(AudioManagerTest, MutingEffectsAndMusicAndUnmutingThem) {
    // Half of the 63 decibel span is 31.5, so unmuting has to come back to -28.5, taken from
    // GameManager's value, and not to the full level.
    GameManager::Instance->SetEffectAudioVolume(0.5f);
    Audio().MuteSfx(true);
    EXPECT_FLOAT_EQ(Decibels("SFXVolume"), -60);
    Audio().MuteSfx(false);
    EXPECT_FLOAT_EQ(Decibels("SFXVolume"), 0.5f * 63 - 60);

    VeskGameConstants::MusicVolume.Set(0.4f);
    Audio().MuteMusic(true);
    EXPECT_FLOAT_EQ(GameManager::Instance->BackGroundAudioVolume(), 0);
    Audio().MuteMusic(false);
    EXPECT_FLOAT_EQ(GameManager::Instance->BackGroundAudioVolume(), 0.4f);
}

TEST_F(AudioManagerTest, OutsideALevelPedalsAndLevelValuesLeaveTheMixerAlone) {
    const float engineBefore = Decibels("EngineVolume");
    // No level runs in this scene, so neither call may start a fade; two seconds are long enough
    // for one to show.
    Audio().AudioDefaultValuesSetForFadeInSFX();
    Audio().UserActionHappened();
    StepSeconds(2);
    EXPECT_FLOAT_EQ(Decibels("EngineVolume"), engineBefore);
    EXPECT_FALSE(Audio().IsFadeInSFX());
}

TEST_F(AudioManagerTest, ABalanceChangeTakesASecondAndAReversalGoesOnFromWhereItWas) {
    Audio().FadeInOutCarSoundSFX(true);
    // A little more than the one second of the fade, so the end value has been reached.
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Decibels("GameMusicVolume"), -40);
    EXPECT_FLOAT_EQ(Decibels("EngineVolume"), 0);

    Audio().FadeInOutCarSoundSFX(false);
    StepSeconds(0.5f);
    const float halfway = Decibels("GameMusicVolume");
    EXPECT_GT(halfway, -40);
    EXPECT_LT(halfway, 0);
    Audio().FadeInOutCarSoundSFX(true);
    Step();
    // The tolerance covers the part of the new fade that this one frame has already run.
    EXPECT_NEAR(Decibels("GameMusicVolume"), halfway, 2) << "the new fade starts from the level reached";
    StepSeconds(1.1f);
    EXPECT_FLOAT_EQ(Decibels("GameMusicVolume"), -40);
}

}  // namespace
}  // namespace kerbside
