#pragma once

#include "engine/scene/Component.h"
#include "engine/ui/UiMesh.h"

namespace kerbside {

/// A change made to the triangles of the graphics on the same object each time they are built for drawing, such as
/// a colour gradient over a text. The canvas's painter calls every effect of the object in component order.
class MeshEffect : public Component {
public:
    /// The mesh is in the graphic's own space: canvas units, pivot at 0, 0, y up.
    virtual void ModifyMesh(UiMesh& mesh) const = 0;
};

}  // namespace kerbside
