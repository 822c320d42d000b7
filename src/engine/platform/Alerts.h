#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/System.h"

namespace kerbside {

struct Alert {
    std::string title;
    std::string message;
    std::vector<std::string> buttons;  ///< one to three, left to right; none gives a single "OK"
    std::function<void(int)> onDone;   ///< hears the index of the button pressed
};

struct Toast {
    std::string text;
    float seconds = 2;  ///< real seconds on show
};

/// Alerts and toasts, one at a time each, in the order asked for. Game code calls Show and ShowToast; the UI layer
/// draws Showing() and ShowingToast(), redraws on onChanged, and calls Answer when a button is pressed. A toast goes
/// after its time whether or not anything draws it; an alert waits for its answer.
class Alerts : public System {
public:
    static constexpr int MostButtons = 3;
    static constexpr size_t MostWaiting = 32;  ///< beyond this, new alerts and toasts are dropped

    static void Show(Alert alert);
    static void ShowToast(std::string text, float seconds = Toast{}.seconds);

    /// Null when there is none.
    static const Alert* Showing();
    static const Toast* ShowingToast();
    /// Closes the alert on show, then calls its onDone with `button`.
    static void Answer(int button);
    /// Raised when the alert or the toast on show changes.
    static Event<>& OnChanged() { return Instance().onChanged; }

    void BeginFrame() override;

private:
    static Alerts& Instance();

    std::deque<Alert> alerts;
    std::deque<Toast> toasts;
    float toastShownFor = 0;  ///< real seconds that the front toast has been on show
    Event<> onChanged;
};

}  // namespace kerbside
