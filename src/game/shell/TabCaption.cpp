/*
 * Puts an icon line above a tab's caption by changing the text in LocaliseText's pre-localise
 * event.
 */
#include "game/shell/TabCaption.h"

#include <fmt/format.h>

#include "engine/scene/Type.h"

namespace kerbside {

void TabCaption::Describe(Type<TabCaption>& type) {
    type.Extends<LocaliseText>().Field("Icon", &TabCaption::Icon).Field("IconSize", &TabCaption::IconSize);
}

void TabCaption::OnCreate() {
    OnPreLocalise.AddListener(this, [this](LocaliseText&) {
        // Without an icon or a text the caption stays plain, with no empty first line.
        if (PreLocaliseValue.empty() || Icon.empty()) return;
        PreLocaliseValue = fmt::format("<size={}><icon={}></size>\n{}", IconSize, Icon, PreLocaliseValue);
    });
    LocaliseText::OnCreate();
}

}  // namespace kerbside
