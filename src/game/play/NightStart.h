#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class NightTutorial;

/// What a lesson driven at night does as play begins: the first such lesson shows its headlight tutorial, which asks
/// the driver to switch the lamps on with the HUD's lights button; every later one sets off with the dipped lights
/// already on, pressed through that same button so that the car's lamps and the button's look agree. The lesson bake
/// puts one in each night lesson.
class NightStart : public Component {
public:
    static void Describe(Type<NightStart>& type);

    Ref<NightTutorial> tutorial;  ///< the lesson's headlight tutorial; none to switch the lights on

private:
    void OnFrame() override;
};

}  // namespace kerbside
