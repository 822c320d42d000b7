#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// A column in the end screen's row of panels that takes no room while none of its panels shows, so that the
/// others stay centred. Needs a LayoutElement on its own object.
class OfferColumn : public Component {
public:
    static void Describe(Type<OfferColumn>& type);

    std::vector<Ref<Object>> panels;

private:
    void OnLateFrame() override;
};

}  // namespace kerbside
