#pragma once

#include <string>
#include <typeindex>

namespace kerbside {

// Notes that the framework's scene editor reads off its components. The game has no such editor, so they change
// nothing at run time; they are kept so that components can go on carrying them.

/// How a component is listed in the editor's menu of components.
struct ClassDetailsAttribute {
    std::string Name, Path, Tooltip;
    bool ExcludeFromMenu = false;
    std::type_index ClassType = typeid(void);
};

/// Hides a field in the editor unless the named fields are set (or, with `Inverse`, while they are).
struct ConditionalHideAttribute {
    std::string ConditionalSourceField, ConditionalSourceField2;
    bool HideInInspector = false;
    bool Inverse = false;
};

/// A note shown above a field in the editor.
struct HelpBoxAttribute {
    enum class MessageType { None, Info, Warning, Error };
    std::string Text;
    MessageType Type = MessageType::None;
};

}  // namespace kerbside
