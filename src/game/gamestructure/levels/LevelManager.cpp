/*
 * Drives the selected level through start, pause, resume and end with a few flags, and queues a
 * message on the game manager's bus at each step. Setup clears the flags through Reset, StartLevel
 * sets the level going, and each frame of a running level adds to its clock and then tests for
 * loss and win. Both tests end in GameOver, which finishes the level at once and leaves the dialog
 * to a delayed task. StartLevel does not clear the finished flag, so a finished level needs Reset
 * before it can run again.
 */
#include "game/gamestructure/levels/LevelManager.h"

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameItemMessages.h"
#include "game/shell/AudioManager.h"
#include "game/shell/LoadingVisualiser.h"

namespace kerbside {
namespace {

/// Near zero, the store's float comparison: a few of the smallest steps.
bool ApproximatelyZero(float value) { return std::abs(value) < 8 * std::numeric_limits<float>::denorm_min(); }

}  // namespace

void LevelManager::Describe(Type<LevelManager>& type) {
    type.Field("AutoStart", &LevelManager::AutoStart)
        .Field("ShowGameOverDialogDelay", &LevelManager::ShowGameOverDialogDelay)
        .Field("GameOverWhenLivesIsZero", &LevelManager::GameOverWhenLivesIsZero)
        .Field("GameOverWhenHealthIsZero", &LevelManager::GameOverWhenHealthIsZero)
        .Field("GameOverWhenTargetTimeReached", &LevelManager::GameOverWhenTargetTimeReached)
        .Field("GameWonWhenAllStarsGot", &LevelManager::GameWonWhenAllStarsGot)
        .Field("GameWonWhenTargetScoreReached", &LevelManager::GameWonWhenTargetScoreReached)
        .Field("GameWonWhenTargetCoinsReached", &LevelManager::GameWonWhenTargetCoinsReached)
        .Method("StartLevel", &LevelManager::StartLevel)
        .Method("ResumeLevel", &LevelManager::ResumeLevel);
}

// Null without a game manager or a level list, so callers must test the result. Inside the class
// this method's name hides the type, which is why the bodies write ::kerbside::Level.
Level* LevelManager::Level() {
    if (!GameManager::IsActive() || !GameManager::Instance->SharedLevels()) return nullptr;
    return GameManager::Instance->Levels().Selected();
}

void LevelManager::GameSetup() {
    Singleton::GameSetup();
    Reset();
}

void LevelManager::OnStart() {
    if (AutoStart) StartLevel();
}

void LevelManager::Reset() {
    IsLevelStarted = IsLevelFinished = false;
    if (::kerbside::Level* level = Level()) {
        level->SetCoins(0);
        level->SetScore(0);
        StartStarsWon = level->StarsWon();
    }
}

void LevelManager::StartLevel() {
    StartTime = Time::LocalDate();
    ::kerbside::Level* level = Level();
    // The baseline that CheckWin compares with, read again here because stars may have been won
    // since Reset.
    if (level) StartStarsWon = level->StarsWon();
    IsLevelStarted = true;
    SecondsRunning = 0;
    GameManager::SafeQueueMessage(std::make_shared<LevelStartedMessage>(level));
}

// Does not test whether the level is running, so a second call would count another play and queue
// another message; GameOver makes that test.
void LevelManager::EndLevel(bool won) {
    IsLevelFinished = true;
    if (GameManager::IsActive()) {
        ++GameManager::Instance->TimesLevelsPlayed;
        ++GameManager::Instance->TimesPlayedForRatingPrompt;
    }
    GameManager::SafeQueueMessage(std::make_shared<LevelEndedMessage>(Level(), won));
}

void LevelManager::PauseLevel(bool showPauseDialog, float timeScale) {
    if (LoadingVisualiser::instance) return;
    if (AudioManager::instance) AudioManager::instance->MuteSfx(true);
    // A second pause must not save the scale again: after a pause from 1 to 0 it would store 0,
    // and ResumeLevel would leave the game frozen.
    if (isLevelPaused) return;
    isLevelPaused = true;
    prePauseTimeScale = Time::Scale();
    Time::SetScale(timeScale);
    GameManager::SafeQueueMessage(std::make_shared<LevelPausedMessage>(Level()));
    if (!showPauseDialog) return;
    if (LevelDialogs::ShowPauseWindow) {
        LevelDialogs::ShowPauseWindow();
    } else {
        Log::Warning("LevelManager: no pause window to show");
    }
}

void LevelManager::ResumeLevel() {
    if (!isLevelPaused) return;
    isLevelPaused = false;
    Time::SetScale(prePauseTimeScale);
    GameManager::SafeQueueMessage(std::make_shared<LevelResumedMessage>(Level()));
}

void LevelManager::GameOver(bool isWon, float showDialogDelay) {
    // An unstarted, paused or finished level is left alone, so of several calls only the first
    // ends it and starts the dialog task.
    if (!Instance || !Instance->IsLevelRunning()) return;
    EndLevel(isWon);
    Start(ShowGameOverLater(isWon, showDialogDelay));
}

Task LevelManager::ShowGameOverLater(bool isWon, float delay) {
    co_await Seconds(delay);
    if (LevelDialogs::ShowGameOver) {
        LevelDialogs::ShowGameOver(isWon);
    } else {
        Log::Warning("LevelManager: no game-over dialog to show");
    }
}

void LevelManager::OnFrame() {
    if (!IsLevelRunning()) return;
    SecondsRunning += Time::Delta();
    // Loss is tested first and wins a tie: if the last life goes in the frame that reaches the
    // score target, GameOver(false) finishes the level and the later GameOver(true) does nothing.
    CheckLoss();
    CheckWin();
}

void LevelManager::CheckLoss() {
    const Player* player = GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr;
    const ::kerbside::Level* level = Level();
    if (GameOverWhenLivesIsZero && player && player->Lives() == 0) {
        GameOver(false, ShowGameOverDialogDelay);
    } else if (GameOverWhenHealthIsZero && player && (ApproximatelyZero(player->Health()) || player->Health() < 0)) {
        GameOver(false, ShowGameOverDialogDelay);
    } else if (GameOverWhenTargetTimeReached && level && SecondsRunning >= level->TimeTarget) {
        GameOver(false, ShowGameOverDialogDelay);
    }
}

void LevelManager::CheckWin() {
    const ::kerbside::Level* level = Level();
    if (!level) return;
    // The stars must also differ from those held at the start, so replaying a level that began
    // with 3 of 3 does not win on its first frame.
    const bool allStars = level->StarsWonCount() == level->StarTotalCount && level->StarsWon() != StartStarsWon;
    if (GameWonWhenAllStarsGot && allStars) {
        GameOver(true, ShowGameOverDialogDelay);
    } else if (GameWonWhenTargetScoreReached && level->Score() >= level->ScoreTarget) {
        GameOver(true, ShowGameOverDialogDelay);
    } else if (GameWonWhenTargetCoinsReached && level->Coins() >= level->CoinTarget) {
        GameOver(true, ShowGameOverDialogDelay);
    }
}

}  // namespace kerbside
