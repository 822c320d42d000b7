#pragma once

#include "engine/render/Texture.h"
#include "engine/render/gl/GlObject.h"

namespace kerbside {

template <class T>
class Type;

/// A picture that a camera draws into, for a mirror or a map; give its Color() to a material to show it. Shared as an
/// Asset; in a scene file, `{size: [256, 256]}`.
class RenderTexture {
public:
    static void Describe(Type<RenderTexture>& type);

    RenderTexture() = default;
    explicit RenderTexture(glm::ivec2 pixels) : size(pixels) {}

    glm::ivec2 Size() const { return glm::ivec2(size); }
    /// Made at the size given first.
    const Asset<Texture>& Color() const;

    /// For the engine's drawing code: binds the frame to draw into, with a depth buffer of its own.
    void Bind() const;
    /// After drawing, so that the texture reads well from afar.
    void Finish() const;
    /// Reads the pixels back; for tests and snapshots.
    Picture Read() const;

private:
    void CheckSize();

    Vec2 size{256, 256};  ///< pixels
    mutable Asset<Texture> color;
    mutable GlObject depth, framebuffer;
};

}  // namespace kerbside
