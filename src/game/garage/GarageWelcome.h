#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class DialogInstance;

/// The garage's welcome, once per installation: a dialog on its own object, shown when its scene starts, that offers
/// the player a look at a featured car. Taking it up makes that car the current one and opens the garage on it; the
/// player's own car is kept as the previous one, which the garage puts back when they leave without owning the
/// featured car. Whatever the answer, it never shows again.
///
///     - {from: garage/Welcome, name: Welcome, set: {ShowGarageWelcomeScreen: {CarToShow: ts_sed_005}}}
class ShowGarageWelcomeScreen : public Component {
public:
    static void Describe(Type<ShowGarageWelcomeScreen>& type);

    static inline Ref<ShowGarageWelcomeScreen> instance;

    void ShowPopUp();
    void ShowGarage();

    std::string CarToShow = "ts_sed_005";

private:
    void OnCreate() override;
    void OnStart() override;
    void DoneCallback(DialogInstance& dialog);

    Ref<DialogInstance> _popup;
};

}  // namespace kerbside
