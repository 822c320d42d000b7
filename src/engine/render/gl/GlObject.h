#pragma once

#include <utility>

namespace kerbside {

/// Owns one object of the GL context. It may outlive the context, and is then simply empty.
class GlObject {
public:
    enum class Kind { Buffer, VertexArray, Texture, Renderbuffer, Framebuffer, Program };

    GlObject() = default;
    /// Needs an open window.
    explicit GlObject(Kind kind);
    GlObject(GlObject&& other) noexcept { *this = std::move(other); }
    GlObject& operator=(GlObject&& other) noexcept;
    ~GlObject();

    explicit operator bool() const;
    unsigned Name() const { return name; }

private:
    Kind kind = Kind::Buffer;
    unsigned name = 0;
    unsigned context = 0;
};

}  // namespace kerbside
