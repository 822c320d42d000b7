/*
 * Implements the preference interface on top of the engine's Prefs store and hands out the single
 * handler that the static facade forwards to. Ints, floats and text pass straight through under
 * the caller's key, while types the store cannot hold end in a warning and the caller's default.
 * The once-only flag helper builds on the same int calls, so flags are ordinary ints in the same
 * store.
 */
#include "game/framework/preferences/PreferencesFactory.h"

#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"

namespace kerbside {
namespace {

// Called from both getters and setters of the unsupported types, so each such call logs again.
void WarnUnsupported(std::string_view type) {
    Log::Warning("Preferences of type {} are not supported by the preference store and are not kept.", type);
}

/// The game's own preference store, without encryption.
class PlayerPrefsHandler final : public IPreferences {
public:
    bool SupportsSecurePrefs() const override { return false; }
    // This choice and the conversion one below are only remembered and reported back; the reads
    // and writes of this handler do not consult them.
    bool UseSecurePrefs() const override { return useSecurePrefs; }
    void SetUseSecurePrefs(bool use) override { useSecurePrefs = use; }
    bool AutoConvertUnsecurePrefs() const override { return autoConvert; }
    void SetAutoConvertUnsecurePrefs(bool convert) override { autoConvert = convert; }
    void SetPassPhrase(std::string_view) override {}

    void DeleteAll() override { Prefs::DeleteAll(); }
    // The secure choice is ignored here and in the calls below, so a key names one value whatever
    // is passed for it.
    void DeleteKey(std::string_view key, std::optional<bool>) override { Prefs::Delete(key); }
    bool HasKey(std::string_view key, std::optional<bool>) override { return Prefs::Has(key); }
    void Save() override { Prefs::Save(); }

    float GetFloat(std::string_view key, float fallback, std::optional<bool>) override {
        return Prefs::GetFloat(key, fallback);
    }
    int GetInt(std::string_view key, int fallback, std::optional<bool>) override {
        return Prefs::GetInt(key, fallback);
    }
    std::string GetString(std::string_view key, std::string_view fallback, std::optional<bool>) override {
        return Prefs::GetString(key, fallback);
    }
    bool GetBool(std::string_view, bool fallback, std::optional<bool>) override {
        WarnUnsupported("Boolean");
        // The default comes back whatever was set before, so callers must not rely on a round
        // trip.
        return fallback;
    }
    std::optional<Vec2> GetVector2(std::string_view, std::optional<Vec2> fallback, std::optional<bool>) override {
        WarnUnsupported("Vector2");
        return fallback;
    }
    std::optional<Vec3> GetVector3(std::string_view, std::optional<Vec3> fallback, std::optional<bool>) override {
        WarnUnsupported("Vector3");
        return fallback;
    }
    std::optional<Color> GetColor(std::string_view, std::optional<Color> fallback, std::optional<bool>) override {
        WarnUnsupported("Color");
        return fallback;
    }

    void SetFloat(std::string_view key, float value, std::optional<bool>) override { Prefs::SetFloat(key, value); }
    void SetInt(std::string_view key, int value, std::optional<bool>) override { Prefs::SetInt(key, value); }
    void SetString(std::string_view key, std::string_view value, std::optional<bool>) override {
        Prefs::SetString(key, value);
    }
    void SetBool(std::string_view, bool, std::optional<bool>) override { WarnUnsupported("bool"); }
    void SetVector2(std::string_view, Vec2, std::optional<bool>) override { WarnUnsupported("Vector2"); }
    void SetVector3(std::string_view, Vec3, std::optional<bool>) override { WarnUnsupported("Vector3"); }
    void SetColor(std::string_view, Color, std::optional<bool>) override { WarnUnsupported("Color"); }

private:
    bool useSecurePrefs = false;
    bool autoConvert = false;
};

}  // namespace

IPreferences& PreferencesFactory::Instance() {
    // Built on the first call and kept until the program ends. Callers share it by reference and
    // must not delete it.
    static PlayerPrefsHandler handler;
    return handler;
}

bool PreferencesFactory::CheckAndSetFlag(std::string_view key, std::string_view setAfterKey) {
    // A missing key reads as 0, so an earlier flag that was never set blocks this one. An empty
    // name means there is no condition.
    const bool after = setAfterKey.empty() || GetInt(setAfterKey, 0) == 1;
    // With A as the earlier flag and B as the key: A unset gives false and writes nothing; A = 1
    // and B unset writes B and gives true; the next call finds B = 1 and gives false.
    if (!after || GetInt(key, 0) == 1) return false;
    SetInt(key, 1);
    // Saving comes after the write, so that the new flag is part of what is saved.
    Save();
    return true;
}

}  // namespace kerbside
