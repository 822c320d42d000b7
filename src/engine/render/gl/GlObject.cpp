/*
 * Creates and deletes GL objects by kind, each stamped with the serial of the context it was made
 * in. A name counts only while that serial is the current one, so the destructor leaves alone a
 * number that may by then belong to another object in a newer context.
 */
#include "engine/render/gl/GlObject.h"

#include <GLES3/gl3.h>

#include "engine/platform/Window.h"

namespace kerbside {

GlObject::GlObject(Kind kind) : kind(kind), context(Window::ContextSerial()) {
    switch (kind) {
        case Kind::Buffer: glGenBuffers(1, &name); break;
        case Kind::VertexArray: glGenVertexArrays(1, &name); break;
        case Kind::Texture: glGenTextures(1, &name); break;
        case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
        case Kind::Program: name = glCreateProgram(); break;
    }
}

// Swaps, so the old object passes to the other side: after uploaded = {}, the temporary deletes it
// as the statement ends.
GlObject& GlObject::operator=(GlObject&& other) noexcept {
    std::swap(kind, other.kind);
    std::swap(name, other.name);
    std::swap(context, other.context);
    return *this;
}

GlObject::~GlObject() {
    if (!*this) return;
    switch (kind) {
        case Kind::Buffer: glDeleteBuffers(1, &name); break;
        case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
        case Kind::Texture: glDeleteTextures(1, &name); break;
        case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
        case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
        case Kind::Program: glDeleteProgram(name); break;
    }
}

GlObject::operator bool() const { return name != 0 && context == Window::ContextSerial(); }

}  // namespace kerbside
