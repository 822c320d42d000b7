#pragma once

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// A rectangle of a texture: x, y, width and height, as fractions of the texture from its bottom left.
struct UvRect {
    static void Describe(Type<UvRect>& type);
    float x = 0, y = 0, width = 1, height = 1;
};

/// Shows a part of the texture on each face of the box drawn by its object, set when created. A face's rectangle
/// is given by its top edge: it reaches down from `y`. Faces are named as seen from in front of the box (looking
/// forward, along +Z): the front faces back towards the viewer.
class SetCubeUvs : public Component {
public:
    static void Describe(Type<SetCubeUvs>& type);
    bool AllSameAsFront = false;
    UvRect UvsFront, UvsBack, UvsLeft, UvsRight, UvsTop, UvsBottom;

private:
    void OnCreate() override;
};

/// Shows a part of the texture on the flat quad drawn by its object; its rectangle reaches up from `y`.
class SetQuadUvs : public Component {
public:
    static void Describe(Type<SetQuadUvs>& type);
    UvRect Uvs;
    void SetUVs(UvRect rect);

private:
    void OnCreate() override { SetUVs(Uvs); }
};

}  // namespace kerbside
