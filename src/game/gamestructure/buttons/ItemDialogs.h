#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/scene/Asset.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

/// How a dialog closed.
enum class DialogResult { Ok, Cancel, Yes, No, Custom };
/// Which buttons a dialog shows: its own content's, one Ok, or Ok and Cancel.
enum class DialogButtons { Custom, Ok, OkCancel };
/// The picture of an item dialog: none, the item's own, or one set on the component.
enum class DialogSpriteType { None, FromGameItem, Custom };

/// One dialog that an item or unlock button asks for. An absent text hides its place.
struct ItemDialogRequest {
    std::string title;
    std::optional<std::string> text1, text2;
    Asset<Sprite> sprite;
    DialogButtons buttons = DialogButtons::Ok;
};

/// Where the buttons' dialogs are shown: the dialog manager installs itself here. Without one a dialog cannot open;
/// the request is logged and its callback never runs, so nothing is charged or unlocked.
struct ItemDialogs {
    using Done = std::function<void(DialogResult)>;
    static inline std::function<void(const ItemDialogRequest&, Done)> Show;

    static void Open(const ItemDialogRequest& request, Done done);
};

}  // namespace kerbside
