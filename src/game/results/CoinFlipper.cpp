/*
 * Runs the timed coin flip on the end screen and tells listeners about its phases. InitTimer
 * resets the flags, starts the clock and raises Init; calls by method name then raise the side,
 * phase and end events. Redirector passes such calls from a child object up to the flipper on its
 * parent. The phase and end events are guarded so that a repeated call does nothing until
 * InitTimer runs again.
 */
#include "game/results/CoinFlipper.h"

#include "engine/animation/Animation.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void CoinFlipper::Describe(Type<CoinFlipper>& type) {
    type.Field("flipMode", &CoinFlipper::flipMode)
        .Field("watchPanel", &CoinFlipper::watchPanel)
        .Field("losePanel", &CoinFlipper::losePanel)
        .Field("totalDuration", &CoinFlipper::totalDuration)
        .Field("durationA", &CoinFlipper::durationA)
        .Field("durationB", &CoinFlipper::durationB)
        .Field("timerFill", &CoinFlipper::timerFill)
        .Field("CoinFlipLoop", &CoinFlipper::CoinFlipLoop)
        .Field("CoinFlipHold", &CoinFlipper::CoinFlipHold)
        .Field("A_Shown", &CoinFlipper::A_Shown)
        .Field("B_Shown", &CoinFlipper::B_Shown)
        .Field("DurationA_Done", &CoinFlipper::DurationA_Done)
        .Field("TimeOver", &CoinFlipper::TimeOver)
        .Field("Init", &CoinFlipper::Init)
        .Method("InitTimer", &CoinFlipper::InitTimer)
        .Method("Showing_A", &CoinFlipper::Showing_A)
        .Method("Showing_B", &CoinFlipper::Showing_B)
        .Method("DurationADone", &CoinFlipper::DurationADone)
        .Method("TimerDone", &CoinFlipper::TimerDone);
}

void CoinFlipper::OnCreate() { instance = this; }

// Holds a running count of starts, not a FlipModes value; InitTimer adds one each time.
int CoinFlipper::CurrentFlipMode() { return Prefs::GetInt("currentFlipMode", 0); }

void CoinFlipper::SetCurrentFlipMode(int starts) {
    Prefs::SetInt("currentFlipMode", starts);
    Log::Info("FlipMode changed {}", starts);
    Prefs::Save();
}

// Clock and flags are set before Init is raised, so a listener already sees a fresh, running flip.
void CoinFlipper::InitTimer() {
    startTime = Time::Now();
    isFlipping = true;
    isDurationADone = isTimerDone = false;
    if (watchPanel) watchPanel->SetActive(true);
    if (losePanel) losePanel->SetActive(false);
    VeskGameConstants::isMultiplyCoinsFromInterim = false;
    SetCurrentFlipMode(CurrentFlipMode() + 1);
    // Replaces whatever mode the scene set, so the loop object goes off, the hold object goes on,
    // and TotalDuration uses the two phase lengths.
    flipMode = FlipModes::HOLD;
    if (CoinFlipLoop) CoinFlipLoop->SetActive(flipMode == FlipModes::LOOP);
    if (CoinFlipHold) {
        CoinFlipHold->SetActive(flipMode == FlipModes::HOLD);
        if (Ref<Animation> hold = CoinFlipHold->Get<Animation>()) hold->Play();
    }
    Init();
    if (flipMode == FlipModes::HOLD) SetRandomCoinMultiplier();
}

void CoinFlipper::SetRandomCoinMultiplier() {
    // Raised directly, without marking phase A done, so the animation's own mark raises it once more.
    if (Random::Range(0, 2) == 0) DurationA_Done();
}

// Has no guard, unlike the phase and end marks, so listeners hear of a side each time it is shown.
void CoinFlipper::Showing_A() {
    A_Shown();
    Log::Info("Setting A");
}

void CoinFlipper::Showing_B() {
    B_Shown();
    Log::Info("Setting B");
}

void CoinFlipper::DurationADone() {
    if (isDurationADone) return;
    // Set before the event, so a listener that calls back in cannot raise it twice.
    isDurationADone = true;
    DurationA_Done();
}

void CoinFlipper::TimerDone() {
    if (isTimerDone) return;
    isTimerDone = true;
    // The flip is marked as over before TimeOver, so listeners find it already stopped.
    isFlipping = false;
    TimeOver();
    Log::Info("TIME DONE!!!");
}

int CoinFlipper::TotalDuration() const { return flipMode == FlipModes::HOLD ? durationA + durationB : totalDuration; }

float CoinFlipper::TimeRemaining() const {
    // With phases of 3 and 2 seconds the total is 5, so 2 seconds after the start 3 remain.
    // Anything under a tenth of a second, including a negative rest, reads as 0.
    const float left = static_cast<float>(TotalDuration()) - (Time::Now() - startTime);
    return left < 0.1f ? 0.f : left;
}

void Redirector::Describe(Type<Redirector>& type) { type.Method("CallFunction", &Redirector::CallFunction); }

void Redirector::OnCreate() {
    // The parent is looked up once, at creation. Without a parent or a flipper on it, later calls
    // do nothing.
    if (Ref<Object> parent = Owner().Parent()) _coinFlipper = parent->Get<CoinFlipper>();
}

void Redirector::CallFunction(const std::string& methodName) {
    // The message goes to the flipper's object by name, so the text must match a method name
    // there, such as "TimerDone".
    if (_coinFlipper) _coinFlipper->Owner().SendMessage(methodName);
}

}  // namespace kerbside
