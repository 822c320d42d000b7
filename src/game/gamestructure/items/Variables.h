#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Math.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

/// A named, typed value of a game item or the game manager, found by its tag. A persistent one is read from and
/// written to the store under the owner's prefix and its tag.
template <class T>
struct Variable {
    static void Describe(Type<Variable>& type);

    std::string Tag;
    LocalisableText Name;
    std::string Category;
    T DefaultValue{};
    bool PersistChanges = false;
    T Value{};
};

using BoolVariable = Variable<bool>;
using IntVariable = Variable<int>;
using FloatVariable = Variable<float>;
using StringVariable = Variable<std::string>;
using Vector2Variable = Variable<Vec2>;
using Vector3Variable = Variable<Vec3>;
using ColorVariable = Variable<Color>;

/// The variables of one owner, by type.
class Variables {
public:
    enum class VariableType { Bool, Float, Int, String, Vector2, Vector3, Color };

    static void Describe(Type<Variables>& type);

    void Load(const std::string& prefix, std::optional<bool> useSecurePrefs = {});
    /// Writes every persistent value, defaults included; the caller saves the store.
    void UpdatePlayerPrefs(const std::string& prefix, std::optional<bool> useSecurePrefs = {}) const;

    // The first of that type with the tag, or null.
    BoolVariable* GetBool(std::string_view tag) { return Find(BoolVariables, tag); }
    IntVariable* GetInt(std::string_view tag) { return Find(IntVariables, tag); }
    FloatVariable* GetFloat(std::string_view tag) { return Find(FloatVariables, tag); }
    StringVariable* GetString(std::string_view tag) { return Find(StringVariables, tag); }
    Vector2Variable* GetVector2(std::string_view tag) { return Find(Vector2Variables, tag); }
    Vector3Variable* GetVector3(std::string_view tag) { return Find(Vector3Variables, tag); }
    ColorVariable* GetColor(std::string_view tag) { return Find(ColorVariables, tag); }

    std::vector<BoolVariable> BoolVariables;
    std::vector<IntVariable> IntVariables;
    std::vector<FloatVariable> FloatVariables;
    std::vector<StringVariable> StringVariables;
    std::vector<Vector2Variable> Vector2Variables;
    std::vector<Vector3Variable> Vector3Variables;
    std::vector<ColorVariable> ColorVariables;

private:
    template <class T>
    static Variable<T>* Find(std::vector<Variable<T>>& variables, std::string_view tag) {
        for (Variable<T>& variable : variables) {
            if (variable.Tag == tag) return &variable;
        }
        return nullptr;
    }
};

}  // namespace kerbside
