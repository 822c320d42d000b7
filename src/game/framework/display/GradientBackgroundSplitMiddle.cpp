/*
 * Builds a two-band colour gradient behind the scene from a second camera and two planes. OnCreate
 * adjusts the camera on this object, creates the backdrop camera and calls AddPlane once per band.
 * Every object created goes into one list, which OnDestroy uses to remove them.
 */
#include "game/framework/display/GradientBackgroundSplitMiddle.h"

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/GradientPlane.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Type.h"

namespace kerbside {

void GradientBackgroundSplitMiddle::Describe(Type<GradientBackgroundSplitMiddle>& type) {
    type.Field("TopColor", &GradientBackgroundSplitMiddle::TopColor)
        .Field("MiddleColor", &GradientBackgroundSplitMiddle::MiddleColor)
        .Field("BottomColor", &GradientBackgroundSplitMiddle::BottomColor)
        .Field("GradientLayer", &GradientBackgroundSplitMiddle::GradientLayer)
        .Field("NormalisedTop", &GradientBackgroundSplitMiddle::NormalisedTop)
        .Field("NormalisedMiddle", &GradientBackgroundSplitMiddle::NormalisedMiddle)
        .Field("NormalisedBottom", &GradientBackgroundSplitMiddle::NormalisedBottom);
}

void GradientBackgroundSplitMiddle::OnCreate() {
    // Clamped before any use, since the layer masks below are built from it; -1 becomes 0.
    GradientLayer = std::clamp(GradientLayer, 0, LayerCount - 1);
    const Ref<Camera> camera = Get<Camera>();
    if (!camera) {
        Log::Error("You must attach a GradientBackground script to the same gameobject as a Camera");
        return;
    }
    camera->SetClear(CameraClear::Depth);
    // Takes the gradient layer away from the main camera, which would otherwise draw the planes
    // again among the scene.
    camera->SetCullingMask({camera->CullingMask().bits & ~LayerMask::Only(GradientLayer).bits});

    Object& holder = Object::Create("Gradient Cam");
    made.emplace_back(holder);
    Camera& backdrop = holder.Add<Camera>();
    backdrop.SetDepth(camera->Depth() - 1);
    backdrop.SetCullingMask(LayerMask::Only(GradientLayer));
    // The planes cover the whole view, so the sky behind them need not be drawn.
    backdrop.SetClear(CameraClear::Color);

    // The bands share the middle height and colour, so they meet without a seam. By default they
    // run from 1 to 0.5 and from 0.5 to 0.
    AddPlane({NormalisedTop, NormalisedMiddle, TopColor, MiddleColor});
    AddPlane({NormalisedMiddle, NormalisedBottom, MiddleColor, BottomColor});
}

void GradientBackgroundSplitMiddle::AddPlane(const GradientBand& band) {
    Object& plane = Object::Create("Gradient Plane");
    made.emplace_back(plane);
    // The backdrop camera draws this layer alone, so a plane on another one would be missing from
    // the backdrop.
    plane.SetLayer(GradientLayer);
    MeshRenderer& renderer = plane.Add<MeshRenderer>();
    renderer.SetMesh(GradientPlaneMesh(band));
    renderer.SetSharedMaterial("0", GradientPlaneMaterial());
    renderer.SetCastsShadows(false);
}

void GradientBackgroundSplitMiddle::OnDestroy() {
    for (const Ref<Object>& object : made) {
        // An object may already have been destroyed elsewhere. Without a camera OnCreate makes
        // nothing, and the list is empty.
        if (object) object->Destroy();
    }
}

}  // namespace kerbside
