#pragma once

#include "engine/core/Shapes.h"
#include "engine/scene/Component.h"

namespace kerbside {

class Camera;
struct Surface;

/// Something drawn in the world: a mesh, a sprite, particles. Each frame, drawn or not, the engine asks every enabled
/// camera whether it sees this, so that game code can act on what is on screen (pedestrians walk only when unseen).
class Drawable : public Component {
public:
    static void Describe(Type<Drawable>& type);

    /// Seen by an enabled camera at the last check, which runs after OnLateFrame.
    bool IsVisible() const { return visible; }
    /// Within the camera's view and culling mask, and nearer than its cull distance for this layer.
    bool IsVisibleFrom(const Camera& camera) const;
    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Adds what to draw, as seen from `eye`, in metres. Only called while this is running.
    virtual void Collect(Vec3 eye, std::vector<Surface>& into) const = 0;
    /// Whether the static batcher may merge this into the meshes of its block.
    virtual bool IsBatchable() const { return false; }
    virtual bool CastsShadows() const { return false; }

    /// See-through surfaces draw by sorting layer (see SortingLayers.h), then by order within it, and only then from
    /// far to near: a marker on "Foreground" shows over the glass in front of it.
    int SortingLayer() const { return sortingLayer; }
    void SetSortingLayer(std::string_view name);
    int SortingOrder() const { return sortingOrder; }
    void SetSortingOrder(int order) { sortingOrder = order; }

    Event<> onBecameVisible;
    Event<> onBecameInvisible;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DrawList;
    void SetVisible(bool seen);

    bool visible = false;
    int sortingLayer = 0;  ///< counted from "Default"
    int sortingOrder = 0;
};

}  // namespace kerbside
