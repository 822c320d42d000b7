/*
 * Forwards the free functions to the PrefStore of the current engine, looked up anew on each call,
 * and turns its variants into plain types.
 */
#include "engine/platform/Prefs.h"

#include "engine/platform/PrefStore.h"
#include "engine/scene/Engine.h"

namespace kerbside::Prefs {
namespace {

PrefStore& Store() { return Engine::Current().Get<PrefStore>(); }

template <class T, class Fallback>
T Get(std::string_view key, Fallback fallback) {
    // A missing key gives a null pointer, for which get_if returns null too, so it ends like a
    // wrong type: after SetInt("x", 3), GetFloat("x", 1) gives 1, not 3.
    const T* value = std::get_if<T>(Store().Find(key));
    return value ? *value : T(fallback);
}

}  // namespace

int GetInt(std::string_view key, int fallback) { return Get<int>(key, fallback); }
float GetFloat(std::string_view key, float fallback) { return Get<float>(key, fallback); }
std::string GetString(std::string_view key, std::string_view fallback) { return Get<std::string>(key, fallback); }

void SetInt(std::string_view key, int value) { Store().Set(key, value); }
void SetFloat(std::string_view key, float value) { Store().Set(key, value); }
void SetString(std::string_view key, std::string_view value) { Store().Set(key, std::string(value)); }

bool Has(std::string_view key) { return Store().Find(key) != nullptr; }
void Delete(std::string_view key) { Store().Delete(key); }
void DeleteAll() { Store().DeleteAll(); }
void Save() { Store().Save(); }

}  // namespace kerbside::Prefs
