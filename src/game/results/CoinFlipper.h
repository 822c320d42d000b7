#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Image;

enum class FlipModes { LOOP, HOLD };

/// The clock of the win screen's coin-multiplier offer: a 3X phase A, then a 2X phase B. It keeps no time itself; its
/// hold animation calls `Showing_A`, `DurationADone`, `Showing_B` and `TimerDone` at its marks (through a
/// `Redirector` on the animated child), and the scene binds the events raised here to the win screen.
class CoinFlipper : public Component {
public:
    static void Describe(Type<CoinFlipper>& type);

    static inline Ref<CoinFlipper> instance;

    /// Starts a run: shows the offer, restarts the hold animation and may skip phase A at random.
    void InitTimer();
    void Showing_A();
    void Showing_B();
    void DurationADone();
    void TimerDone();
    /// Seconds left of the run; under 0.1 reads as 0.
    float TimeRemaining() const;
    int TotalDuration() const;
    /// One run in two skips phase A.
    void SetRandomCoinMultiplier();

    /// Timer starts so far (the stored name is historical).
    static int CurrentFlipMode();

    FlipModes flipMode = FlipModes::HOLD;
    Ref<Object> watchPanel, losePanel;
    int totalDuration = 10;  // s
    int durationA = 5;       // s of the 3X phase
    int durationB = 5;       // s of the 2X phase
    Ref<Image> timerFill;
    Ref<Object> CoinFlipLoop, CoinFlipHold;
    float startTime = 0;  // s of engine time at the last start
    bool isFlipping = false, isDurationADone = false, isTimerDone = false;
    Event<> A_Shown, B_Shown, DurationA_Done, TimeOver, Init;

private:
    void OnCreate() override;
    static void SetCurrentFlipMode(int starts);
};

/// Forwards the calls of an animation on a child to the timer of its parent object.
class Redirector : public Component {
public:
    static void Describe(Type<Redirector>& type);
    void CallFunction(const std::string& methodName);

private:
    void OnCreate() override;
    Ref<CoinFlipper> _coinFlipper;
};

}  // namespace kerbside
