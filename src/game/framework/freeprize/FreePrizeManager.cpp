/*
 * Runs the free prize from two stored moments, the start of a countdown and the time the prize
 * falls due, and compares them with the UTC clock whenever it is asked, so no timer runs here.
 * Setup takes up a stored cycle or draws a new one. Closing the dialog pays the prize and draws
 * the next cycle, and every newly drawn or forced cycle is saved at once. The display components
 * only query the manager when they run and keep no prize state of their own.
 */
#include "game/framework/freeprize/FreePrizeManager.h"

#include <cstdio>

#include "engine/animation/AnimatorController.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/state/ScoreManager.h"

namespace kerbside {
namespace {

// The pattern has no fraction of a second, so a stored time comes back in whole seconds.
constexpr std::string_view PrizeTimePattern = "MM/dd/yyyy HH:mm:ss";

DateTime Now() { return Time::UtcDate(); }

/// Whole seconds from `range.Min` to `range.Max`, both ends included.
TimeSpan RandomSeconds(const MinMax& range) { return TimeSpan::FromSeconds(Random::Range(range.Min, range.Max + 1)); }

}  // namespace

std::string FormatPrizeTime(DateTime time) { return time.ToString(PrizeTimePattern); }

// Accepts a text only when exactly six numbers are read. "12/29/2026 18:05:00" gives 6; the same
// text with a "Z" after it also fills `tail`, gives 7 and is refused, and a text that breaks off
// early gives less than 6.
std::optional<DateTime> ParsePrizeTime(std::string_view text) {
    int month = 0, day = 0, year = 0, hour = 0, minute = 0, second = 0;
    char tail = 0;
    // A string_view need not end in a null character, which sscanf requires, hence the copy.
    const std::string copy(text);
    if (std::sscanf(copy.c_str(), "%d/%d/%d %d:%d:%d%c", &month, &day, &year, &hour, &minute, &second, &tail) != 6) {
        return std::nullopt;
    }
    // %d also reads a minus sign, so the lower bounds are needed as much as the upper ones.
    if (month < 1 || month > 12 || day < 1 || day > 31 || year < 1 || year > 9999 || hour > 23 || minute > 59 ||
        second > 59 || hour < 0 || minute < 0 || second < 0) {
        return std::nullopt;
    }
    return DateTime::From(year, month, day, hour, minute, second);
}

void FreePrizeManager::Describe(Type<FreePrizeManager>& type) {
    type.Field("DelayRangeToNextCountdown", &FreePrizeManager::DelayRangeToNextCountdown)
        .Field("TimeRangeToNextPrize", &FreePrizeManager::TimeRangeToNextPrize)
        .Field("SaveAcrossRestarts", &FreePrizeManager::SaveAcrossRestarts)
        .Field("ValueRange", &FreePrizeManager::ValueRange)
        .Field("PrizeDialogClosedAudioClip", &FreePrizeManager::PrizeDialogClosedAudioClip)
        .Field("ContentPrefab", &FreePrizeManager::ContentPrefab)
        .Field("ContentAnimatorController", &FreePrizeManager::ContentAnimatorController)
        .Field("ContentShowsButtons", &FreePrizeManager::ContentShowsButtons)
        .Method("ShowFreePrizeDialog", &FreePrizeManager::ShowFreePrizeDialog)
        .Method("MakePrizeAvailable", &FreePrizeManager::MakePrizeAvailable)
        .Method("StartNewCountdown", &FreePrizeManager::StartNewCountdown);
}

// A stored cycle is tried only when saving is switched on and a start time exists. If it cannot be
// read, control falls through to a new countdown, whose save overwrites the unreadable texts.
void FreePrizeManager::GameSetup() {
    SingletonPersistant::GameSetup();
    if (SaveAcrossRestarts && PreferencesFactory::HasKey(NextCountdownStartKey) && ResumeStoredCycle()) return;
    StartNewCountdown();
}

// Assigns the two times only after both have parsed, so a failure never leaves half a cycle
// behind. The amount is not stored; it is drawn again on each resume.
bool FreePrizeManager::ResumeStoredCycle() {
    const std::string start = PreferencesFactory::GetString(NextCountdownStartKey, FormatPrizeTime(Now()));
    const std::string prize = PreferencesFactory::GetString(NextPrizeKey, FormatPrizeTime(NextFreePrizeAvailable));
    const std::optional<DateTime> countdown = ParsePrizeTime(start), available = ParsePrizeTime(prize);
    if (!countdown || !available) {
        // Starting afresh loses at most one wait, where failing here would lose the prize for good.
        Log::Warning("FreePrizeManager: cannot read the stored prize times '{}' and '{}'; starting a new countdown",
                     start, prize);
        return false;
    }
    NextCountdownStart = *countdown;
    NextFreePrizeAvailable = *available;
    SetCurrentPrizeAmount();
    return true;
}

TimeSpan FreePrizeManager::GetTimeToCountdown() const { return NextCountdownStart - Now(); }
TimeSpan FreePrizeManager::GetTimeToPrize() const { return NextFreePrizeAvailable - Now(); }
// The exact moment counts as available, and IsCountingDown requires time to be left, so the two
// states meet without a gap. With a start at 12:00 and a prize at 12:10, 11:59 is neither, 12:00
// is counting down and 12:10 is available.
bool FreePrizeManager::IsPrizeAvailable() const { return GetTimeToPrize().ticks <= 0; }
bool FreePrizeManager::IsCountingDown() const { return GetTimeToPrize().ticks > 0 && GetTimeToCountdown().ticks <= 0; }

// The top is excluded, so the default range of 10 to 20 pays 10 to 19 coins.
void FreePrizeManager::SetCurrentPrizeAmount() { CurrentPrizeAmount = Random::Range(ValueRange.Min, ValueRange.Max); }

// The second time builds on the first, so the wait and the countdown add up. With the default
// ranges the wait is 0 seconds and the prize falls due 600 to 1800 seconds from now.
void FreePrizeManager::StartNewCountdown() {
    SetCurrentPrizeAmount();
    NextCountdownStart = Now() + RandomSeconds(DelayRangeToNextCountdown);
    NextFreePrizeAvailable = NextCountdownStart + RandomSeconds(TimeRangeToNextPrize);
    SaveState();
}

// Setting both times to now leaves nothing to wait for or count down; the amount already drawn
// stays.
void FreePrizeManager::MakePrizeAvailable() {
    NextCountdownStart = NextFreePrizeAvailable = Now();
    SaveState();
}

// Writes whether or not SaveAcrossRestarts is set; the flag is tested only on reading, in
// GameSetup.
void FreePrizeManager::SaveState() {
    Log::Info("FreePrizeManager: SaveState");
    PreferencesFactory::SetString(NextCountdownStartKey, FormatPrizeTime(NextCountdownStart));
    PreferencesFactory::SetString(NextPrizeKey, FormatPrizeTime(NextFreePrizeAvailable));
    PreferencesFactory::Save();
}

void FreePrizeManager::ShowFreePrizeDialog() {
    if (IsShowingFreePrizeDialog) return;
    if (!DialogManager::Instance) {
        Log::Warning("FreePrizeManager: no dialog manager in this scene to show the prize");
        return;
    }
    // Set only once a dialog manager is known to exist. Set earlier, the return above would leave
    // the flag on and block every later attempt.
    IsShowingFreePrizeDialog = true;
    DialogInstance& dialog =
        DialogManager::Instance->Create(nullptr, "", ContentPrefab, "", 2, ContentAnimatorController);
    const int amount = CurrentPrizeAmount;
    // The callback holds a plain `this`, so the manager must outlive the dialog.
    dialog.Show({.title = GlobalLocalisation::GetText("FreePrize.Title", {}, true),
                 .text = GlobalLocalisation::FormatText("FreePrize.Text1", std::vector<FormatArg>{amount}),
                 .text2Key = "FreePrize.Text2",
                 .doneCallback = [this](DialogInstance& done) { ShowFreePrizeDone(done); },
                 .destroyOnClose = true,
                 .dialogButtons = ContentShowsButtons ? DialogInstance::DialogButtonsType::Custom
                                                      : DialogInstance::DialogButtonsType::Ok});
}

void FreePrizeManager::ShowFreePrizeDone(DialogInstance&) {
    // Through the wallet, whose stored balance sets the player's coins at the next start.
    ScoreManager::UpdateCoinBalance(CurrentPrizeAmount);
    if (PrizeDialogClosedAudioClip && GameManager::Instance)
        GameManager::Instance->PlayEffect(PrizeDialogClosedAudioClip);
    // Must follow the payment: it draws a new CurrentPrizeAmount, and the player would otherwise
    // be paid a different sum from the one the dialog showed.
    StartNewCountdown();
    IsShowingFreePrizeDialog = false;
}

void EnableIfPrizeAvailable::Describe(Type<EnableIfPrizeAvailable>& type) {
    type.Extends<RunOnState>()
        .Field("PrizeAvailableGameObject", &EnableIfPrizeAvailable::PrizeAvailableGameObject)
        .Field("PrizeCountdownGameObject", &EnableIfPrizeAvailable::PrizeCountdownGameObject)
        .Field("DelayGameObject", &EnableIfPrizeAvailable::DelayGameObject);
}

// Available and counting down exclude each other, and the delay object stands for neither. An
// object that is not assigned is skipped.
void EnableIfPrizeAvailable::RunMethod() {
    const FreePrizeManager* prize = FreePrizeManager::Instance.Get();
    if (!prize) return;
    const bool available = prize->IsPrizeAvailable(), countingDown = prize->IsCountingDown();
    if (PrizeAvailableGameObject) PrizeAvailableGameObject->SetActive(available);
    if (PrizeCountdownGameObject) PrizeCountdownGameObject->SetActive(countingDown);
    if (DelayGameObject) DelayGameObject->SetActive(!available && !countingDown);
}

void TimeToFreePrizeDisplay::OnCreate() {
    text = Get<kerbside::Text>();
    RunOnState::OnCreate();
}

void TimeToFreePrizeDisplay::OnEnable() {
    // Keeps whether the listener was really added, so that OnDisable removes only what was
    // registered.
    listening = GameManager::SafeAddListener<LocalisationChangedMessage>({*this, &TimeToFreePrizeDisplay::Redraw});
    RunOnState::OnEnable();
}

void TimeToFreePrizeDisplay::OnDisable() {
    if (listening)
        GameManager::SafeRemoveListener<LocalisationChangedMessage>({*this, &TimeToFreePrizeDisplay::Redraw});
    listening = false;
}

// Redraws at once on a change of language instead of leaving the old wording up until the next
// periodic run.
bool TimeToFreePrizeDisplay::Redraw(LocalisationChangedMessage&) {
    RunMethod();
    return true;
}

void TimeToFreePrizeDisplay::RunMethod() {
    const FreePrizeManager* prize = FreePrizeManager::Instance.Get();
    if (!prize || !text) return;
    const TimeSpan left = prize->GetTimeToPrize();
    const std::vector<FormatArg> parts{left.Hours(), left.Minutes(), left.Seconds()};
    // Without a text for the key there is no result, and the display keeps what it last showed.
    if (const std::optional<std::string> shown = GlobalLocalisation::FormatText("FreePrize.NewPrize", parts)) {
        text->SetText(*shown);
    }
}

void OnButtonClickShowFreePrizeDialog::OnClick() {
    if (FreePrizeManager::Instance) FreePrizeManager::Instance->ShowFreePrizeDialog();
}

}  // namespace kerbside
