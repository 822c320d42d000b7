#pragma once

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

    // Each sets a uniform of the program in use. One that the program lacks is passed over.
    void Set(const char* uniform, int value) const;
    void Set(const char* uniform, float value) const;
    void Set(const char* uniform, Vec2 value) const;
    void Set(const char* uniform, Vec3 value) const;
    void Set(const char* uniform, Vec4 value) const;
    void Set(const char* uniform, const Mat4& value) const;

private:
    /// Asked of GL once per name: the driver's own look-up costs more than the upload it serves.
    int Location(const char* uniform) const;

    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view name) const { return std::hash<std::string_view>{}(name); }
    };

    GlObject program{GlObject::Kind::Program};
    mutable std::unordered_map<std::string, int, NameHash, std::equal_to<>> locations;
};

}  // namespace kerbside
