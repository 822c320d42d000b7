#pragma once

#include <string>

#include "game/framework/localisation/LocalisationComponents.h"

namespace kerbside {

/// A menu tab's caption: its icon on a line of its own above the name of `Key` in the current language.
class TabCaption : public LocaliseText {
public:
    static void Describe(Type<TabCaption>& type);

    std::string Icon;     ///< an icon name of the UI font, such as "school"
    float IconSize = 30;  ///< in canvas units

protected:
    void OnCreate() override;
};

}  // namespace kerbside
