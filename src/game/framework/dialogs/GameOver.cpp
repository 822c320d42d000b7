/*
 * Ends a level and presents the result. `GameSetup` installs a hook through which level code calls
 * `Show`; that credits the player, writes the results into child objects found by name, saves,
 * optionally changes the time scale and opens the `DialogInstance` on the same object. `Continue`
 * and `Retry` then leave the scene. The earlier time scale is held in `oldTimeScale` from `Show`
 * until it is restored, either by those two or when the object goes away, as `resetTimeScale`
 * decides.
 */
#include "game/framework/dialogs/GameOver.h"

#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/Time.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/dialogs/PauseWindow.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/framework/social/GameFeedback.h"
#include "game/gamestructure/GameHelper.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Level.h"
#include "game/gamestructure/items/Player.h"
#include "game/gamestructure/levels/LevelManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/services/VeskFirebaseHelper.h"

namespace kerbside {
namespace {

constexpr int StarCount = 3;

bool Copies(GameOver::CopyType copy, bool isWon) {
    return copy == GameOver::CopyType::Always || (copy == GameOver::CopyType::OnWin && isWon);
}

// A child that is not there is ignored, so a layout can leave out any part it does not want.
void ShowChild(Object& root, std::string_view name, bool shown) {
    if (const Ref<Object> found = root.FindDescendant(name)) found->SetActive(shown);
}

void WriteChild(Object& root, std::string_view name, const std::string& text) {
    const Ref<Object> found = root.FindDescendant(name);
    if (const Ref<Text> label = found ? found->Get<Text>() : nullptr) label->SetText(text);
}

}  // namespace

// Rounds down, so 125.7 becomes 125 and gives "02.05". Negative times give "00.00", and minutes
// run on past the hour: 3600 gives "60.00".
std::string MinutesAndSeconds(double seconds) {
    const int whole = std::max(0, static_cast<int>(std::floor(seconds)));
    return fmt::format("{:02}.{:02}", whole / 60, whole % 60);
}

void GameOver::Describe(Type<GameOver>& type) {
    type.Field("LocalisationBase", &GameOver::LocalisationBase)
        .Field("TimesPlayedBeforeRatingPrompt", &GameOver::TimesPlayedBeforeRatingPrompt)
        .Field("ShowStars", &GameOver::ShowStars)
        .Field("ShowTime", &GameOver::ShowTime)
        .Field("ShowCoins", &GameOver::ShowCoins)
        .Field("ShowScore", &GameOver::ShowScore)
        .Field("ContinueScene", &GameOver::ContinueScene)
        .Field("UpdatePlayerScore", &GameOver::UpdatePlayerScore)
        .Field("UpdatePlayerCoins", &GameOver::UpdatePlayerCoins)
        .Property("PauseWhenShown", &GameOver::PauseWhenShown, &GameOver::SetPauseWhenShown)
        .Property("TimeScale", &GameOver::TimeScale, &GameOver::SetTimeScale)
        .Property("ResetTimeScale", &GameOver::ResetTimeScale, &GameOver::SetResetTimeScale)
        .Method("Continue", &GameOver::Continue)
        .Method("Retry", &GameOver::Retry)
        .Method("Share", &GameOver::Share);
}

void GameOver::GameSetup() {
    Dialog = Get<DialogInstance>();
    // Captures nothing and looks up `Instance` on each call, so the hook holds no pointer to this
    // object.
    LevelDialogs::ShowGameOver = [](bool isWon) {
        if (Instance) Instance->Show(isWon);
    };
}

void GameOver::GameDestroy() {
    LevelDialogs::ShowGameOver = nullptr;
    // Covers leaving the scene by any other way than the buttons. If `Continue` or `Retry` has
    // already restored the scale, `oldTimeScale` is empty and this changes nothing.
    if (pauseWhenShown && resetTimeScale != ResetTimeScaleType::None) RestoreTimeScale();
}

void GameOver::OnEnable() {
    // The result is kept so that `OnDisable` removes the listener only if it was really added.
    listening = GameManager::SafeAddListener<PlayerCoinsChangedMessage>({*this, &GameOver::CoinsChanged});
}

void GameOver::OnDisable() {
    if (listening) GameManager::SafeRemoveListener<PlayerCoinsChangedMessage>({*this, &GameOver::CoinsChanged});
    listening = false;
}

bool GameOver::CoinsChanged(PlayerCoinsChangedMessage&) {
    UpdateNeededCoins();
    return true;
}

std::string GameOver::KeyText(std::string_view suffix, std::span<const FormatArg> parameters) const {
    const std::string key = LocalisationBase + std::string(suffix);
    // A missing translation shows the key itself: with a base of "GameOver", the suffix
    // ".Achievement" would read "GameOver.Achievement".
    return GlobalLocalisation::FormatText(key, parameters).value_or(key);
}

void GameOver::Show(bool isWon) {
    GameManager* game = GameManager::Instance.Get();
    Level* level = LevelManager::Level();
    Player* player = game ? game->GetPlayer() : nullptr;
    // Checked before anything is changed, so a call without a running level neither pays out nor
    // saves.
    if (!game || !level || !player || !Dialog) return;

    if (Copies(UpdatePlayerScore, isWon)) player->SetScore(player->Score() + level->Score());
    // Comes before `UpdateNeededCoins`, so the coins still needed are worked out with this level's
    // coins already added.
    if (Copies(UpdatePlayerCoins, isWon)) player->AddCoins(level->Coins());

    ShowChild(Owner(), "Lost", !isWon);
    // All the win marks are cleared first, and a win turns only "Won" back on.
    for (const char* name : {"GameWon", "WorldWon", "LevelWon", "Won"}) ShowChild(Owner(), name, false);
    if (isWon) {
        ShowChild(Owner(), "Won", true);
        GameHelper::ProcessCurrentLevelComplete();
    }
    // Measured between two dates rather than summed from frames, so a changed time scale does not
    // affect it. Without a level manager it is 0.
    const double elapsed =
        LevelManager::Instance ? (Time::LocalDate() - LevelManager::Instance->StartTime).TotalSeconds() : 0;
    WriteResults(*level, elapsed);
    UpdateNeededCoins();

    // Has to follow `WriteResults`, which may update the level's stars; saving earlier would miss
    // that change.
    player->UpdatePlayerPrefs();
    level->UpdatePlayerPrefs();
    PreferencesFactory::Save();

    if (pauseWhenShown) {
        // The old scale must be read before the new one is set, or there would be nothing to go
        // back to. A scale of 0 does not block the dialog, which closes by waiting for a frame.
        oldTimeScale = kerbside::Time::Scale();
        kerbside::Time::SetScale(timeScale);
    }
    // Passes no button type, so the buttons placed in the template stay as they are.
    Dialog->Show({.destroyOnClose = true});
    // An exact match, not a minimum: the prompt comes at this one count and not at higher ones.
    if (game->TimesPlayedForRatingPrompt == TimesPlayedBeforeRatingPrompt)
        GameFeedback().GameFeedbackAssumeTheyLikeOptional();

    VeskFirebaseHelper::LogFireBaseDirectly("GameOver", {{"score", int64_t{level->Score()}},
                                                         {"Coins", int64_t{level->Coins()}},
                                                         {"time", elapsed},
                                                         {"level", int64_t{level->Number}}});
}

void GameOver::WriteResults(Level& level, double elapsed) {
    const std::vector<FormatArg> achievement{level.Score(), level.Name()};
    WriteChild(Owner(), "AchievementText", KeyText(".Achievement", achievement));

    if (ShowStars) ShowStarsOf(level);
    ShowChild(Owner(), "Stars", ShowStars);

    if (ShowTime) WriteChild(Owner(), "TimeResult", MinutesAndSeconds(elapsed));
    if (ShowCoins) WriteChild(Owner(), "CoinsResult", std::to_string(level.Coins()));
    if (ShowScore) {
        const std::vector<FormatArg> score{level.Score()};
        std::string text = KeyText(".ScoreResult", score);
        // A score that only equals the old best adds no line; 120 against an old 100 does.
        if (level.HighScore() > level.OldHighScore()) {
            text += "\n" + GlobalLocalisation::GetText(LocalisationBase + ".NewHighScore").value_or("");
        }
        WriteChild(Owner(), "ScoreResult", text);
    }
}

// Stars are bits: star 1 is 1, star 2 is 2, star 3 is 4. If the level began with 1 and now holds
// 5, the new part is 4, so stars 1 and 3 show "Won" and only star 3 has its animator rebound.
void GameOver::ShowStarsOf(Level& level) {
    const int newStars = GetNewStarsWon();
    level.SetStarsWon(level.StarsWon() | newStars);
    for (int star = 1; star <= StarCount; ++star) {
        const int bit = 1 << (star - 1);
        const Ref<Object> holder = Owner().FindDescendant("Star" + std::to_string(star));
        if (!holder) continue;
        const bool won = (level.StarsWon() & bit) != 0;
        const Ref<Object> notWon = holder->FindDescendant("NotWon"), wonMark = holder->FindDescendant("Won");
        if (notWon) notWon->SetActive(!won);
        if (wonMark) wonMark->SetActive(won);
        if (wonMark && (newStars & bit)) {
            if (const Ref<Animator> animator = wonMark->Get<Animator>()) animator->Rebind();
        }
    }
    if (const Ref<Object> starWon = Owner().FindDescendant("StarWon")) starWon->SetActive(newStars != 0);
}

int GameOver::GetNewStarsWon() {
    const Level* level = LevelManager::Level();
    if (!LevelManager::Instance || !level) return 0;
    // The difference equals the set of new bits as long as every star held at the start is still
    // held: 7 - 1 = 6, which is stars 2 and 3.
    return level->StarsWon() - LevelManager::Instance->StartStarsWon;
}

void GameOver::UpdateNeededCoins() {
    const Ref<Object> target = Owner().FindDescendant("TargetCoins");
    GameManager* game = GameManager::Instance.Get();
    if (!target || !game || !game->GetPlayer()) return;
    // A negative result hides the object, 0 shows the text for having enough, and a positive one
    // shows how many coins are missing.
    const int extra = game->Levels().ExtraCoinsNeededToUnlock(game->GetPlayer()->Coins());
    if (extra < 0) {
        target->SetActive(false);
        return;
    }
    const std::vector<FormatArg> coins{extra};
    if (const Ref<Text> label = target->Get<Text>())
        label->SetText(KeyText(extra == 0 ? ".TargetCoinsGot" : ".TargetCoins", coins));
}

void GameOver::RestoreTimeScale() {
    if (oldTimeScale) kerbside::Time::SetScale(*oldTimeScale);
    // Emptied so that the scale is put back once only; a later call leaves alone whatever scale is
    // set by then.
    oldTimeScale.reset();
}

void GameOver::Continue() {
    // Only the Close setting restores here. Other settings wait for `GameDestroy`, which restores
    // for all but None.
    if (pauseWhenShown && resetTimeScale == ResetTimeScaleType::Close) RestoreTimeScale();
    Scenes::Load(GameManager::GetIdentifierScene(ContinueScene));
}

// Treats the time scale as `Continue` does, then loads the active scene again by its name without
// the identifier.
void GameOver::Retry() {
    if (pauseWhenShown && resetTimeScale == ResetTimeScaleType::Close) RestoreTimeScale();
    GameManager::LoadSceneWithTransitions(ActiveSceneWithoutIdentifier());
}

}  // namespace kerbside
