#pragma once

#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/objects/RunOnState.h"

namespace kerbside {

/// Asks the player to rate the game, and remembers in the preferences whether they were asked ("HasAskedToRate")
/// and whether the rating page was opened ("HasRated"). The game's name fills {0} of the texts.
class GameFeedback {
public:
    GameFeedback();

    bool HasRated() const { return hasRated; }
    void SetHasRated(bool rated);
    bool HasAskedToRate() const { return hasAskedToRate; }
    void SetHasAskedToRate(bool asked);
    void Reset();

    /// A plain prompt to rate, with Ok.
    void GameFeedbackAssumeTheyLike();
    /// First asks whether they like the game; yes leads to the rating page.
    void GameFeedbackUnsureIfTheyLike();
    /// A prompt with "rate now" and "later"; later asks again after as many plays as before.
    void GameFeedbackAssumeTheyLikeOptional();
    /// On this desktop build the page opens and the player is not taken to have rated.
    void OpenRatingPage();

    static void LikeCallback(DialogInstance& dialog);
    static void RateCallback(DialogInstance& dialog);

private:
    bool hasRated = false;
    bool hasAskedToRate = false;
};

/// Buttons wire to these to show a rating prompt.
class ShowGameFeedback : public Component {
public:
    static void Describe(Type<ShowGameFeedback>& type);
    void GameFeedbackAssumeTheyLike() { GameFeedback().GameFeedbackAssumeTheyLike(); }
    void GameFeedbackUnsureIfTheyLike() { GameFeedback().GameFeedbackUnsureIfTheyLike(); }
};

/// Shown every `Modulus` games played.
class EnableBasedUponModulusOfGamesPlayed : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableBasedUponModulusOfGamesPlayed>& type);
    int Modulus = 1;
    bool IsConditionMet() override;
};

/// Shown every `Modulus` levels played.
class EnableBasedUponModulusOfLevelsPlayed : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableBasedUponModulusOfLevelsPlayed>& type);
    int Modulus = 1;
    bool IsConditionMet() override;
};

/// Shown once at least `NumberOfLevels` games were played.
class EnableBasedUponNumberOfGamesPlayed : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableBasedUponNumberOfGamesPlayed>& type);
    int NumberOfLevels = 0;
    bool IsConditionMet() override;
};

/// Shown once at least `NumberOfLevels` levels were played.
class EnableBasedUponNumberOfLevelsPlayed : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableBasedUponNumberOfLevelsPlayed>& type);
    int NumberOfLevels = 0;
    bool IsConditionMet() override;
};

}  // namespace kerbside
