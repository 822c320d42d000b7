/*
 * Checks the life of one level run: starting, pausing, resuming and ending by a time target or by
 * stars. The fixture opens a scene with a game, an audio and a level manager, and records each
 * request for the game over dialog as won or lost. Time passes only through explicit steps, which
 * makes delays and messages exact.
 */
#include "game/gamestructure/levels/LevelManager.h"

#include "engine/core/Time.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameItemMessages.h"
#include "game/shell/AudioManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// Counts messages of one type. It reports each as handled by returning true, after the comma
// operator has raised the count.
template <class Message>
struct Heard : Referable {
    bool Hear(Message&) { return ++count, true; }
    int count = 0;
};

class LevelManagerTest : public SceneTest {
protected:
    // The settings text fills the LevelManager entry, so the default "{}" means a manager with its
    // own defaults. The dialog hook is set after the build and captures this fixture, which is why
    // the destructor clears it.
    LevelManager& Open(std::string_view settings = "{}") {
        Build(fmt::format(R"(
- {{name: Game, GameManager: {{LevelSetupMode: Automatic, LevelUnlockMode: Completion}}}}
- {{name: Audio, AudioManager: {{Mixer: sounds/Mixer}}}}
- {{name: Level, LevelManager: {}}}
)",
                          settings));
        LevelDialogs::ShowGameOver = [this](bool won) { shownGameOvers.push_back(won); };
        return *LevelManager::Instance;
    }
    ~LevelManagerTest() override { LevelDialogs::ShowGameOver = nullptr; }

    std::vector<bool> shownGameOvers;
};

TEST_F(LevelManagerTest, APauseMutesEffectsOnEveryCallAndResumesToTheScaleBeforeIt) {
    LevelManager& level = Open("{AutoStart: true}");
    Heard<LevelPausedMessage> pauses;
    GameManager::SafeAddListener<LevelPausedMessage>({pauses, &Heard<LevelPausedMessage>::Hear});
    const auto& mixer = AudioManager::instance->Mixer;
    Step();
    Time::SetScale(0.5f);
    level.PauseLevel(false, 0);
    // Raising the volume by hand shows whether the second pause mutes again. That call must send
    // no second message and must not save the current scale of 0 as the one to return to.
    mixer->SetFloat("SFXVolume", 0);
    level.PauseLevel(false, 0);
    Step();
    EXPECT_EQ(pauses.count, 1);
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), -60);
    EXPECT_FALSE(level.IsLevelRunning());
    EXPECT_EQ(Time::Scale(), 0);

    level.GameOver(true, 0);  // ignored while paused
    level.ResumeLevel();
    EXPECT_EQ(Time::Scale(), 0.5f);
    EXPECT_TRUE(level.IsLevelRunning());
    EXPECT_EQ(mixer->GetFloat("SFXVolume"), -60);  // the pause window unmutes
}

TEST_F(LevelManagerTest, AZeroTimeTargetLosesInTheFirstFrameAndTheDialogFollowsItsDelay) {
    LevelManager& level = Open("{GameOverWhenTargetTimeReached: true, ShowGameOverDialogDelay: 1}");
    level.StartLevel();
    Step();
    EXPECT_TRUE(level.IsLevelFinished);
    EXPECT_EQ(GameManager::Instance->TimesLevelsPlayed, 1);
    EXPECT_TRUE(shownGameOvers.empty());
    level.GameOver(true, 0);  // already finished: nothing more
    // Just past the one second delay. The single false proves that the late win was dropped and
    // not queued.
    StepSeconds(1.1f);
    EXPECT_THAT(shownGameOvers, testing::ElementsAre(false));
    EXPECT_EQ(GameManager::Instance->TimesLevelsPlayed, 1);
}

TEST_F(LevelManagerTest, AllStarsWinOnlyWhenTheyWereWonDuringTheRun) {
    LevelManager& level = Open("{GameWonWhenAllStarsGot: true}");
    Level& current = *LevelManager::Level();
    // The stars are complete before the start, so this run has nothing to win and must go on.
    current.SetStarsWon(0b111);
    level.StartLevel();
    Step(2);
    EXPECT_FALSE(level.IsLevelFinished);

    // Now the run starts with two stars, and the third is won after StartLevel, which ends it as a
    // win without a delay.
    current.SetStarsWon(0b011);
    level.StartLevel();
    current.StarWon(3, true);
    Step(2);
    EXPECT_TRUE(level.IsLevelFinished);
    EXPECT_THAT(shownGameOvers, testing::ElementsAre(true));
}

}  // namespace
}  // namespace kerbside
