#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/EnumNames.h"

namespace kerbside {

/// What a stored property's setter does besides writing.
struct SetterRule {
    bool saves = true;          ///< flushes the store at once
    bool positiveOnly = false;  ///< a value not above 0 is stored as 0
    std::string_view log;       ///< logged, followed by the value
};
inline constexpr SetterRule Unsaved{.saves = false};

namespace detail {

int ReadStored(std::string_view key, int fallback);
float ReadStored(std::string_view key, float fallback);
bool ReadStored(std::string_view key, bool fallback);
std::string ReadStored(std::string_view key, std::string_view fallback);
void WriteStored(std::string_view key, int value);
void WriteStored(std::string_view key, float value);
void WriteStored(std::string_view key, bool value);
void WriteStored(std::string_view key, std::string_view value);
void FinishSet(const SetterRule& rule, std::string_view shown);
std::vector<bool> ReadArray(std::string_view key, bool element, int size);
std::vector<int> ReadArray(std::string_view key, int element, int size);
void WriteArray(std::string_view key, const std::vector<bool>& values);
void WriteArray(std::string_view key, const std::vector<int>& values);

template <class T>
struct Defaults {
    using Type = T;
};
template <>
struct Defaults<std::string> {
    using Type = std::string_view;
};

template <class T>
std::string Shown(const T& value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::is_enum_v<T>) {
        return EnumName(value);
    } else if constexpr (std::same_as<T, std::string>) {
        return value;
    } else {
        return std::to_string(value);
    }
}

}  // namespace detail

/// One preference key read on every use, with a built-in default, and written by `Set`: the settings store declares
/// its properties as these, a line each. Booleans are the ints 1 and 0, enumerations their members' names.
///
///     static constexpr Stored<float> MasterVolume{"MasterVolume", 0.5f};
///     float volume = VeskGameConstants::MasterVolume();
///     VeskGameConstants::MasterVolume.Set(0.8f);
template <class T>
class Stored {
public:
    using Default = typename detail::Defaults<T>::Type;
    /// A default that is read at the moment of the read, such as another property.
    using FollowedDefault = T (*)();

    constexpr Stored(std::string_view key, Default fallback, SetterRule rule = {})
        : key(key), fallback(fallback), rule(rule) {}
    constexpr Stored(std::string_view key, FollowedDefault followed, SetterRule rule = {})
        : key(key), followed(followed), rule(rule) {}

    T operator()() const {
        const Default now = followed ? Default(followed()) : fallback;
        if constexpr (std::is_enum_v<T>) {
            return ParseEnum<T>(detail::ReadStored(key, EnumName(now))).value_or(now);
        } else {
            return T(detail::ReadStored(key, now));
        }
    }

    void Set(const T& value) const {
        T stored = value;
        if constexpr (std::is_arithmetic_v<T> && !std::same_as<T, bool>) {
            if (rule.positiveOnly && !(stored > 0)) stored = 0;
        }
        if constexpr (std::is_enum_v<T>) {
            detail::WriteStored(key, EnumName(stored));
        } else {
            detail::WriteStored(key, stored);
        }
        detail::FinishSet(rule, rule.log.empty() ? std::string() : detail::Shown(value));
    }

    constexpr std::string_view Key() const { return key; }

private:
    std::string_view key;
    Default fallback{};
    FollowedDefault followed = nullptr;
    SetterRule rule;
};

/// An array kept with the array encoding; the default fills a missing key only.
template <class T>
class StoredArray {
public:
    constexpr StoredArray(std::string_view key, T element, int size, SetterRule rule = {})
        : key(key), element(element), size(size), rule(rule) {}

    std::vector<T> operator()() const { return detail::ReadArray(key, element, size); }
    void Set(const std::vector<T>& values) const {
        detail::WriteArray(key, values);
        detail::FinishSet(rule, {});
    }
    constexpr std::string_view Key() const { return key; }

private:
    std::string_view key;
    T element;
    int size;
    SetterRule rule;
};

}  // namespace kerbside
