/*
 * Hands the kit's component types, InfiniteScroll among them, to the engine's type registry in one
 * call, keeping no state itself.
 */
#include "kits/ui/KitUi.h"

#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "kits/ui/ColorPicker.h"
#include "kits/ui/InfiniteScroll.h"
#include "kits/ui/SegmentedControl.h"
#include "kits/ui/SnapScroller.h"

namespace kerbside {

void InstallUiKit(Engine& engine) {
    engine.Types().Add<Segment, SegmentedControl, ColorPicker, SnapScroller, MagnifyScroller, InfiniteScroll>();
}

}  // namespace kerbside
