#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;
class Drawable;
class MeshRenderer;

/// Scrolls the texture of one of its renderer's materials, as for flowing water or a moving belt. The renderer gets
/// its own copy of that material, so others that share it stand still.
class ScrollMaterialComponent : public Component {
public:
    static void Describe(Type<ScrollMaterialComponent>& type);

    /// The mesh's material slot, in the mesh's order.
    int MaterialIndex = 0;
    Vec2 AnimationRate{1, 0};  ///< repeats of the texture per second of game time
    /// The material's texture is its main one; no other can scroll.
    std::string TextureName = "_MainTex";

    Vec2 Offset() const { return uvOffset; }

private:
    void OnCreate() override;
    void OnLateFrame() override;

    Ref<MeshRenderer> renderer;
    Vec2 uvOffset{0};
    bool warned = false;
};

/// Puts its renderer on a sorting layer and an order within it at start, so that its see-through surfaces draw over
/// or under others regardless of distance.
class SetSortingLayer : public Component {
public:
    static void Describe(Type<SetSortingLayer>& type);

    std::string SortingLayerName = "Foreground";
    int SortingOrder = 0;

private:
    void OnStart() override;
};

}  // namespace kerbside
