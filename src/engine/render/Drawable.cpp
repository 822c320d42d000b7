/*
 * Ties a drawable's enabling to its place in the draw list, and turns the list's visibility checks
 * into events that fire only on a change.
 */
#include "engine/render/Drawable.h"

#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/SortingLayers.h"
#include "engine/scene/Type.h"

namespace kerbside {

void Drawable::Describe(Type<Drawable>& type) {
    type.Field("onBecameVisible", &Drawable::onBecameVisible)
        .Field("onBecameInvisible", &Drawable::onBecameInvisible)
        .Method("IsVisible", &Drawable::IsVisible);
}

void Drawable::SetSortingLayer(std::string_view name) { sortingLayer = SortingLayerNamed(name); }

bool Drawable::IsVisibleFrom(const Camera& camera) const { return camera.Sees(WorldBounds(), Owner().Layer()); }

void Drawable::OnEnable() {
    if (DrawList* list = DrawList::Find()) list->Add(*this);
}

void Drawable::OnDisable() {
    if (DrawList* list = DrawList::Find()) list->Remove(*this);
    // Once off the list it is no longer checked, so a visible drawable must report its
    // disappearance here.
    SetVisible(false);
}

void Drawable::SetVisible(bool seen) {
    if (seen == visible) return;
    // Stored before the event, so that a handler asking IsVisible gets the new answer.
    visible = seen;
    if (seen) {
        onBecameVisible();
    } else {
        onBecameInvisible();
    }
}

}  // namespace kerbside
