/*
 * Keeps an amount inside its configured range, along with its best, the copies meant for the store
 * and their keys. Increases, resets and loading all pass through the setters, from where a change
 * flows to the saved copy, the owner's callback and then the best. LoadFromPrefs reads the store,
 * and UpdatePlayerPrefs writes the saved copies to it, not the live amounts.
 */
#include "game/gamestructure/counters/Counter.h"

#include <utility>

#include "engine/core/Math.h"
#include "game/framework/preferences/PreferencesFactory.h"

namespace kerbside {

Counter::Counter(const CounterConfiguration& configuration, std::string prefsPrefix, int identifier,
                 ICounterChangedCallback* callback, CounterOwnerKind ownerKind)
    : configuration(configuration), identifier(identifier) {
    // The owner is set after the default amount, so construction makes no callback. The prefix
    // must be in place before BuildKeys, which reads it.
    if (IsFloat()) {
        SetFloatAmount(configuration.FloatDefault);
    } else {
        SetIntAmount(configuration.IntDefault);
    }
    this->prefsPrefix = std::move(prefsPrefix);
    owner = callback;
    BuildKeys(ownerKind);
}

// A few player and level names replace the general keys. With the prefix "P0.L12.", a level's
// Score is kept at "P0.L12.TotalScore" and its best at "P0.L12.HS", while its Coins stay at
// "P0.L12.CI.Coins". Changing a key leaves amounts stored under the old one unread.
void Counter::BuildKeys(CounterOwnerKind ownerKind) {
    const std::string& name = configuration.Name;
    std::string key = (IsFloat() ? "CF." : "CI.") + name;
    std::string best = (IsFloat() ? "CFH." : "CIH.") + name;
    if (ownerKind == CounterOwnerKind::Player) {
        if (name == "Score") key = "TotalScore", best = "HS";
        if (name == "Coins") key = "TotalCoins";
        if (name == "Lives" || name == "Health") key = name;
    } else if (ownerKind == CounterOwnerKind::Level) {
        if (name == "Score") key = "TotalScore", best = "HS";
        if (name == "Progress") best = "ProgressBest";
    } else if (name == "Score") {
        best = "HS";
    }
    prefsKey = prefsPrefix + key;
    prefsKeyBest = prefsPrefix + best;
}

// The saved copy is updated before the callback, so the owner finds both in step; the best comes
// last, so its callback follows the amount's. With a maximum of 100, setting 130 on an amount of
// 90 keeps 100 and reports 90 as the old amount.
void Counter::SetIntAmount(int value) {
    if (value == intAmount) return;
    const int old = intAmount;
    intAmount = value < configuration.IntMinimum   ? configuration.IntMinimum
                : value > configuration.IntMaximum ? configuration.IntMaximum
                                                   : value;
    if (configuration.Save == CounterConfiguration::SaveType::Always) IntAmountSaved = intAmount;
    if (owner) owner->CounterIntAmountChanged(*this, old);
    if (intAmount > intAmountBest) SetIntAmountBest(intAmount);
}

void Counter::SetFloatAmount(float value) {
    if (Approximately(value, floatAmount)) return;
    const float old = floatAmount;
    floatAmount = value < configuration.FloatMinimum   ? configuration.FloatMinimum
                  : value > configuration.FloatMaximum ? configuration.FloatMaximum
                                                       : value;
    if (configuration.Save == CounterConfiguration::SaveType::Always) FloatAmountSaved = floatAmount;
    if (owner) owner->CounterFloatAmountChanged(*this, old);
    if (floatAmount > floatAmountBest) SetFloatAmountBest(floatAmount);
}

void Counter::SetIntAmountBest(int value) {
    if (value == intAmountBest) return;
    const int old = std::exchange(intAmountBest, value);
    if (configuration.SaveBest == CounterConfiguration::SaveType::Always) IntAmountBestSaved = value;
    if (owner) owner->CounterIntAmountBestChanged(*this, old);
}

void Counter::SetFloatAmountBest(float value) {
    if (Approximately(value, floatAmountBest)) return;
    const float old = std::exchange(floatAmountBest, value);
    if (configuration.SaveBest == CounterConfiguration::SaveType::Always) FloatAmountBestSaved = value;
    if (owner) owner->CounterFloatAmountBestChanged(*this, old);
}

// With a maximum of 2147483647, 2000000000 plus 1000000000 comes back as 2147483647. The final
// cast fits because both limits are ints.
int Counter::ClampedSum(int64_t a, int64_t b) const {
    const int64_t sum = a + b;
    if (sum < configuration.IntMinimum) return configuration.IntMinimum;
    if (sum > configuration.IntMaximum) return configuration.IntMaximum;
    return static_cast<int>(sum);
}

void Counter::Reset() {
    if (IsFloat()) {
        SetFloatAmount(configuration.FloatDefault);
    } else {
        SetIntAmount(configuration.IntDefault);
    }
}

// The position within the range: 50 between 0 and 200 gives 0.25. It needs a maximum above the
// minimum, as the width is the divisor.
float Counter::GetNormalisedAmount() const {
    if (IsFloat())
        return (floatAmount - configuration.FloatMinimum) / (configuration.FloatMaximum - configuration.FloatMinimum);
    // Wraps as 32-bit arithmetic does, which a range wider than an int would show.
    const auto difference = [](int a, int b) {
        return static_cast<int>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
    };
    return static_cast<float>(difference(intAmount, configuration.IntMinimum)) /
           static_cast<float>(difference(configuration.IntMaximum, configuration.IntMinimum));
}

void Counter::LoadFromPrefs() {
    if (IsFloat()) {
        const float amount =
            Saves() ? PreferencesFactory::GetFloat(prefsKey, configuration.FloatDefault) : configuration.FloatDefault;
        // The setters leave the saved copies alone when saving is off, so these are also assigned
        // directly. The best is set after the amount, because setting the amount may raise it.
        SetFloatAmount(amount);
        FloatAmountSaved = amount;
        const float best = SavesBest() ? PreferencesFactory::GetFloat(prefsKeyBest, configuration.FloatDefault)
                                       : configuration.FloatDefault;
        SetFloatAmountBest(best);
        FloatAmountBestSaved = best;
        return;
    }
    const int amount =
        Saves() ? PreferencesFactory::GetInt(prefsKey, configuration.IntDefault) : configuration.IntDefault;
    SetIntAmount(amount);
    IntAmountSaved = amount;
    const int best =
        SavesBest() ? PreferencesFactory::GetInt(prefsKeyBest, configuration.IntDefault) : configuration.IntDefault;
    SetIntAmountBest(best);
    IntAmountBestSaved = best;
}

void Counter::UpdatePlayerPrefs() const {
    if (IsFloat()) {
        if (Saves()) PreferencesFactory::SetFloat(prefsKey, FloatAmountSaved);
        if (SavesBest()) PreferencesFactory::SetFloat(prefsKeyBest, FloatAmountBestSaved);
        return;
    }
    if (Saves()) PreferencesFactory::SetInt(prefsKey, IntAmountSaved);
    if (SavesBest()) PreferencesFactory::SetInt(prefsKeyBest, IntAmountBestSaved);
}

// Changes memory only; UpdatePlayerPrefs has to follow for the amounts to reach the store.
void Counter::PushToSaved() {
    if (Saves()) {
        IntAmountSaved = intAmount;
        FloatAmountSaved = floatAmount;
    }
    if (SavesBest()) {
        IntAmountBestSaved = intAmountBest;
        FloatAmountBestSaved = floatAmountBest;
    }
}

}  // namespace kerbside
