/*
 * Sets up the UI's controls on an engine: input, the systems that route pointers and draw alerts,
 * then the component types. PointerRouter reads its events from Input and passes them to the
 * widgets, so clicks depend on both being installed.
 */
#include "engine/ui/controls/Controls.h"

#include "engine/input/Input.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/AlertView.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/PointerRouter.h"
#include "engine/ui/controls/PointerTrigger.h"
#include "engine/ui/controls/ScrollRect.h"
#include "engine/ui/controls/Slider.h"
#include "engine/ui/controls/Toggle.h"

namespace kerbside {

void InstallControls(Engine& engine) {
    InstallInput(engine);
    engine.Add<PointerRouter>();
    engine.Add<AlertView>();
    engine.Types()
        .Add<Selectable, Button, Toggle, ToggleGroup, Slider, ScrollRect, Dropdown, InputField, PointerTrigger>();
}

}  // namespace kerbside
