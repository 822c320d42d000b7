/*
 * Gives the framework one static entry point for stored preferences and an interface that hides
 * which store lies behind it. A call on the static class fetches the shared instance and forwards
 * its arguments, adding defaults where the caller left them out. The virtual functions carry no
 * default arguments, so the static wrappers are the one place where those are set. Flags are a
 * thin layer over ints, where 1 means set and anything else, including a missing key, means not
 * set. Writing and saving are separate steps, and only the check-and-set helper does both.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/Color.h"
#include "engine/core/Math.h"

namespace kerbside {

/// Where the framework's preferences go. The one implementation keeps ints, floats and text in the game's preference
/// store under the same keys, and has no secure storage.
class IPreferences {
public:
    // Virtual so that an implementation deleted through this interface runs its own destructor.
    virtual ~IPreferences() = default;

    virtual bool SupportsSecurePrefs() const = 0;
    virtual bool UseSecurePrefs() const = 0;
    // Sets the general choice, while the optional argument on the calls below lets a caller state
    // one for a single access.
    virtual void SetUseSecurePrefs(bool use) = 0;
    virtual bool AutoConvertUnsecurePrefs() const = 0;
    virtual void SetAutoConvertUnsecurePrefs(bool convert) = 0;
    virtual void SetPassPhrase(std::string_view passPhrase) = 0;

    virtual void DeleteAll() = 0;
    // The optional has three states: true, false, or empty when the caller states no choice of its
    // own.
    virtual void DeleteKey(std::string_view key, std::optional<bool> useSecurePrefs) = 0;
    virtual bool HasKey(std::string_view key, std::optional<bool> useSecurePrefs) = 0;
    virtual void Save() = 0;

    virtual float GetFloat(std::string_view key, float defaultValue, std::optional<bool> useSecurePrefs) = 0;
    virtual int GetInt(std::string_view key, int defaultValue, std::optional<bool> useSecurePrefs) = 0;
    // Returns an owned string, so the result does not depend on the lifetime of the key or the
    // default passed in.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue,
                                  std::optional<bool> useSecurePrefs) = 0;
    virtual bool GetBool(std::string_view key, bool defaultValue, std::optional<bool> useSecurePrefs) = 0;
    // The default is optional for vectors and colours, so a caller can pass an empty one and tell
    // "no value" from a real zero vector.
    virtual std::optional<Vec2> GetVector2(std::string_view key, std::optional<Vec2> defaultValue,
                                           std::optional<bool> useSecurePrefs) = 0;
    virtual std::optional<Vec3> GetVector3(std::string_view key, std::optional<Vec3> defaultValue,
                                           std::optional<bool> useSecurePrefs) = 0;
    virtual std::optional<Color> GetColor(std::string_view key, std::optional<Color> defaultValue,
                                          std::optional<bool> useSecurePrefs) = 0;

    // Setters return nothing, so a caller cannot learn from the call whether the value was kept.
    virtual void SetFloat(std::string_view key, float value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetInt(std::string_view key, int value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetString(std::string_view key, std::string_view value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetBool(std::string_view key, bool value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetVector2(std::string_view key, Vec2 value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetVector3(std::string_view key, Vec3 value, std::optional<bool> useSecurePrefs) = 0;
    virtual void SetColor(std::string_view key, Color value, std::optional<bool> useSecurePrefs) = 0;
};

/// The framework's preferences, forwarded to one IPreferences made on first use. Booleans, vectors and colours are
/// not kept: their getters give the default and their setters store nothing, each with a warning.
class PreferencesFactory {
public:
    // The reference stays valid for the rest of the program, and every wrapper below goes through
    // it.
    static IPreferences& Instance();

    static bool SupportsSecurePrefs() { return Instance().SupportsSecurePrefs(); }
    static bool UseSecurePrefs() { return Instance().UseSecurePrefs(); }
    static void SetUseSecurePrefs(bool use) { Instance().SetUseSecurePrefs(use); }
    static bool AutoConvertUnsecurePrefs() { return Instance().AutoConvertUnsecurePrefs(); }
    static void SetAutoConvertUnsecurePrefs(bool convert) { Instance().SetAutoConvertUnsecurePrefs(convert); }
    // Forwarded like the rest, but the present handler does nothing with the phrase.
    static void SetPassPhrase(std::string_view passPhrase) { Instance().SetPassPhrase(passPhrase); }

    // Clears the whole store and not just the flags or the keys of one feature, so unrelated
    // settings go too.
    static void DeleteAll() { Instance().DeleteAll(); }
    // Deleting and testing for a key offer no choice per call; they pass an empty one on.
    static void DeleteKey(std::string_view key) { Instance().DeleteKey(key, std::nullopt); }
    static bool HasKey(std::string_view key) { return Instance().HasKey(key, std::nullopt); }
    // Plain setters do not call this, so code that needs its values written out must call it after
    // the last of them.
    static void Save() { Instance().Save(); }

    // The empty braces make an optional without a value, which is not the same as passing false.
    static float GetFloat(std::string_view key, float defaultValue = 0, std::optional<bool> secure = {}) {
        return Instance().GetFloat(key, defaultValue, secure);
    }
    // A missing key and a stored value equal to the default look alike; use HasKey where the
    // difference matters.
    static int GetInt(std::string_view key, int defaultValue = 0, std::optional<bool> secure = {}) {
        return Instance().GetInt(key, defaultValue, secure);
    }
    // Without a default, a missing key reads as empty text.
    static std::string GetString(std::string_view key, std::string_view defaultValue = {},
                                 std::optional<bool> secure = {}) {
        return Instance().GetString(key, defaultValue, secure);
    }
    // The present handler always gives back the default here. Store a yes or no as an int of 1 or
    // 0, as the flags below do.
    static bool GetBool(std::string_view key, bool defaultValue = false, std::optional<bool> secure = {}) {
        return Instance().GetBool(key, defaultValue, secure);
    }
    // Leaving the default out gives an empty optional, so test the result before using it.
    static std::optional<Vec2> GetVector2(std::string_view key, std::optional<Vec2> defaultValue = {},
                                          std::optional<bool> secure = {}) {
        return Instance().GetVector2(key, defaultValue, secure);
    }
    static std::optional<Vec3> GetVector3(std::string_view key, std::optional<Vec3> defaultValue = {},
                                          std::optional<bool> secure = {}) {
        return Instance().GetVector3(key, defaultValue, secure);
    }
    static std::optional<Color> GetColor(std::string_view key, std::optional<Color> defaultValue = {},
                                         std::optional<bool> secure = {}) {
        return Instance().GetColor(key, defaultValue, secure);
    }
    static void SetFloat(std::string_view key, float value, std::optional<bool> secure = {}) {
        Instance().SetFloat(key, value, secure);
    }
    // Changes the value without saving; several writes can share one Save.
    static void SetInt(std::string_view key, int value, std::optional<bool> secure = {}) {
        Instance().SetInt(key, value, secure);
    }
    static void SetString(std::string_view key, std::string_view value, std::optional<bool> secure = {}) {
        Instance().SetString(key, value, secure);
    }
    // Stores nothing with the present handler, so a later GetBool still gives its default.
    static void SetBool(std::string_view key, bool value, std::optional<bool> secure = {}) {
        Instance().SetBool(key, value, secure);
    }
    static void SetVector2(std::string_view key, Vec2 value, std::optional<bool> secure = {}) {
        Instance().SetVector2(key, value, secure);
    }
    static void SetVector3(std::string_view key, Vec3 value, std::optional<bool> secure = {}) {
        Instance().SetVector3(key, value, secure);
    }
    static void SetColor(std::string_view key, Color value, std::optional<bool> secure = {}) {
        Instance().SetColor(key, value, secure);
    }

    /// Sets `key` to 1 and saves, once, and only after `setAfterKey` (when given) was set.
    static bool CheckAndSetFlag(std::string_view key, std::string_view setAfterKey = {});
    // Only exactly 1 counts as set: a stored 2 reads as not set, and CheckAndSetFlag applies the
    // same test.
    static bool IsFlagSet(std::string_view key) { return GetInt(key, 0) == 1; }
    /// Not saved.
    static void SetFlag(std::string_view key) { SetInt(key, 1); }
    // Removing the key makes the next read fall back to 0, so CheckAndSetFlag can succeed for it
    // again. This is not saved either.
    static void ClearFlag(std::string_view key) { DeleteKey(key); }
};

}  // namespace kerbside
