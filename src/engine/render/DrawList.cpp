/*
 * Registers the running cameras, lights, skies and drawables, and turns them into what a frame
 * needs: sorted cameras, the lighting at a point, and the surfaces seen by a camera or by the sun.
 * Queries read the registries through a filter, so an entry that is gone or not running is passed
 * over. Batchable drawables reach the surface lists only through the merged batches, which are
 * checked and, if need be, rebuilt whenever surfaces are collected.
 */
#include "engine/render/DrawList.h"

#include "engine/render/Camera.h"
#include "engine/render/Frustum.h"
#include "engine/render/Lights.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"

namespace kerbside {
namespace {

// Keeps the order of registering, which the choice of the first sun and first sky relies on. The
// plain pointers hold nothing alive, so use them at once and don't store them.
template <class T>
std::vector<T*> Live(const std::vector<Ref<T>>& registered) {
    std::vector<T*> live;
    for (const Ref<T>& entry : registered) {
        if (entry && entry->IsRunning()) live.push_back(entry.Get());
    }
    return live;
}

// Also sweeps out entries whose object is already gone.
template <class T>
void Drop(std::vector<Ref<T>>& registered, const T& leaving) {
    std::erase_if(registered, [&](const Ref<T>& entry) { return !entry || entry.Get() == &leaving; });
}

/// A camera's view, worked out once for all that it is asked about.
struct View {
    explicit View(const Camera& camera)
        : camera(camera), frustum(camera.WorldToClip()), eye(camera.Owner().Position()) {}

    bool Sees(const Bounds& box, int layer) const { return camera.Sees(box, layer, frustum); }
    /// Where the layer fades out, or 0 where only the far plane ends it.
    float Reach(int layer) const {
        // With a far plane of 1000 m, a cull distance of 150 gives 150, while one of 1000 gives 0.
        const float reach = camera.CullDistance(layer);
        return reach < camera.Far() ? reach : 0;
    }

    const Camera& camera;
    Frustum frustum;
    Vec3 eye;
};

}  // namespace

DrawList* DrawList::Find() { return Engine::Current().Find<DrawList>(); }

void DrawList::Add(Drawable& drawable) {
    drawables.emplace_back(drawable);
    if (drawable.IsBatchable()) batchesStale = true;
}

void DrawList::Remove(Drawable& drawable) {
    Drop(drawables, drawable);
    if (drawable.IsBatchable()) batchesStale = true;
}

void DrawList::Add(Camera& camera) { cameras.emplace_back(camera); }
void DrawList::Add(Light& light) { lights.emplace_back(light); }
void DrawList::Add(SceneLighting& lighting) { skies.emplace_back(lighting); }

void DrawList::Remove(Camera& camera) { Drop(cameras, camera); }
void DrawList::Remove(Light& light) { Drop(lights, light); }
void DrawList::Remove(SceneLighting& lighting) { Drop(skies, lighting); }

std::vector<Camera*> DrawList::Cameras() const {
    std::vector<Camera*> live = Live(cameras);
    std::ranges::stable_sort(live, [](const Camera* a, const Camera* b) {
        // A camera with a target and depth 5 still goes before a screen camera of depth -1. The
        // sort must be stable to keep equal depths in order of enabling.
        const bool aTarget = static_cast<bool>(a->Target()), bTarget = static_cast<bool>(b->Target());
        return aTarget != bTarget ? aTarget : a->Depth() < b->Depth();
    });
    return live;
}

std::vector<Drawable*> DrawList::Drawables() const { return Live(drawables); }

Light* DrawList::Sun() const {
    for (Light* light : Live(lights)) {
        if (light->Kind() == LightKind::Sun) return light;
    }
    return nullptr;
}

Lighting DrawList::LightingFor(Vec3 eye) const {
    Lighting lighting;
    if (const std::vector<SceneLighting*> sky = Live(skies); !sky.empty()) sky.front()->ApplyTo(lighting);
    if (const Light* sun = Sun()) {
        // The sun shines along its forward, so the way towards it is the reverse.
        lighting.toSun = -sun->Owner().Forward();
        lighting.sun = Color::FromVector(Vec4(Vec3(sun->Tint().ToVector()) * sun->Intensity(), 1));
    }
    std::vector<Light*> spots = Live(lights);
    // Unlit lamps go before the sort, or they could take up places among the nearest few.
    std::erase_if(spots,
                  [](const Light* light) { return light->Kind() != LightKind::Spot || light->Intensity() <= 0; });
    std::ranges::sort(spots, {}, [&](const Light* light) { return Distance(light->Owner().Position(), eye); });
    for (const Light* spot : spots) {
        if (lighting.spots.size() == Lighting::MostSpots) break;
        // The cone is stored as the cosine of its half angle: 50 degrees across gives cos 25,
        // about 0.91.
        lighting.spots.push_back({spot->Owner().Position(), spot->Owner().Forward(),
                                  Color::FromVector(Vec4(Vec3(spot->Tint().ToVector()) * spot->Intensity(), 1)),
                                  spot->Range(), std::cos(spot->SpotAngle() * 0.5f * DegToRad)});
    }
    return lighting;
}

const StaticBatches& DrawList::Batches() {
    std::vector<const MeshRenderer*> merged;
    uint64_t poses = 0;
    for (Drawable* drawable : Drawables()) {
        if (!drawable->IsBatchable()) continue;
        // Holds only while MeshRenderer is the one kind of drawable that answers yes to
        // IsBatchable.
        merged.push_back(static_cast<const MeshRenderer*>(drawable));
        // The order counts too: versions 1 then 2 give 33, but 2 then 1 give 63. Overflow simply
        // wraps.
        poses = poses * 31 + drawable->Owner().PoseVersion();
    }
    // A static object that was moved anyway is merged again where it now stands.
    if (!batchesStale && poses == batchedPoses) return batches;
    batches.Rebuild(merged);
    batchesStale = false;
    batchedPoses = poses;
    return batches;
}

void DrawList::CollectSeen(const Camera& camera, std::vector<Surface>& into) {
    const View view(camera);
    for (const StaticBatches::Batch& batch : Batches().All()) {
        if (!view.Sees(batch.bounds, batch.layer)) continue;
        // Placed by the identity, as the merged vertices already stand in world space.
        into.push_back({batch.mesh.Get(), 0, batch.material.Get(), Mat4(1), batch.castsShadow});
        into.back().reach = view.Reach(batch.layer);
    }
    for (const Drawable* drawable : Drawables()) {
        if (drawable->IsBatchable() || !view.Sees(drawable->WorldBounds(), drawable->Owner().Layer())) continue;
        // A drawable may add no surface or several; those from this index on are its own and take
        // its sorting and reach.
        const size_t first = into.size();
        drawable->Collect(view.eye, into);
        const float reach = view.Reach(drawable->Owner().Layer());
        for (size_t i = first; i < into.size(); ++i) {
            into[i].sortingLayer = drawable->SortingLayer();
            into[i].sortingOrder = drawable->SortingOrder();
            into[i].reach = reach;
        }
    }
}

// Asks only the light's frustum, not a camera, since an object out of view can still throw its
// shadow into it.
void DrawList::CollectCasters(Vec3 eye, const Frustum& light, std::vector<Surface>& into) {
    for (const StaticBatches::Batch& batch : Batches().All()) {
        if (batch.castsShadow && light.Touches(batch.bounds))
            into.push_back({batch.mesh.Get(), 0, batch.material.Get(), Mat4(1), true});
    }
    for (const Drawable* drawable : Drawables()) {
        if (drawable->IsBatchable() || !drawable->CastsShadows() || !light.Touches(drawable->WorldBounds())) continue;
        drawable->Collect(eye, into);
    }
}

// Each batchable object is tested here by its own box, not its batch's. With no camera running,
// everything turns invisible.
void DrawList::AfterLateFrame() {
    std::vector<View> views;
    for (const Camera* camera : Cameras()) views.emplace_back(*camera);
    for (Drawable* drawable : Drawables()) {
        const Bounds box = drawable->WorldBounds();
        const int layer = drawable->Owner().Layer();
        drawable->SetVisible(std::ranges::any_of(views, [&](const View& view) { return view.Sees(box, layer); }));
    }
}

}  // namespace kerbside
