/*
 * Sets up the end screen from the stored result of the level and carries out the player's choice
 * of where to go next. `OnStart` first sets the buttons from the result, then lets the retry rule
 * or free drive override them after a loss, and fills the left panel last. The navigation methods
 * write the game mode, menu state or source before they load a scene. A second component rebinds a
 * button to the settings scene whenever a scene is loaded over the end screen.
 */
#include "game/results/GameOverPanel.h"

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/memory/HeapMemoryAllocation.h"
#include "game/gamestructure/GameHelper.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/LevelDataManager.h"
#include "game/results/EndScreenSteps.h"
#include "game/results/PromotionTile.h"
#include "game/results/ResultEvents.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using endscreen::CheckForInterstitial;
using endscreen::InFreeDrive;

// This reads the flag that `CheckForChapterUnlock` stores, and only the value 1 counts as
// unlocked.
bool ChapterFlag(GameMode mode) {
    return Prefs::GetInt(std::string(VeskGameConstants::KEY_ISCHAPTERUNLOCKED) + EnumName(mode)) == 1;
}

std::string Pick(const std::vector<LocalisableText>& messages) {
    // An empty list gives an empty message. Otherwise the range must exclude its upper bound,
    // since an index equal to the size would lie past the end.
    if (messages.empty()) return {};
    return messages[static_cast<size_t>(Random::Range(0, static_cast<int>(messages.size())))].GetValue();
}

}  // namespace

void GameOverPanel::Describe(Type<GameOverPanel>& type) {
    type.Field("NextLevelButton", &GameOverPanel::NextLevelButton)
        .Field("ReplayLevelWin", &GameOverPanel::ReplayLevelWin)
        .Field("ReplayLevelLoseButton", &GameOverPanel::ReplayLevelLoseButton)
        .Field("FeedbackPanel", &GameOverPanel::FeedbackPanel)
        .Field("LosePanel", &GameOverPanel::LosePanel)
        .Field("PromotionPanel", &GameOverPanel::PromotionPanel)
        .Field("LoseText", &GameOverPanel::LoseText)
        .Field("LoseMessage", &GameOverPanel::LoseMessage)
        .Field("PedestrainLoseMessage", &GameOverPanel::PedestrainLoseMessage)
        .Field("TrainsLoseMessage", &GameOverPanel::TrainsLoseMessage)
        .Field("RunWayRampLoseMessage", &GameOverPanel::RunWayRampLoseMessage)
        .Field("FreeDriveLoseMessage", &GameOverPanel::FreeDriveLoseMessage)
        .Field("ContinueButtonText", &GameOverPanel::ContinueButtonText)
        .Field("NextLevelButtonText", &GameOverPanel::NextLevelButtonText)
        .Method("NextLevel", &GameOverPanel::NextLevel)
        .Method("Replay", &GameOverPanel::Replay)
        .Method("OpenLevelSelect", &GameOverPanel::OpenLevelSelect)
        .Method("OpenHome", &GameOverPanel::OpenHome)
        .Method("OpenMoreGames", &GameOverPanel::OpenMoreGames)
        .Method("OpenFreeGifts", &GameOverPanel::OpenFreeGifts)
        .Method("OpenSettings", &GameOverPanel::OpenSettings)
        .Method("FeedbackButton", &GameOverPanel::FeedbackButton);
}

void GameOverPanel::OnCreate() {
    if (!instance) instance = this;
    // Only a loss asks for a collection and unloads unused resources.
    if (!VeskGameConstants::Level_win_lose) {
        if (HeapMemoryAllocation::instance) HeapMemoryAllocation::instance->GCCollect();
        Resources::UnloadUnused();
    }
}

void GameOverPanel::ShowButtons(bool next, bool replayWin, bool replayLose) {
    if (NextLevelButton) NextLevelButton->SetActive(next);
    if (ReplayLevelWin) ReplayLevelWin->SetActive(replayWin);
    if (ReplayLevelLoseButton) ReplayLevelLoseButton->SetActive(replayLose);
}

void GameOverPanel::OnStart() {
    VeskGameConstants::isDrivingLevelSpecific = false;
    Time::SetScale(1);
    CheckForInterstitial();
    VeskAdHelper::ToggleBanner(true);
    if (NextLevelButton) {
        // The search includes inactive objects because the button's visibility is not settled
        // until `ShowButtons` runs below.
        if (Ref<Text> caption = NextLevelButton->GetInChildren<Text>(Search::IncludeInactive)) {
            caption->SetText(GameHelper::IsCurrentLevelLastInWorld() ? ContinueButtonText.GetValue()
                                                                     : NextLevelButtonText.GetValue());
        }
    }
    const bool won = VeskGameConstants::Level_win_lose;
    const bool open = LevelDataManager::instance && LevelDataManager::instance->IsNextLevelUnlocked();
    // A loss on a level whose successor is already open gets the same buttons as a win. The losing
    // replay button appears only when there is nothing to move on to; without a level manager the
    // next level counts as closed.
    ShowButtons(won || open, won || open, !won && !open);
    // The time comes from the local clock, so a change of the device's clock during the level
    // changes the result.
    const int levelTime = static_cast<int>((Time::LocalDate() - VeskGameConstants::levelStartTime).TotalSeconds());
    if (!won) {
        // The event goes out before the retry rule, which may complete the level.
        SendLossEvent(levelTime);
        if (!InFreeDrive())
            ApplyRetryRule();
        else {
            // Free drive offers no next level after a loss, even when one is open. If its chapter
            // flag is not set, the replay buttons go too.
            if (NextLevelButton) NextLevelButton->SetActive(false);
            if (!ChapterFlag(GameMode::Open_World)) ShowButtons(false, false, false);
        }
    }
    SetupLeftPanel();
}

void GameOverPanel::SendLossEvent(int levelTime) {
    const std::string event = "display_end_screen";
    LogEvent(event,
             {{"content_name", VeskGameConstants::ChapterPlayed()},
              {"level", VeskGameConstants::LastPlayedLevelNo()},
              {"closing_coin_balance", ScoreManager::GetCoinBalance()}},
             false);
    // One reason is logged at most, and a pedestrian hit outranks damage. A loss by any other
    // cause carries no `end_reason`.
    if (VeskGameConstants::gameOverByPedestrian)
        LogEvent(event, {{"end_reason", "lose_by_pedestrian"}}, false);
    else if (VeskGameConstants::gameOverByDamage)
        LogEvent(event, {{"end_reason", "lose_by_health"}}, false);
    LogEvent(event, {{"coin_earned", VeskGameConstants::totallevelCoinsEarnedAfterAllBonus},
                     {"closing_bp_balance", ScoreManager::GetBluePrintsBalance()},
                     {"coin_deducted", VeskGameConstants::totallevelCoinsDeducted},
                     {"stars", VeskGameConstants::currentStarCount},
                     {"level_time", levelTime},
                     {"revive_video_watched", VeskGameConstants::reviveVideoWatched},
                     {"blueprint_collect", VeskGameConstants::BluePrintsEarned}});
}

void GameOverPanel::ApplyRetryRule() {
    // The loss is counted by this call even when the rule does not fire, so it must run once per
    // lost level.
    if (!endscreen::CountLossForRetry()) return;
    // The buttons set for a plain loss are replaced here, so this must follow the first
    // `ShowButtons` in `OnStart`.
    ShowButtons(true, true, false);
    GameHelper::ProcessCurrentLevelComplete();
    Prefs::Save();
}

void GameOverPanel::SetupLeftPanel() {
    // Both panels are hidden first, so whatever the scene left active, at most one of the two is
    // turned on below.
    if (PromotionPanel) PromotionPanel->SetActive(false);
    if (LosePanel) LosePanel->SetActive(false);
    if (VeskGameConstants::Level_win_lose) {
        if (PromotionTile::instance && PromotionTile::shouldShowPimo()) return PromotionTile::instance->ShowPimo();
        // A win without the tile lets the next win show it.
        Prefs::Delete(PromotionTile::ShownKey);
        return;
    }
    if (LosePanel) LosePanel->SetActive(true);
    // Later choices overwrite earlier ones. A pedestrian hit in free drive shows a pedestrian
    // message, and the random general message remains only for an academy loss without a special
    // cause.
    std::string message = Pick(LoseMessage);
    if (InFreeDrive()) message = FreeDriveLoseMessage.GetValue();
    if (VeskGameConstants::gameOverByPedestrian)
        message = Pick(PedestrainLoseMessage);
    else if (VeskGameConstants::gameOverByTrains)
        message = TrainsLoseMessage.GetValue();
    else if (VeskGameConstants::gameOverByBrakefailRunway)
        message = RunWayRampLoseMessage.GetValue();
    if (LoseText) LoseText->SetText(message);
}

void GameOverPanel::NextLevel() {
    // The mode is kept in a local because the stored one is overwritten below, while the world
    // number, flag and level range still depend on the old value.
    const GameMode mode = VeskGameConstants::gameMode();
    // The last academy level has no successor, so it leads to the menu before any world is looked
    // up.
    if (mode == GameMode::Academy && VeskGameConstants::CurrentLevelNumber() >= AcademyLevels) return OpenHome();
    LevelDataManager* levels = LevelDataManager::instance.Get();
    if (!GameHelper::IsCurrentLevelLastInWorld()) {
        // The source is recorded before the load, and it tells a next level after a win from one
        // after a loss.
        VeskGameConstants::levelFromSource = VeskGameConstants::Level_win_lose ? "end_screen_win" : "end_screen_lose";
        if (levels) levels->LoadNextLevel();
        return;
    }
    if (mode == GameMode::Open_World || !GameManager::IsActive()) return OpenHome();
    // These are stored before the world is checked, so a fallback to the menu further down also
    // leaves academy mode and its menu state behind.
    VeskGameConstants::gameMode.Set(GameMode::Academy);
    VeskGameConstants::MainMenuState.Set(MENUSTATE::Academy_Menu);
    GameManager& game = *GameManager::Instance;
    // Mode values count from 0 and world numbers from 1, so mode 0 looks up world 1.
    const int worldNumber = static_cast<int>(mode) + 1;
    World* world = game.Worlds().GetItem(worldNumber);
    // The world's own state and the stored chapter flag must both say unlocked. A missing world
    // also leads to the menu.
    if (!world || !world->IsUnlocked || !ChapterFlag(mode)) return OpenHome();
    game.Worlds().SetSelected(worldNumber);
    // The level list is replaced before a level is selected, so that the selection applies to the
    // new world's levels.
    game.SetLevels(world->SharedLevels());
    // This table is indexed by the mode value, one less than the world number used above.
    const int first = game.WorldLevelNumbers[static_cast<size_t>(mode)].Min;
    game.Levels().SetSelected(first);
    world->UpdatePlayerPrefs();
    Prefs::Save();
    Log::Info("Loading Level {}", first);
    if (levels) levels->LoadCurrentSelectedLevel();
}

void GameOverPanel::Replay() { endscreen::Replay(); }

void GameOverPanel::OpenLevelSelect() {
    // The state is stored before the menu scene is loaded, for the menu to find it.
    VeskGameConstants::MainMenuState.Set(endscreen::LevelListState());
    endscreen::LoadMenu();
}

void GameOverPanel::OpenHome() { endscreen::LoadMenu(); }

void GameOverPanel::OpenMoreGames() {
    VeskGameConstants::MainMenuState.Set(MENUSTATE::MoreGames_Menu);
    endscreen::LoadMenu();
}

void GameOverPanel::OpenFreeGifts() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    VeskGameConstants::rewardsystemClickedFrom = "levelend";
    // The additive load keeps the end screen loaded underneath.
    Scenes::Load("Rewards", LoadMode::Additive);
}

void GameOverPanel::OpenSettings() { Scenes::Load("Settings", LoadMode::Additive); }

void GameOverPanel::FeedbackButton() {
    if (!Network::IsReachable()) return VeskGameConstants::ShowNoInternetPopup();
    LogEvent("display_feedback", {{"action", "shown"}}, false);
    if (FeedbackPanel) FeedbackPanel->SetActive(true);
}

void GameOverSettingsBackButton::OnEnable() {
    button = Get<Button>();
    // The flag keeps a repeated enable from registering a second listener, while the button is
    // looked up afresh each time.
    if (listening) return;
    listening = true;
    Scenes::Loaded().AddListener(this, &GameOverSettingsBackButton::OnSceneLoaded);
}

// Both registrations are undone and the flag is cleared, so the next enable can listen again.
// Otherwise scene loads would still reach a disabled component.
void GameOverSettingsBackButton::OnDisable() {
    Scenes::Loaded().RemoveListeners(this);
    if (button) button->OnClick().RemoveListeners(this);
    listening = false;
}

void GameOverSettingsBackButton::OnSceneLoaded(const std::string&, LoadMode mode) {
    // A scene loaded additively leaves "GameOver" active, which is how a load over the end screen
    // is told from a change of scene.
    if (mode != LoadMode::Additive || Scenes::ActiveName() != "GameOver" || !button) return;
    // Removing before adding keeps a single handler, since this runs again for every scene loaded
    // on top.
    button->OnClick().RemoveListeners(this);
    button->OnClick().AddListener(this, &GameOverSettingsBackButton::BackButton);
}

void GameOverSettingsBackButton::BackButton() { Scenes::Load("Settings", LoadMode::Additive); }

}  // namespace kerbside
