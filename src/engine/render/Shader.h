#pragma once

#include <array>
#include <string>
#include <string_view>
#include <unordered_map>

#include "engine/core/Math.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

/// A linked GL program, for the engine's own drawing code. Make one only while drawing, when the context is open.
class Shader {
public:
    /// The sources are GLSL ES 3.00 without the version and precision lines. Throws with the compiler's message.
    Shader(std::string_view vertexSource, std::string_view fragmentSource);

    void Use() const;

    // Each sets a uniform of the program in use. One that the program lacks is passed over, and so is a value the
    // uniform already holds: a software renderer checks its state anew after every upload.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    /// A uniform's place, asked of GL once per name (the driver's look-up costs more than the upload it serves), and
    /// the value last uploaded to it.
    struct Slot {
        int location = -1;
        int size = 0;  ///< floats held in `value`; 0 before the first upload
        std::array<float, 16> value{};
    };

    Slot& Find(const char* uniform) const;
    /// Whether `count` floats from `data` differ from what the slot holds; if so, they are kept as its value.
    static bool Changes(Slot& slot, const void* data, int count);

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    GlObject program{GlObject::Kind::Program};
    mutable std::unordered_map<std::string, Slot, NameHash, std::equal_to<>> slots;
};

}  // namespace kerbside
