/*
 * Loads and saves lists of typed variables through PreferencesFactory, each under a key made of a
 * prefix and the variable's tag. LoadAll and WriteAll hold the shared loop, and overloads of Read
 * and Write pick the factory call from the value's type. Variables that do not persist take their
 * default on loading and are skipped on saving. Load and UpdatePlayerPrefs need the same prefix
 * for values to be found again.
 */
#include "game/gamestructure/items/Variables.h"

#include "engine/scene/Type.h"
#include "game/framework/preferences/PreferencesFactory.h"

namespace kerbside {
namespace {

using Secure = std::optional<bool>;

// These overloads must stay above LoadAll and WriteAll. For built-in types and std::string, a
// template does not find overloads declared after it.
bool Read(const std::string& key, bool fallback, Secure secure) {
    return PreferencesFactory::GetBool(key, fallback, secure);
}
int Read(const std::string& key, int fallback, Secure secure) {
    return PreferencesFactory::GetInt(key, fallback, secure);
}
float Read(const std::string& key, float fallback, Secure secure) {
    return PreferencesFactory::GetFloat(key, fallback, secure);
}
std::string Read(const std::string& key, const std::string& fallback, Secure secure) {
    return PreferencesFactory::GetString(key, fallback, secure);
}
// An absent vector or colour reads as zero, or as white.
Vec2 Read(const std::string& key, Vec2 fallback, Secure secure) {
    return PreferencesFactory::GetVector2(key, fallback, secure).value_or(Vec2(0));
}
Vec3 Read(const std::string& key, Vec3 fallback, Secure secure) {
    return PreferencesFactory::GetVector3(key, fallback, secure).value_or(Vec3(0));
}
// The caller's fallback goes to the factory; white applies only if the factory returns no value at
// all.
Color Read(const std::string& key, Color fallback, Secure secure) {
    return PreferencesFactory::GetColor(key, fallback, secure).value_or(Colors::White);
}

// A string literal passed as the value would choose this overload, since a pointer converts to
// bool before it converts to std::string. WriteAll passes real std::string values, so it reaches
// the right one.
void Write(const std::string& key, bool value, Secure secure) { PreferencesFactory::SetBool(key, value, secure); }
void Write(const std::string& key, int value, Secure secure) { PreferencesFactory::SetInt(key, value, secure); }
void Write(const std::string& key, float value, Secure secure) { PreferencesFactory::SetFloat(key, value, secure); }
void Write(const std::string& key, const std::string& value, Secure secure) {
    PreferencesFactory::SetString(key, value, secure);
}
void Write(const std::string& key, Vec2 value, Secure secure) { PreferencesFactory::SetVector2(key, value, secure); }
void Write(const std::string& key, Vec3 value, Secure secure) { PreferencesFactory::SetVector3(key, value, secure); }
void Write(const std::string& key, Color value, Secure secure) { PreferencesFactory::SetColor(key, value, secure); }

// With prefix "P0." and tag "Gold", a persistent variable is read from "P0.Gold". Any Value held
// before the call is overwritten, whether or not the variable persists.
template <class T>
void LoadAll(std::vector<Variable<T>>& variables, const std::string& prefix, Secure secure) {
    for (Variable<T>& variable : variables) {
        variable.Value = variable.PersistChanges ? Read(prefix + variable.Tag, variable.DefaultValue, secure)
                                                 : variable.DefaultValue;
    }
}

template <class T>
void WriteAll(const std::vector<Variable<T>>& variables, const std::string& prefix, Secure secure) {
    for (const Variable<T>& variable : variables) {
        // The current value is written even when it equals the default. For a variable that does
        // not persist, an existing key is left as it is, not removed.
        if (variable.PersistChanges) Write(prefix + variable.Tag, variable.Value, secure);
    }
}

}  // namespace

// Value is not described here, because it is runtime state that Load fills from the preferences or
// DefaultValue.
template <class T>
void Variable<T>::Describe(Type<Variable>& type) {
    type.Field("Tag", &Variable::Tag)
        .Field("Name", &Variable::Name)
        .Field("Category", &Variable::Category)
        .Field("DefaultValue", &Variable::DefaultValue)
        .Field("PersistChanges", &Variable::PersistChanges);
}

// The body of Describe is visible only in this source file, so each supported type must be
// instantiated here. A further type also needs Read and Write overloads, a list in Variables, and
// a line in Describe, Load and UpdatePlayerPrefs.
template struct Variable<bool>;
template struct Variable<int>;
template struct Variable<float>;
template struct Variable<std::string>;
template struct Variable<Vec2>;
template struct Variable<Vec3>;
template struct Variable<Color>;

void Variables::Describe(Type<Variables>& type) {
    type.Field("BoolVariables", &Variables::BoolVariables)
        .Field("IntVariables", &Variables::IntVariables)
        .Field("FloatVariables", &Variables::FloatVariables)
        .Field("StringVariables", &Variables::StringVariables)
        .Field("Vector2Variables", &Variables::Vector2Variables)
        .Field("Vector3Variables", &Variables::Vector3Variables)
        .Field("ColorVariables", &Variables::ColorVariables);
}

// Keys do not include the type, so a tag used in two lists under one prefix leads to the same key.
void Variables::Load(const std::string& prefix, Secure secure) {
    LoadAll(BoolVariables, prefix, secure);
    LoadAll(FloatVariables, prefix, secure);
    LoadAll(IntVariables, prefix, secure);
    LoadAll(StringVariables, prefix, secure);
    LoadAll(Vector2Variables, prefix, secure);
    LoadAll(Vector3Variables, prefix, secure);
    LoadAll(ColorVariables, prefix, secure);
}

// Changes no variable; it only hands values to the factory. If two lists share a tag, the list
// written later here comes last.
void Variables::UpdatePlayerPrefs(const std::string& prefix, Secure secure) const {
    WriteAll(BoolVariables, prefix, secure);
    WriteAll(FloatVariables, prefix, secure);
    WriteAll(IntVariables, prefix, secure);
    WriteAll(StringVariables, prefix, secure);
    WriteAll(Vector2Variables, prefix, secure);
    WriteAll(Vector3Variables, prefix, secure);
    WriteAll(ColorVariables, prefix, secure);
}

}  // namespace kerbside
