#pragma once

#include <string>

#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/Singleton.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

class Level;

/// The framework's own end-of-level dialog: won or lost, the stars, time, coins and score of the level, the coins
/// still needed for the next level, and maybe a rating prompt. The level manager shows it when a level ends.
class GameOver : public Singleton<GameOver> {
public:
    enum class CopyType { None, Always, OnWin };
    enum class ResetTimeScaleType { None, Close, OnDestroy };
    static void Describe(Type<GameOver>& type);

    virtual void Show(bool isWon);
    virtual int GetNewStarsWon();
    void UpdateNeededCoins();
    void Continue();
    void Retry();
    void Share() {}

    std::string LocalisationBase = "GameOver";
    /// The play count at which to ask for a rating; -1 never asks.
    int TimesPlayedBeforeRatingPrompt = -1;
    bool ShowStars = true, ShowTime = true, ShowCoins = true, ShowScore = true;
    std::string ContinueScene = "Menu";
    CopyType UpdatePlayerScore = CopyType::None;
    CopyType UpdatePlayerCoins = CopyType::None;
    Ref<DialogInstance> Dialog;

    bool PauseWhenShown() const { return pauseWhenShown; }
    void SetPauseWhenShown(bool pause) { pauseWhenShown = pause; }
    float TimeScale() const { return timeScale; }
    void SetTimeScale(float scale) { timeScale = scale; }
    ResetTimeScaleType ResetTimeScale() const { return resetTimeScale; }
    void SetResetTimeScale(ResetTimeScaleType reset) { resetTimeScale = reset; }

protected:
    void GameSetup() override;
    void GameDestroy() override;

private:
    void OnEnable() override;
    void OnDisable() override;
    bool CoinsChanged(PlayerCoinsChangedMessage&);
    void WriteResults(Level& level, double elapsed);
    void ShowStarsOf(Level& level);
    void RestoreTimeScale();
    std::string KeyText(std::string_view suffix, std::span<const FormatArg> parameters) const;

    bool pauseWhenShown = false;
    float timeScale = 1;
    ResetTimeScaleType resetTimeScale = ResetTimeScaleType::Close;
    /// Set only by Show, so that a dialog never shown restores nothing.
    std::optional<float> oldTimeScale;
    bool listening = false;
};

/// "01.15" for 75 seconds.
std::string MinutesAndSeconds(double seconds);

}  // namespace kerbside
