#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// The HUD's clock in a time-trial relay: the seconds of the time budget left, as minutes and seconds, shown only
/// while a relay is driven. The budget grows as each car takes over; running out ends nothing, so it stops at 0:00.
class RelayClock : public Component {
public:
    static void Describe(Type<RelayClock>& type);

    Ref<Object> panel;
    Ref<kerbside::Text> text;

private:
    void OnFrame() override;

    int shown = -1;  ///< s on the clock's face
};

}  // namespace kerbside
