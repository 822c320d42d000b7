#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/framework/ui/OnButtonClick.h"

namespace kerbside {

/// Shows a plain message with Ok when its scene starts, once per installation for its `DialogKey`.
class ShowDialogOnce : public Component {
public:
    static void Describe(Type<ShowDialogOnce>& type);

    std::string DialogKey;
    std::string PrefabName;
    std::string TitleKey, TextKey, Text2Key;
    Asset<kerbside::Sprite> Sprite;

private:
    void OnStart() override;
};

/// A button that opens the settings dialog.
class OnButtonClickShowSettings : public OnButtonClick {
public:
    void OnClick() override;
};

/// A button that closes `Source`, when it is shown, and shows `Target` after it.
class OnButtonClickSwapDialogInstance : public OnButtonClick {
public:
    static void Describe(Type<OnButtonClickSwapDialogInstance>& type);
    Ref<DialogInstance> Source;
    Ref<DialogInstance> Target;
    void OnClick() override;
};

/// For a dialog's callback: shows "OkButton" of the panel that holds this object.
class DialogCallbackShowButtons : public Component {
public:
    static void Describe(Type<DialogCallbackShowButtons>& type);
    void ShowDialogButtons();
};

/// Closes `source` when shown and shows `target` once it has closed.
void SwapDialogs(const Ref<DialogInstance>& source, const Ref<DialogInstance>& target);

}  // namespace kerbside
