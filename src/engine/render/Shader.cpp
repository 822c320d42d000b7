/*
 * Builds a GL program from two sources and spares it needless uniform uploads. Each Set looks up
 * the uniform's slot with Find, and Changes decides whether the value has to go to GL. The slots
 * mirror what the program holds, so its uniforms must be set only through Set, and after Use,
 * because glUniform acts on the program in use.
 */
#include "engine/render/Shader.h"

#include <array>
#include <cstring>
#include <stdexcept>
#include <string>

#include <GLES3/gl3.h>

namespace kerbside {
namespace {

// The version must be the first line of a GLSL source. Line numbers in the compiler's messages run
// two ahead of the source's own because of these lines.
constexpr std::string_view Preamble = "#version 300 es\nprecision highp float;\n";

/// Returns what the compiler had to say.
std::string Attach(GLuint program, GLenum stage, std::string_view source) {
    const std::string text = std::string(Preamble).append(source);
    const char* start = text.c_str();
    const GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &start, nullptr);
    glCompileShader(shader);
    std::array<char, 1024> log{};
    glGetShaderInfoLog(shader, log.size(), nullptr, log.data());
    glAttachShader(program, shader);
    // Only marks the shader: GL keeps it for as long as it is attached to the program.
    glDeleteShader(shader);
    return log.data();
}

}  // namespace

Shader::Shader(std::string_view vertexSource, std::string_view fragmentSource) {
    // Compile failures are not tested one by one, since a program with a broken shader does not
    // link. The logs are kept for that message.
    std::string messages = Attach(program.Name(), GL_VERTEX_SHADER, vertexSource);
    messages += Attach(program.Name(), GL_FRAGMENT_SHADER, fragmentSource);
    glLinkProgram(program.Name());
    GLint linked = 0;
    glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
    if (linked) return;
    std::array<char, 1024> log{};
    glGetProgramInfoLog(program.Name(), log.size(), nullptr, log.data());
    throw std::runtime_error("a shader does not build: " + messages + log.data());
}

void Shader::Use() const { glUseProgram(program.Name()); }

void Shader::Set(const char* uniform, int value) const {
    // The int is kept as its raw bytes, which works because it is as wide as a float.
    if (Slot& slot = Find(uniform); Changes(slot, &value, 1)) glUniform1i(slot.location, value);
}
void Shader::Set(const char* uniform, float value) const {
    if (Slot& slot = Find(uniform); Changes(slot, &value, 1)) glUniform1f(slot.location, value);
}
void Shader::Set(const char* uniform, Vec2 value) const {
    if (Slot& slot = Find(uniform); Changes(slot, &value.x, 2)) glUniform2fv(slot.location, 1, &value.x);
}
void Shader::Set(const char* uniform, Vec3 value) const {
    if (Slot& slot = Find(uniform); Changes(slot, &value.x, 3)) glUniform3fv(slot.location, 1, &value.x);
}
void Shader::Set(const char* uniform, Vec4 value) const {
    if (Slot& slot = Find(uniform); Changes(slot, &value.x, 4)) glUniform4fv(slot.location, 1, &value.x);
}
void Shader::Set(const char* uniform, const Mat4& value) const {
    if (Slot& slot = Find(uniform); Changes(slot, &value[0].x, 16))
        glUniformMatrix4fv(slot.location, 1, GL_FALSE, &value[0].x);
}

Shader::Slot& Shader::Find(const char* uniform) const {
    const std::string_view name(uniform);
    // Looked up by view, so a std::string is made only the first time a name is seen.
    if (const auto found = slots.find(name); found != slots.end()) return found->second;
    // A missing uniform is stored too, with location -1, so GL is not asked again.
    return slots.emplace(name, Slot{.location = glGetUniformLocation(program.Name(), uniform)}).first->second;
}

bool Shader::Changes(Slot& slot, const void* data, int count) {
    if (slot.location < 0) return false;
    const size_t bytes = static_cast<size_t>(count) * sizeof(float);
    // The size is compared as well, so a first upload of 0 is not mistaken for the zeros of a
    // fresh slot.
    if (slot.size == count && std::memcmp(slot.value.data(), data, bytes) == 0) return false;
    std::memcpy(slot.value.data(), data, bytes);
    slot.size = count;
    return true;
}

}  // namespace kerbside
