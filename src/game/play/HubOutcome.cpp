// The level hub's endings: the won level, the lost level with its revive offer, and the race result.
#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Scenes.h"
#include "game/gamestructure/GameHelper.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/play/GamePlayManager.h"

#include "game/framework/legacy/GameConstants.h"
#include "game/play/RevivePopUp.h"
#include "game/play/UIManager.h"
#include "game/races/RaceOpponent.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/DateMaster.h"
#include "game/state/EnumHelper.h"
#include "game/state/PrefArrayCodec.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

namespace {

// Settles a level once it is over: it marks the win or loss, reports it to analytics, stores stars
// and coins, and loads the next scene. WinTheGame and LoseTheGame record the outcome in
// currentGameState, while ProcessWin and ProcessLoss carry out its consequences. A first loss
// leads to the revive offer, which ReviveFrame closes when the countdown ends; a loss with revived
// set goes straight to GameOver. A race is decided on points in isPlayerWinner. The steps share
// state through VeskGameConstants, so the star count must be set before coins are paid, and the
// loss flags before the end event is logged.
std::string Mode() { return EnumName(VeskGameConstants::gameMode()); }

std::string OnOff(bool on) { return on ? "on" : "off"; }

/// The loss cause as the analytics name it, or empty for a win.
std::string EndReason() {
    // The pedestrian flag is tested first because ProcessLoss sets gameOverByDamage for every loss
    // it handles, so both can be set at once.
    if (VeskGameConstants::gameOverByPedestrian) return "lose_by_pedestrian";
    if (VeskGameConstants::gameOverByDamage) return "lose_by_health";
    return {};
}

Level* RunningLevel() {
    if (!GameManager::Instance) return nullptr;
    return GameManager::Instance->Levels().Selected();
}

void StarsCounterUp(int stars) {
    if (!GameManager::Instance) return;
    if (Player* player = GameManager::Instance->GetPlayer()) player->GetCounter("Stars").Increase(stars);
}

}  // namespace

// Marks the win and nothing more; the stars, coins and scene change belong to ProcessWin.
void GamePlayManager::WinTheGame() {
    Log::Info("canWin");
    currentGameState = AllGameStates::GAMEWIN;
    levelEnd = true;
}

void GamePlayManager::LoseTheGame() {
    VeskGameConstants::Level_win_lose = false;
    // A brake-failure loss loads GameOver at once and leaves currentGameState alone, so it does
    // not pass through GAMELOSE.
    if (VeskGameConstants::gameOverByBrakefailRunway) {
        Log::Info("Lose From here------");
        Scenes::Load("GameOver");
        return;
    }
    currentGameState = AllGameStates::GAMELOSE;
}

void GamePlayManager::TimeUp() {
    GameData::reasonToLose = "Time Up";
    Scenes::Load("GameOver");
    levelEnd = true;
}

void GamePlayManager::LogLevelEnd() {
    const std::string event = "get_end_level_controls";
    VeskFirebaseHelper::LogFireBaseEvent(event, "chapter_name", VeskGameConstants::ChapterPlayed(), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "current_level_played", std::to_string(CurrentLevelNumber()), false);
    const bool buttons = VeskGameConstants::CurrentControlType() == static_cast<int>(ControlType::TOUCHBUTTONS);
    VeskFirebaseHelper::LogFireBaseEvent(event, "controls", buttons ? "touchbuttons" : "steering", false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "manual", OnOff(VeskGameConstants::IsManualTransmission()), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "abs", OnOff(VeskGameConstants::ABSOn()), false);
    // Without a GameManager the music is reported as off.
    const bool music = GameManager::Instance && GameManager::Instance->BackGroundAudioVolume() > 0;
    VeskFirebaseHelper::LogFireBaseEvent(event, "music", OnOff(music), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "sound", OnOff(VeskGameConstants::MasterVolume() > -80), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "flip", OnOff(VeskGameConstants::CurrentDrivingType() == 0), false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "auto_parking", OnOff(VeskGameConstants::AutoParkingOn()), false);
    // An empty reason is sent as "win", so a loss must have its flag set before this runs, and a
    // revive must clear the flags again.
    const std::string reason = EndReason();
    VeskFirebaseHelper::LogFireBaseEvent(event, "end_reason", reason.empty() ? "win" : reason, false);
    VeskFirebaseHelper::LogFireBaseEvent(event, "sfx", "on", true);
}

void GamePlayManager::ProcessWin() {
    LogLevelEnd();
    gameOver = true;
    VeskGameConstants::Level_win_lose = true;
    // currentDamage holds the health left, not the harm done. The upper bound is kept at 0 or more
    // because std::clamp needs its low limit not to exceed its high one.
    const int h = std::clamp(currentDamage, 0, std::max(maxDamage, 0));
    if (DateMaster::instance) {
        // The cast drops any fraction, so 1.9 would count as day 1. Days other than 1 to 3 raise
        // no counter.
        const int day = static_cast<int>(DateMaster::instance->returnDays());
        if (day == 1) VeskGameConstants::RateUs_3_StarCountDay_1.Set(VeskGameConstants::RateUs_3_StarCountDay_1() + 1);
        if (day == 2) VeskGameConstants::RateUs_3_StarCountDay_2.Set(VeskGameConstants::RateUs_3_StarCountDay_2() + 1);
        if (day == 3) VeskGameConstants::RateUs_3_StarCountDay_3.Set(VeskGameConstants::RateUs_3_StarCountDay_3() + 1);
    }
    // One star for each point of health left, up to three: health 2 gives 2 stars, health 5 gives
    // 3.
    VeskGameConstants::currentStarCount = std::min(h, 3);
    const std::string bestKey = "Level_" + std::to_string(CurrentLevelNumber()) + "_stars";
    // A replay that does no better leaves the stored best as it is: after a best of 2, a run with
    // 1 star writes nothing.
    if (Prefs::GetInt(bestKey) < VeskGameConstants::currentStarCount) {
        Prefs::SetInt(bestKey, VeskGameConstants::currentStarCount);
        VeskGameConstants::totalStarCount.Set(VeskGameConstants::totalStarCount() +
                                              VeskGameConstants::currentStarCount);
    }
    // Needs currentStarCount from above, since the star count picks the reward table.
    AddWinCoins();
    if (UIManager::ui) {
        UIManager::ui->HideNotificationPanel();
        UIManager::ui->HideOnScreenUI();
    }
    currentGameState = AllGameStates::OTHER;
    GameHelper::ProcessCurrentLevelComplete();
    Prefs::Save();
    // Kept after the coins, because it can change gameMode, and the names of the reward tables are
    // built from that mode.
    UnlockFreeDriveByLevel();
    Scenes::Load("InterimScreen");
}

void GamePlayManager::AddWinCoins() {
    const int n = CurrentLevelNumber();
    const int s = VeskGameConstants::currentStarCount;
    // Level numbers start at 1 and the tables at 0, so level 3 reads values[2]. A level outside
    // the table yields zero instead of reading past the end.
    const auto entry = [n](const auto& values) {
        using Value = std::decay_t<decltype(values[0])>;
        return n >= 1 && static_cast<size_t>(n) <= values.size() ? values[n - 1] : Value{};
    };
    const std::vector<float> bonus = PrefArrayCodec::GetFloatArray(Mode() + "_level_bonus");
    const std::vector<int> stars = PrefArrayCodec::GetIntArray(Mode() + (s == 1   ? "_star_1"
                                                                         : s == 2 ? "_star_2"
                                                                                  : "_star_3"));
    // The gap is only logged; the payout goes on with zero for whichever table is too short.
    if (n < 1 || static_cast<size_t>(n) > bonus.size() || static_cast<size_t>(n) > stars.size())
        Log::Info(
            "Caught an exception when trying to update bonusCoinsEarned OR rewardedCoinsEarned in "
            "GameManager.Update --> level {} is past the level data",
            n);
    VeskGameConstants::bonusCoinsEarned = entry(bonus);
    VeskGameConstants::carbonus = car._CarBonus;
    if (Level* level = RunningLevel()) {
        const int won = s == 1 || s == 2 ? s : 3;
        // A star is recorded together with those below it, so a win with 2 marks stars 1 and 2. If
        // the highest one is already won, the loop is skipped.
        if (!level->IsStarWon(won))
            for (int star = 1; star <= won; ++star) level->StarWon(star, true);
        StarsCounterUp(won);
    } else {
        StarsCounterUp(s == 1 || s == 2 ? s : 3);
    }
    VeskGameConstants::rewardedCoinsEarned = entry(stars);
    // Read only after bonusCoinsEarned, carbonus and rewardedCoinsEarned hold this level's
    // figures; read earlier, it could still reflect the previous level.
    const int coins = VeskGameConstants::totallevelCoinsEarned();
    ScoreManager::UpdateCoinBalance(coins);
    VeskGameConstants::CoinsEarned.Set(VeskGameConstants::CoinsEarned() + coins);
    if (Level* level = RunningLevel()) level->UpdatePlayerPrefs();
    Prefs::Save();
}

void GamePlayManager::UnlockFreeDriveByLevel() {
    if (VeskGameConstants::gameMode() == GameMode::Academy) {
        static constexpr int Milestones[] = {1, 25, 50, 75, 100};
        // The achievement name carries the level number, so level 25 reports "level_25"; levels
        // between the milestones report none.
        if (std::ranges::find(Milestones, CurrentLevelNumber()) != std::end(Milestones))
            GooglePlus::Achievement("level_" + std::to_string(CurrentLevelNumber()));
    }
    // The test is for reaching the unlock level, not for hitting it exactly, so later wins pass
    // here too and the steps below must bear repeating.
    if (CurrentLevelNumber() < VeskGameConstants::OpenWorldUnlockLevelCount()) return;
    VeskGameConstants::gameMode.Set(GameMode::Open_World);
    Prefs::SetInt(fmt::format("{}Open_World", VeskGameConstants::KEY_ISCHAPTERUNLOCKED), 1);
    Prefs::Save();
    // The presence of this key, not its value, keeps the unlock event from being logged again,
    // which is why storing 0 is enough.
    if (!Prefs::Has("FreedriveBYLevel")) {
        const std::string event = "unlock_item";
        VeskFirebaseHelper::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "item_name", "freedrive", false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "item_type", "chapter", false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "type", "levels", false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "count", VeskGameConstants::OpenWorldUnlockLevelCount(), false);
        VeskFirebaseHelper::LogFireBaseEvent(event, "source", "level", true);
        Prefs::SetInt("FreedriveBYLevel", 0);
    }
    // Open_World was set only for the duration of the unlock; play goes on in Academy.
    VeskGameConstants::gameMode.Set(GameMode::Academy);
}

void GamePlayManager::ProcessLoss() {
    // Set before LogLevelEnd, which would otherwise find no cause and report the loss as a win.
    VeskGameConstants::gameOverByDamage = true;
    LogLevelEnd();
    // The revive is offered once: with revived set, the level ends here and the code below is not
    // reached.
    if (revived) {
        gameOver = true;
        levelEnd = true;
        if (UIManager::ui) {
            UIManager::ui->HideOnScreenUI();
            UIManager::ui->HideNotificationPanel();
        }
        currentGameState = AllGameStates::OTHER;
        VeskGameConstants::Player_noOfRulesNotFollowed = 0;
        VeskGameConstants::Level_win_lose = false;
        Log::Info("Lose From here------");
        Scenes::Load("GameOver");
        return;
    }
    Log::Info("should show revive screen");
    Time::SetScale(1);
    if (myCarRigidbody) {
        myCarRigidbody->SetVelocity(Vec3(0));
        myCarRigidbody->SetAngularVelocity(Vec3(0));
        // The heavy drag holds the stopped car in place while the offer is open. ReviveVehicle
        // puts both drag values back, so a change here has to be matched there.
        myCarRigidbody->SetDrag(250);
        myCarRigidbody->SetAngularDrag(200);
        ReleasePedals();
    }
    // Set before the panel is shown, because ShowRevivePanel may decline at once and set OTHER; in
    // the reverse order REVIVE would overwrite that.
    currentGameState = AllGameStates::REVIVE;
    if (UIManager::ui) {
        UIManager::ui->ShowRevivePanel(VeskAdHelper::IsRewardedVideoAvailable());
        UIManager::ui->HideNotificationPanel();
    }
}

void GamePlayManager::ReviveFrame() {
    Time::SetScale(1);
    CreepDrag();
    const Ref<RevivePopUp>& popup = RevivePopUp::instance;
    // Before the popup has been shown it is not counting either, so WasShown is what tells a
    // finished countdown from one that has not begun.
    if (!popup || popup->isCounting || !popup->WasShown()) return;
    RevivePopUp::LogOutcome("time_over");
    VeskGameConstants::Level_win_lose = false;
    currentGameState = AllGameStates::GAMELOSE;
    Log::Info("Lose From here------");
    Scenes::Load("GameOver");
    // GAMELOSE lasts only within this call; leaving OTHER behind means the loss is not taken up a
    // second time.
    currentGameState = AllGameStates::OTHER;
}

void GamePlayManager::ProcessRaceEnd() {
    // isPlayerWinner also writes the final scores, so it must run before RaceResults is loaded,
    // and only once per race.
    VeskGameConstants::Level_win_lose = isPlayerWinner();
    if (UIManager::ui) {
        UIManager::ui->HideNotificationPanel();
        UIManager::ui->HideOnScreenUI();
    }
    currentGameState = AllGameStates::OTHER;
    Scenes::Load("RaceResults");
}

float GamePlayManager::CurrentPlayerMultiplier() const {
    const std::vector<float> values = PrefArrayCodec::GetFloatArray(Mode() + "_player_multiplier");
    const int n = CurrentLevelNumber();
    // A level without an entry keeps its points unchanged, as a factor of 1 does.
    if (n < 1 || static_cast<int>(values.size()) < n) return 1;
    Log::Info("MULTIPLAYER---> Player Multiplier {}", values[n - 1]);
    return values[n - 1];
}

float GamePlayManager::CurrentAIMultiplier() const {
    const std::vector<float> values = PrefArrayCodec::GetFloatArray(Mode() + "_ai_multiplier");
    const int n = CurrentLevelNumber();
    if (n < 1 || static_cast<int>(values.size()) < n) return 1;
    Log::Info("MULTIPLAYER---> AI Multiplier {}", values[n - 1]);
    return values[n - 1];
}

// Works out the final points of both sides, stores them and returns whether the player won. It is
// not a plain query: a second call would multiply totals that are already scaled.
bool GamePlayManager::isPlayerWinner() {
    const int points = VeskGameConstants::HealthPoint();
    // Each side's health left counts towards its score.
    if (AIStats::instance) {
        Log::Info("MULTIPLAYER --> AI :Health Point");
        ScoreManager::UpdateAIPointsBalance(AIStats::instance->CurrentHealth() * points);
    }
    Log::Info("MULTIPLAYER --> Player :Health Point");
    const float fraction = maxDamage > 0 ? static_cast<float>(currentDamage) / static_cast<float>(maxDamage) : 0.f;
    // Rounds the share of health up to quarters: 3 of 5 gives 0.6 * 4 = 2.4, so 3. Full health
    // gives 4, and the smallest remainder still gives 1.
    const int capped = static_cast<int>(std::ceil(fraction * 4));
    Log::Info("MULTIPLAYER --> Player Health{}, Max Health {}, capped health {}", currentDamage, maxDamage, capped);
    ScoreManager::UpdatePlayerPointsBalance(capped * points);
    // Rounded up after scaling: 7 points at 1.5 make 10.5, stored as 11. The AI's total is treated
    // alike.
    const int player = static_cast<int>(std::ceil(ScoreManager::GetPlayerPointsBalance() * CurrentPlayerMultiplier()));
    const int ai = static_cast<int>(std::ceil(ScoreManager::GetAIPointsBalance() * CurrentAIMultiplier()));
    ScoreManager::SetPlayerPointsBalance(player);
    ScoreManager::SetAIPointsBalance(ai);
    if (player != ai) return player > ai;
    // An opponent that has not finished comes after a player who has.
    const double mine = VeskGameConstants::PlayerFinishTime.TotalSeconds();
    const double theirs = VeskGameConstants::AIFinishTime.TotalSeconds();
    // A time of 0 or less means not finished. With 62 s against 0 the player wins; with 62 against
    // 60, with equal times, or with neither finished, the AI does.
    const bool playerFirst = mine > 0 && (theirs <= 0 || theirs > mine);
    if (playerFirst) {
        Log::Info("MULTIPLAYER --> Player :Finish point");
        // The extra point separates the tied scores, so the stored totals agree with the returned
        // result.
        ScoreManager::UpdatePlayerPointsBalance(1);
        return true;
    }
    Log::Info("MULTIPLAYER --> AI :Finish Point");
    ScoreManager::UpdateAIPointsBalance(1);
    return false;
}

}  // namespace kerbside
