#pragma once

#include <optional>
#include <string>

#include "engine/core/DateTime.h"
#include "engine/scene/Asset.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/objects/RunOnState.h"
#include "game/framework/ui/OnButtonClick.h"
#include "game/gamestructure/MinMax.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

class AudioClip;
class AnimatorController;
class Text;

/// A timed gift of coins. A cycle waits `DelayRangeToNextCountdown` seconds, counts down `TimeRangeToNextPrize`
/// seconds, and then offers a dialog that pays `ValueRange` coins into the wallet and starts the next cycle. Times
/// are UTC, so a change of time zone does not move the prize.
class FreePrizeManager : public SingletonPersistant<FreePrizeManager> {
public:
    static void Describe(Type<FreePrizeManager>& type);
    static constexpr std::string_view NextCountdownStartKey = "FreePrize.NextCountdownStart";
    static constexpr std::string_view NextPrizeKey = "FreePrize.NextPrize";

    TimeSpan GetTimeToCountdown() const;
    TimeSpan GetTimeToPrize() const;
    bool IsPrizeAvailable() const;
    bool IsCountingDown() const;

    void StartNewCountdown();
    void MakePrizeAvailable();
    void SetCurrentPrizeAmount();
    void ShowFreePrizeDialog();
    void ShowFreePrizeDone(DialogInstance& dialog);
    void SaveState() override;

    MinMax DelayRangeToNextCountdown{0, 0};  ///< seconds
    MinMax TimeRangeToNextPrize{600, 1800};  ///< seconds
    bool SaveAcrossRestarts = false;
    MinMax ValueRange{10, 20};  ///< coins, the top excluded
    Asset<AudioClip> PrizeDialogClosedAudioClip;
    Ref<Object> ContentPrefab;
    Asset<AnimatorController> ContentAnimatorController;
    bool ContentShowsButtons = false;

    DateTime NextCountdownStart;      ///< UTC
    DateTime NextFreePrizeAvailable;  ///< UTC
    bool IsShowingFreePrizeDialog = false;
    int CurrentPrizeAmount = 0;

protected:
    void GameSetup() override;

private:
    bool ResumeStoredCycle();
};

/// A stored prize time: "12/29/2026 18:05:00", month first, 24-hour clock.
std::string FormatPrizeTime(DateTime time);
std::optional<DateTime> ParsePrizeTime(std::string_view text);

/// Shows one object while the prize can be taken, another while it counts down and a third while it waits.
class EnableIfPrizeAvailable : public RunOnState {
public:
    static void Describe(Type<EnableIfPrizeAvailable>& type);
    EnableIfPrizeAvailable() { Run = RunType::Periodically; }
    Ref<Object> PrizeAvailableGameObject;
    Ref<Object> PrizeCountdownGameObject;
    Ref<Object> DelayGameObject;
    void RunMethod() override;
};

/// Shows the time left to the prize, in the current language's format.
class TimeToFreePrizeDisplay : public RunOnState {
public:
    TimeToFreePrizeDisplay() { Run = RunType::Periodically; }
    void RunMethod() override;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool Redraw(LocalisationChangedMessage&);
    Ref<kerbside::Text> text;
    bool listening = false;
};

/// A button that opens the prize dialog.
class OnButtonClickShowFreePrizeDialog : public OnButtonClick {
public:
    void OnClick() override;
};

}  // namespace kerbside
