/*
 * Sends analytics events that are set up as component fields, on a button click or when the
 * component comes up. The single-event component marks its event name in the preferences after
 * sending and stays silent from then on, while the several-parameter one keeps no mark and can
 * send on every click. Both hand their values to VeskFirebaseHelper one parameter at a time.
 */
#include "game/services/AnalyticsEvents.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/controls/Button.h"
#include "game/services/VeskFirebaseHelper.h"

namespace kerbside {

void FireAnalyticsEvent::Describe(Type<FireAnalyticsEvent>& type) {
    type.Field("EventLabel", &FireAnalyticsEvent::EventLabel)
        .Field("EventParameter", &FireAnalyticsEvent::EventParameter)
        .Field("EventValue", &FireAnalyticsEvent::EventValue)
        .Field("FireOnStart", &FireAnalyticsEvent::FireOnStart)
        .Method("FireAnEvent", &FireAnalyticsEvent::FireAnEvent);
}

void FireAnalyticsEvent::OnCreate() {
    if (const Ref<Button> button = Get<Button>()) button->OnClick().AddListener(this, &FireAnalyticsEvent::FireAnEvent);
    if (FireOnStart) FireAnEvent();
}

void FireAnalyticsEvent::FireAnEvent() {
    // The event name alone is the key, so two components with the same name but different
    // parameters send one event between them.
    if (Prefs::Has(EventLabel)) return;
    VeskFirebaseHelper::LogFireBaseEvent(EventLabel, EventParameter, EventValue, true);
    Prefs::SetInt(EventLabel, 1);
}

void EventParameters::Describe(Type<EventParameters>& type) {
    type.Field("parameter", &EventParameters::parameter).Field("value", &EventParameters::value);
}

void FireMultipleAnalyticsEvent::Describe(Type<FireMultipleAnalyticsEvent>& type) {
    type.Field("EventLabel", &FireMultipleAnalyticsEvent::EventLabel)
        .Field("Parameters", &FireMultipleAnalyticsEvent::Parameters)
        .Field("FireOnStart", &FireMultipleAnalyticsEvent::FireOnStart)
        .Method("FireAnEvent", &FireMultipleAnalyticsEvent::FireAnEvent);
}

void FireMultipleAnalyticsEvent::OnCreate() {
    if (const Ref<Button> button = Get<Button>())
        button->OnClick().AddListener(this, &FireMultipleAnalyticsEvent::FireAnEvent);
}

void FireMultipleAnalyticsEvent::OnStart() {
    if (FireOnStart) FireAnEvent();
}

void FireMultipleAnalyticsEvent::FireAnEvent() {
    // With three parameters the last argument goes false, false, true, so it is true on the final
    // call alone.
    for (size_t i = 0; i < Parameters.size(); ++i)
        VeskFirebaseHelper::LogFireBaseEvent(EventLabel, Parameters[i].parameter, Parameters[i].value,
                                             i + 1 == Parameters.size());
}

}  // namespace kerbside
