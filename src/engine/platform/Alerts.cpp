/*
 * Keeps alerts and toasts in two queues whose front entries are the ones on show, and raises
 * onChanged when a front entry changes. Show and ShowToast append, Answer removes the front alert,
 * and BeginFrame counts real time for the front toast until it has had its seconds. The static
 * methods find the queues through the current Engine, so they need one.
 */
#include "engine/platform/Alerts.h"

#include "engine/core/Log.h"
#include "engine/core/Strings.h"
#include "engine/core/Time.h"
#include "engine/scene/Engine.h"

namespace kerbside {

void Alerts::Show(Alert alert) {
    Alerts& queue = Instance();
    if (alert.buttons.empty()) alert.buttons.emplace_back("OK");
    if (alert.buttons.size() > MostButtons) alert.buttons.resize(MostButtons);
    if (queue.alerts.size() >= MostWaiting) {
        Log::Warning("too many alerts waiting; dropped \"{}\"", alert.title);
        return;
    }
    Log::Info("alert \"{}\": {} [{}]", alert.title, alert.message, Join(alert.buttons, "|"));
    queue.alerts.push_back(std::move(alert));
    // An alert that has to wait changes nothing on show, so listeners hear of it when it reaches
    // the front.
    if (queue.alerts.size() == 1) queue.onChanged();
}

void Alerts::ShowToast(std::string text, float seconds) {
    Alerts& queue = Instance();
    if (queue.toasts.size() >= MostWaiting) return;
    Log::Info("toast: {}", text);
    queue.toasts.push_back({std::move(text), seconds});
    if (queue.toasts.size() == 1) {
        queue.toastShownFor = 0;
        queue.onChanged();
    }
}

const Alert* Alerts::Showing() {
    const Alerts& queue = Instance();
    return queue.alerts.empty() ? nullptr : &queue.alerts.front();
}

const Toast* Alerts::ShowingToast() {
    const Alerts& queue = Instance();
    return queue.toasts.empty() ? nullptr : &queue.toasts.front();
}

void Alerts::Answer(int button) {
    Alerts& queue = Instance();
    if (queue.alerts.empty()) return;
    const Alert answered = std::move(queue.alerts.front());
    queue.alerts.pop_front();
    // The alert has left the queue before its callback runs, so onDone may itself call Show or
    // Answer. Pointers from Showing are stale by then.
    queue.onChanged();
    if (answered.onDone) answered.onDone(button);
}

void Alerts::BeginFrame() {
    if (toasts.empty()) return;
    toastShownFor += Time::RealDelta();
    if (toastShownFor < toasts.front().seconds) return;
    toasts.pop_front();
    toastShownFor = 0;
    onChanged();
}

Alerts& Alerts::Instance() { return Engine::Current().Get<Alerts>(); }

}  // namespace kerbside
