#pragma once

#include <cstdint>
#include <string>

#include "game/gamestructure/counters/CounterConfiguration.h"

namespace kerbside {

class Counter;

/// Told about every change of a counter, with the amount before it.
class ICounterChangedCallback {
public:
    virtual ~ICounterChangedCallback() = default;
    virtual void CounterIntAmountChanged(Counter& counter, int oldAmount) = 0;
    virtual void CounterIntAmountBestChanged(Counter& counter, int oldAmount) = 0;
    virtual void CounterFloatAmountChanged(Counter& counter, float oldAmount) = 0;
    virtual void CounterFloatAmountBestChanged(Counter& counter, float oldAmount) = 0;
};

/// Which kind of item owns a counter, which decides some of its store keys.
enum class CounterOwnerKind { Other, Player, Level };

/// A named amount of a game item: clamped to its range, with the best amount ever reached, and saved copies of both
/// that are all that reaches the store. Only the amount of the configured kind means anything.
class Counter {
public:
    Counter(const CounterConfiguration& configuration, std::string prefsPrefix, int identifier,
            ICounterChangedCallback* owner, CounterOwnerKind ownerKind);

    const CounterConfiguration& Configuration() const { return configuration; }
    int Identifier() const { return identifier; }
    const std::string& PrefsKey() const { return prefsKey; }
    const std::string& PrefsKeyBest() const { return prefsKeyBest; }

    int IntAmount() const { return intAmount; }
    void SetIntAmount(int value);
    int IntAmountBest() const { return intAmountBest; }
    int IntAmountSaved = 0;
    int IntAmountBestSaved = 0;

    float FloatAmount() const { return floatAmount; }
    void SetFloatAmount(float value);
    float FloatAmountBest() const { return floatAmountBest; }
    float FloatAmountSaved = 0;
    float FloatAmountBestSaved = 0;

    // Sums are taken in 64 bits and then clamped, so a huge amount cannot wrap round to a negative balance.
    void Increase(int amount) { SetIntAmount(ClampedSum(intAmount, amount)); }
    void Decrease(int amount) { SetIntAmount(ClampedSum(intAmount, -int64_t{amount})); }
    void Increase(float amount) { SetFloatAmount(floatAmount + amount); }
    void Decrease(float amount) { SetFloatAmount(floatAmount - amount); }
    void Set(int amount) { SetIntAmount(amount); }
    void Set(float amount) { SetFloatAmount(amount); }
    /// Back to the default amount; the best stays.
    void Reset();

    float GetInt() const { return static_cast<float>(intAmount); }
    float GetFloat() const { return floatAmount; }
    float GetNormalisedAmount() const;
    float GetAsPercent() const { return GetNormalisedAmount() * 100; }

    void LoadFromPrefs();
    /// Writes the saved copies; the caller saves the store.
    void UpdatePlayerPrefs() const;
    void PushToSaved();

    /// a + b, within the counter's range, or a itself to keep the counter's own rules when b is 0.
    int ClampedSum(int64_t a, int64_t b) const;

private:
    bool IsFloat() const { return configuration.CounterType == CounterConfiguration::CounterTypeEnum::Float; }
    bool Saves() const { return configuration.Save != CounterConfiguration::SaveType::None; }
    bool SavesBest() const { return configuration.SaveBest != CounterConfiguration::SaveType::None; }
    void SetIntAmountBest(int value);
    void SetFloatAmountBest(float value);
    void BuildKeys(CounterOwnerKind ownerKind);

    CounterConfiguration configuration;
    int identifier;
    std::string prefsPrefix;
    ICounterChangedCallback* owner = nullptr;  ///< the item that holds this counter, or none
    std::string prefsKey, prefsKeyBest;
    int intAmount = 0;
    int intAmountBest = 0;
    float floatAmount = 0;
    float floatAmountBest = 0;
};

}  // namespace kerbside
