#pragma once

#include <vector>

#include "engine/scene/Engine.h"
#include "engine/ui/Graphic.h"

namespace kerbside {

class Canvas;

/// The UI device: it lays out and draws the canvases (over the cameras, in one or a few draw calls each) and answers
/// which graphics lie under a point on screen.
namespace Ui {

/// The running canvases that draw on their own (roots, and nested ones that override sorting), in drawing order:
/// rising sort order, and among equals the order in which they started running.
std::vector<Ref<Canvas>> Canvases();

/// The graphics under a screen point (pixels, origin bottom left), the topmost first. Only running raycast targets
/// count, outside any mask that hides the point, and below no canvas group that stops raycasts.
std::vector<Ref<Graphic>> Raycast(Vec2 screenPixels);

/// Whether pointers reach the object's controls: every canvas group at or above it is interactable.
bool IsInteractable(const Object& object);

/// Lays out every canvas that changed since its last layout; drawing and raycasts do this themselves.
void LayOut();

}  // namespace Ui

void InstallUi(Engine& engine);

}  // namespace kerbside
