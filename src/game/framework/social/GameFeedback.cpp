/*
 * Shows the prompts that ask for a rating, reacts to the player's answer and decides when play
 * counts should reveal an object. Each prompt needs a dialog manager; once the dialog is shown,
 * the asked flag is saved without waiting for the answer. The answer arrives later in a static
 * callback, which opens the rating page, shows a follow-up or restarts a play count. The
 * components at the end read the game manager's counters, and their condition is false while there
 * is no game manager.
 */
#include "game/framework/social/GameFeedback.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/scene/Type.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {

// These names are the stored keys: renaming one makes answers saved under the old name read as not
// given.
constexpr std::string_view HasRatedKey = "HasRated";
constexpr std::string_view HasAskedToRateKey = "HasAskedToRate";
constexpr std::string_view FeedbackTemplate = "GameFeedbackDialog";

// Without a game manager the name is empty, and the prompt still shows with a gap in its text.
std::string GameName() { return GameManager::Instance ? GameManager::Instance->GameName : std::string(); }

// The prompts pass this as finished text rather than as a key, because the name has to be filled
// in first.
std::optional<std::string> WithGameName(std::string_view key) {
    return GlobalLocalisation::FormatText(key, std::vector<FormatArg>{GameName()});
}

// Callers must test for null. They return before setting the asked flag, so a prompt that could
// not be shown does not count as asked.
DialogManager* Dialogs() {
    if (!DialogManager::Instance) Log::Warning("GameFeedback: no dialog manager in this scene");
    return DialogManager::Instance.Get();
}

void Hide(DialogInstance& dialog, std::string_view child) {
    // A template without a child of that name is accepted, and nothing is hidden.
    if (const Ref<Object> found = dialog.Owner().FindDescendant(child)) found->SetActive(false);
}

// Raising the modulus to at least 1 avoids a division by zero. A modulus of 0 or less acts as 1,
// and since any count % 1 is 0, the condition then holds at every count.
int Modulo(int count, int modulus) { return count % std::max(1, modulus); }

}  // namespace

// Both flags are read on construction, so a short-lived object starts from the stored state. An
// object that already exists does not see changes made through another one.
GameFeedback::GameFeedback()
    : hasRated(PreferencesFactory::GetInt(HasRatedKey, 0) == 1),
      hasAskedToRate(PreferencesFactory::GetInt(HasAskedToRateKey, 0) == 1) {}

// Updates the copy in memory and the store together and saves at once, so the two agree after the
// call.
void GameFeedback::SetHasRated(bool rated) {
    hasRated = rated;
    PreferencesFactory::SetInt(HasRatedKey, rated ? 1 : 0);
    PreferencesFactory::Save();
}

void GameFeedback::SetHasAskedToRate(bool asked) {
    hasAskedToRate = asked;
    PreferencesFactory::SetInt(HasAskedToRateKey, asked ? 1 : 0);
    PreferencesFactory::Save();
}

// Goes through both setters, so it saves twice and leaves zeros in the store rather than removing
// the keys.
void GameFeedback::Reset() {
    SetHasRated(false);
    SetHasAskedToRate(false);
}

void GameFeedback::GameFeedbackAssumeTheyLike() {
    DialogManager* dialogs = Dialogs();
    if (!dialogs) return;
    dialogs->Show({.titleKey = "GameFeedback.RateTitle",
                   .text2 = WithGameName("GameFeedback.AssumeLike"),
                   .doneCallback = RateCallback,
                   .dialogButtons = DialogInstance::DialogButtonsType::Ok});
    SetHasAskedToRate(true);
}

void GameFeedback::GameFeedbackUnsureIfTheyLike() {
    DialogManager* dialogs = Dialogs();
    if (!dialogs) return;
    // The returned dialog is kept by reference because its buttons can only be hidden once Show
    // has created it.
    DialogInstance& dialog = dialogs->Show({.templateName = std::string(FeedbackTemplate),
                                            .titleKey = "GameFeedback.FeedbackTitle",
                                            .text2 = WithGameName("GameFeedback.AssumeLike"),
                                            .doneCallback = LikeCallback,
                                            .dialogButtons = DialogInstance::DialogButtonsType::YesNo});
    // The template's own rating buttons belong to the other prompt.
    Hide(dialog, "LaterButton");
    Hide(dialog, "OkButton");
    SetHasAskedToRate(true);
}

void GameFeedback::GameFeedbackAssumeTheyLikeOptional() {
    DialogManager* dialogs = Dialogs();
    if (!dialogs) return;
    dialogs->Show({.templateName = std::string(FeedbackTemplate),
                   .titleKey = "GameFeedback.RateTitle",
                   .text2 = WithGameName("GameFeedback.AssumeLikeOptionalAndroid"),
                   .doneCallback = RateCallback,
                   .dialogButtons = DialogInstance::DialogButtonsType::Custom});
    // Choosing to be asked later does not undo this flag; only the play counter is reset, in
    // RateCallback.
    SetHasAskedToRate(true);
}

void GameFeedback::OpenRatingPage() {
    // The address comes from the game manager, so without one nothing opens.
    if (GameManager::Instance) Links::Open(GameManager::Instance->PlayMarketUrl);
}

// Static, so no GameFeedback has to stay alive while the dialog is open; a temporary one opens the
// page. Results other than yes and no do nothing.
void GameFeedback::LikeCallback(DialogInstance& dialog) {
    using R = DialogInstance::DialogResultType;
    if (dialog.DialogResult == R::Yes) {
        GameFeedback().OpenRatingPage();
    } else if (dialog.DialogResult == R::No) {
        if (DialogManager* dialogs = Dialogs()) {
            // This dialog gets no callback, so the exchange ends when it closes.
            dialogs->Show({.titleKey = "GameFeedback.FeedbackTitle",
                           .text2Key = "GameFeedback.Unsure.No",
                           .dialogButtons = DialogInstance::DialogButtonsType::Ok});
        }
    }
}

void GameFeedback::RateCallback(DialogInstance& dialog) {
    using R = DialogInstance::DialogResultType;
    // The plain prompt closes with Ok, while other button sets may report Yes; both mean that the
    // player agreed.
    if (dialog.DialogResult == R::Ok || dialog.DialogResult == R::Yes) {
        GameFeedback().OpenRatingPage();
    } else if (dialog.DialogResult == R::Custom && GameManager::Instance) {
        // Counting starts again from zero, which puts the next prompt off by a full round of
        // plays.
        GameManager::Instance->TimesPlayedForRatingPrompt = 0;
    }
}

void ShowGameFeedback::Describe(Type<ShowGameFeedback>& type) {
    type.Method("GameFeedbackAssumeTheyLike", &ShowGameFeedback::GameFeedbackAssumeTheyLike)
        .Method("GameFeedbackUnsureIfTheyLike", &ShowGameFeedback::GameFeedbackUnsureIfTheyLike);
}

void EnableBasedUponModulusOfGamesPlayed::Describe(Type<EnableBasedUponModulusOfGamesPlayed>& type) {
    type.Extends<EnableDisableGameObject>().Field("Modulus", &EnableBasedUponModulusOfGamesPlayed::Modulus);
}
bool EnableBasedUponModulusOfGamesPlayed::IsConditionMet() {
    // With Modulus 5 this holds at 5, 10 and 15 games, and also at 0, before the first game,
    // because 0 % 5 is 0.
    return GameManager::Instance && Modulo(GameManager::Instance->TimesGamePlayed, Modulus) == 0;
}

void EnableBasedUponModulusOfLevelsPlayed::Describe(Type<EnableBasedUponModulusOfLevelsPlayed>& type) {
    type.Extends<EnableDisableGameObject>().Field("Modulus", &EnableBasedUponModulusOfLevelsPlayed::Modulus);
}
bool EnableBasedUponModulusOfLevelsPlayed::IsConditionMet() {
    // Same rule on the level counter: Modulus 3 holds at 0, 3 and 6 levels and not at 4.
    return GameManager::Instance && Modulo(GameManager::Instance->TimesLevelsPlayed, Modulus) == 0;
}

void EnableBasedUponNumberOfGamesPlayed::Describe(Type<EnableBasedUponNumberOfGamesPlayed>& type) {
    type.Extends<EnableDisableGameObject>().Field("NumberOfLevels",
                                                  &EnableBasedUponNumberOfGamesPlayed::NumberOfLevels);
}
bool EnableBasedUponNumberOfGamesPlayed::IsConditionMet() {
    // The threshold is compared with games here, whatever the field's name says. Its default of 0
    // holds as soon as a game manager exists.
    return GameManager::Instance && GameManager::Instance->TimesGamePlayed >= NumberOfLevels;
}

void EnableBasedUponNumberOfLevelsPlayed::Describe(Type<EnableBasedUponNumberOfLevelsPlayed>& type) {
    type.Extends<EnableDisableGameObject>().Field("NumberOfLevels",
                                                  &EnableBasedUponNumberOfLevelsPlayed::NumberOfLevels);
}
bool EnableBasedUponNumberOfLevelsPlayed::IsConditionMet() {
    // Once reached it stays true while the counter grows: with 10 it fails at 9 and holds from 10
    // on.
    return GameManager::Instance && GameManager::Instance->TimesLevelsPlayed >= NumberOfLevels;
}

}  // namespace kerbside
