/*
 * Changes materials at run time: scrolling, flip-book tiles, paint colours, whole replacement and
 * static marking. The two texture animations go through OwnFirstMaterial, so they move the texture
 * of one renderer and leave others with the same material still. ColorChanger and MaterialHack
 * work on the shared asset instead, so a colour step shows wherever that material is used.
 */
#include "game/play/TextureEffects.h"

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace kerbside {

namespace {
// Four fingers at once step the colour, so that a tester can cycle paints without a menu.
constexpr int ColorStepTouches = 4;

int TouchesDown() {
    int count = 0;
    // A pointer that isn't a touch, such as a mouse, is left out of the count.
    for (const Pointer& pointer : Input::Pointers())
        if (pointer.isTouch) ++count;
    return count;
}
}  // namespace

// A slot that already has its own or a shared material goes straight to the last line. Otherwise
// the fallback material is first written into the slot. Callers run this every frame and rely on
// getting the same copy back, so their changes stay.
Material* OwnFirstMaterial(MeshRenderer& renderer) {
    const Asset<Mesh>& mesh = renderer.GetMesh();
    if (!mesh || mesh->PartCount() == 0) return nullptr;
    const std::string& slot = mesh->SlotName(0);
    if (!renderer.HasOwnMaterial(slot) && !renderer.SharedMaterial(slot)) {
        // The part draws with the renderer's first material; name it in this slot so that a copy can be made.
        Asset<Material> drawn = renderer.SlotMaterial(slot);
        if (!drawn) return nullptr;
        renderer.SetSharedMaterial(slot, std::move(drawn));
    }
    return &renderer.Material(slot);
}

void AnimatedTextures::Describe(Type<AnimatedTextures>& type) {
    type.Field("uvAnimationSpeedX", &AnimatedTextures::uvAnimationSpeedX)
        .Field("uvAnimationSpeedY", &AnimatedTextures::uvAnimationSpeedY);
}

void AnimatedTextures::OnFrame() {
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    if (!renderer) return;
    // The offset is worked out from the clock, not added up, so no error builds up and renderers
    // with equal speeds stay in step. At 0.5 widths a second it is 1.5 after 3 s. It replaces any
    // offset the material had.
    if (Material* material = OwnFirstMaterial(*renderer))
        material->offset = Vec2(uvAnimationSpeedX, uvAnimationSpeedY) * Time::Now();
}

void Tiled_Texture_Animation::Describe(Type<Tiled_Texture_Animation>& type) {
    type.Field("_uvTieX", &Tiled_Texture_Animation::_uvTieX)
        .Field("_uvTieY", &Tiled_Texture_Animation::_uvTieY)
        .Field("_fps", &Tiled_Texture_Animation::_fps)
        .Field("mWaitBeforeStart", &Tiled_Texture_Animation::mWaitBeforeStart)
        .Field("mLoopStartFrame", &Tiled_Texture_Animation::mLoopStartFrame);
}

void Tiled_Texture_Animation::OnStart() {
    mStartWait = mWaitBeforeStart;
    // A sheet of no tiles would divide by zero; it counts as one tile.
    _uvTieX = std::max(_uvTieX, 1);
    _uvTieY = std::max(_uvTieY, 1);
    _size = Vec2(1.f / static_cast<float>(_uvTieX), 1.f / static_cast<float>(_uvTieY));
    _myRenderer = Owner().Get<MeshRenderer>();
    Material* material = _myRenderer ? OwnFirstMaterial(*_myRenderer) : nullptr;
    if (!material) {
        SetEnabled(false);
        return;
    }
    material->tiling = _size;
    // Texture height counts from the bottom, so the top row starts one tile below 1. On a 4 by 4
    // sheet a tile is 0.25 high and the first offset is 0.75.
    material->offset = Vec2(0, 1 - _size.y);
    mMaxFrames = _uvTieX * _uvTieY;
    // The loop start must be a tile of the sheet. The default of 3 is out of range for a sheet of
    // one tile and falls back to 0.
    if (mLoopStartFrame >= mMaxFrames || mLoopStartFrame < 0) {
        Log::Info("mLoopStartFrame error!!");
        mLoopStartFrame = 0;
    }
    mFrameCntr = 0;
    // No tick is negative, so -1 makes the first frame after the wait show a tile at once.
    mLastCntr = -1;
}

void Tiled_Texture_Animation::OnFrame() {
    if (mStartWait > 0) {
        mStartWait -= Time::Delta();
        if (mStartWait >= 0) return;
        mStartWait = 0;
    }
    // The tick only tells that the clock has moved on; the tile comes from its own counter. A slow
    // frame that spans several ticks therefore still advances by one tile.
    const int tick = static_cast<int>(Time::SinceSceneLoad() * static_cast<float>(_fps)) % mMaxFrames;
    if (tick == mLastCntr) return;
    ShowFrame(mFrameCntr);
    // With 16 tiles and a loop start of 3 the order is 0 to 15, then 3 to 15 again and again.
    if (++mFrameCntr >= mMaxFrames) mFrameCntr = mLoopStartFrame;
    mLastCntr = tick;
}

void Tiled_Texture_Animation::ShowFrame(int frame) {
    Material* material = _myRenderer ? OwnFirstMaterial(*_myRenderer) : nullptr;
    if (!material) return;
    // On a 4 by 4 sheet tile 5 gives column 1 and row 2, so the offset is 0.25 across and 0.5 up.
    // OnStart has raised both tile counts to at least 1, which these divisions need.
    const int column = frame % _uvTieX;
    const int row = (frame / _uvTieX + 1) % _uvTieY;  // counted from the top edge; the wrap shows the last row
    material->offset = Vec2(_size.x * static_cast<float>(column), 1 - _size.y * static_cast<float>(row));
}

void ColorChanger::Describe(Type<ColorChanger>& type) {
    type.Field("myColors", &ColorChanger::myColors).Field("myMaterial", &ColorChanger::myMaterial);
}

void ColorChanger::OnFrame() {
    const int touches = TouchesDown();
    // The step is armed again only when every finger is up, so going from four fingers to three
    // and back doesn't step twice.
    if (touches == 0) colorChanged = false;
    if (touches < ColorStepTouches || colorChanged || myColors.empty() || !myMaterial) return;
    // The index is a public field and the list may have become shorter, so it is brought back into
    // range before use.
    if (curColor < 0 || curColor >= static_cast<int>(myColors.size())) curColor = 0;
    myMaterial->color = myColors[static_cast<size_t>(curColor)];
    colorChanged = true;
    if (++curColor >= static_cast<int>(myColors.size())) curColor = 0;
}

void MaterialHack::Describe(Type<MaterialHack>& type) { type.Field("m", &MaterialHack::m); }

void MaterialHack::OnStart() {
    // The engine draws no projected decals, so there is never a projector to take the material.
    Log::Warning("No projector found. Error: {} has no projector", Owner().Name());
    const Ref<MeshRenderer> renderer = Owner().Get<MeshRenderer>();
    if (!renderer || !renderer->GetMesh()) {
        Log::Warning("No mesh renderer found. Error: {} has no mesh renderer", Owner().Name());
        return;
    }
    const Mesh& mesh = *renderer->GetMesh();
    for (size_t part = 0; part < mesh.PartCount(); ++part) renderer->SetSharedMaterial(mesh.SlotName(part), m);
}

void StaticBatchingObjects::OnCreate() {
    // Inactive children are included, so furniture that is switched on later has been marked as
    // well.
    for (const Ref<MeshRenderer>& renderer : Owner().GetAllInChildren<MeshRenderer>(Search::IncludeInactive))
        if (renderer && renderer->GetMesh()) renderer->SetStatic(true);
}

}  // namespace kerbside
