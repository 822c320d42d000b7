#pragma once

#include "engine/core/Ref.h"
#include "engine/scene/System.h"

namespace kerbside {

class Object;

/// Draws the system's alerts and toasts (see engine/platform/Alerts.h) in the window, over everything, from the
/// templates "ui/alerts/Alert" and "ui/alerts/Toast": a pressed button answers the alert.
class AlertView : public System {
public:
    AlertView();

private:
    void Show();
    void ShowAlert();
    void ShowToast();

    Ref<Object> alert;
    Ref<Object> toast;
    const void* alertShown = nullptr;  ///< the alert on show, to tell a new one from a redraw
    const void* toastShown = nullptr;
};

}  // namespace kerbside
