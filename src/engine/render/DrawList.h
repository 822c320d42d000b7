#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/WorldPainter.h"
#include "engine/scene/System.h"

namespace kerbside {

class Camera;
class Drawable;
class Frustum;
class Light;
class SceneLighting;

/// The cameras, lights and drawables that are running, which register themselves as they are enabled. After
/// OnLateFrame of every frame, drawn or not, it tells each drawable whether a camera sees it.
class DrawList : public System {
public:
    /// Null when the engine draws nothing.
    static DrawList* Find();

    void Add(Drawable& drawable);
    void Remove(Drawable& drawable);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(Light& light);
    void Remove(Light& light);
    void Add(SceneLighting& lighting);
    void Remove(SceneLighting& lighting);
    /// Of every camera's per-layer cull distances, on top of the camera's own scale: the quality tier's.
    float CullDistanceScale() const { return cullDistanceScale; }
    void SetCullDistanceScale(float scale) { cullDistanceScale = scale; }
    /// A static renderer's materials changed, so its batch must be made again.
    void MarkBatchesStale() { batchesStale = true; }

    /// In drawing order: those with a target texture first, then by depth; for each, the order of enabling.
    std::vector<Camera*> Cameras() const;
    std::vector<Drawable*> Drawables() const;
    /// The scene's light as seen from `eye`: the sun, the sky and the nearest spot lights.
    Lighting LightingFor(Vec3 eye) const;
    /// The first enabled sun; null when there is none.
    Light* Sun() const;
    /// Gathers what `camera` sees, as it sees it.
    void CollectSeen(const Camera& camera, std::vector<Surface>& into);
    /// Gathers what may cast a shadow within the sun's view `light`, as seen from `eye`.
    void CollectCasters(Vec3 eye, const Frustum& light, std::vector<Surface>& into);

    /// The static renderers, merged; made again where they changed since the last call.
    const StaticBatches& Batches();

    void AfterLateFrame() override;

private:
    std::vector<Ref<Drawable>> drawables;
    std::vector<Ref<Camera>> cameras;
    std::vector<Ref<Light>> lights;
    std::vector<Ref<SceneLighting>> skies;
    StaticBatches batches;
    bool batchesStale = true;
    float cullDistanceScale = 1;
    uint64_t batchedPoses = 0;  ///< a digest of the merged objects' pose versions
};

}  // namespace kerbside
