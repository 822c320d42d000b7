#pragma once

#include <vector>

#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"

namespace kerbside {

class MeshRenderer;

/// Scrolls the texture of its renderer's first material with the game clock: water, a conveyor, a sign's ticker.
class AnimatedTextures : public Component {
public:
    static void Describe(Type<AnimatedTextures>& type);

    float uvAnimationSpeedX = 1;  // texture widths a second
    float uvAnimationSpeedY = 1;  // texture heights a second

private:
    void OnFrame() override;
};

/// A flip-book over a sheet of `_uvTieX` by `_uvTieY` tiles, rows counted from the top. The sheet plays once from its
/// first tile, then loops from `mLoopStartFrame`, one tile per tick of a clock running at `_fps`.
class Tiled_Texture_Animation : public Component {
public:
    static void Describe(Type<Tiled_Texture_Animation>& type);

    int _uvTieX = 1;             // tiles across
    int _uvTieY = 1;             // tiles down
    int _fps = 10;               // tiles a second
    float mWaitBeforeStart = 0;  // s
    int mLoopStartFrame = 3;

    /// The tile shown next.
    int FrameCounter() const { return mFrameCntr; }

private:
    void OnStart() override;
    void OnFrame() override;
    void ShowFrame(int frame);

    float mStartWait = 0;  // s left
    Vec2 _size{1};         // one tile, in texture widths and heights
    Ref<MeshRenderer> _myRenderer;
    int mMaxFrames = 1;
    int mFrameCntr = 0;
    int mLastCntr = -1;
};

/// Steps a shared material through a list of colours each time four or more fingers touch the screen; a held touch
/// steps once.
class ColorChanger : public Component {
public:
    static void Describe(Type<ColorChanger>& type);

    std::vector<Color> myColors;
    Asset<Material> myMaterial;
    int curColor = 0;  // index of the colour given next
    bool colorChanged = false;

private:
    void OnFrame() override;
};

/// Puts one material on its object's mesh renderer at start, in place of every slot's.
class MaterialHack : public Component {
public:
    static void Describe(Type<MaterialHack>& type);

    Asset<Material> m;

private:
    void OnStart() override;
};

/// Marks every mesh renderer under its object static, so the street furniture under it is drawn as merged batches.
class StaticBatchingObjects : public Component {
public:
    static void Describe(Type<StaticBatchingObjects>&) {}

private:
    void OnCreate() override;
};

/// This renderer's own copy of the material its first part is drawn with; null without a mesh or material.
Material* OwnFirstMaterial(MeshRenderer& renderer);

}  // namespace kerbside
