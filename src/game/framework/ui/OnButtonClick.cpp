/*
 * Subscribes to the button's click when the component starts and forwards it to the virtual
 * OnClick that a subclass supplies; without a button it logs a warning and stays idle.
 */
#include "game/framework/ui/OnButtonClick.h"

#include "engine/core/Log.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Button.h"

namespace kerbside {

void OnButtonClick::Describe(Type<OnButtonClick>& type) { type.Method("OnClick", &OnButtonClick::OnClick); }

void OnButtonClick::OnStart() {
    const Ref<Button> button = Get<Button>();
    if (!button) {
        Log::Warning("{}: no button to listen to", Whereabouts());
        return;
    }
    button->OnClick().AddListener(this, [this] { OnClick(); });
}

}  // namespace kerbside
