#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

/// Sends one configured analytics event from a scene, once ever: from the button on its object, or at creation with
/// `FireOnStart`. The event's name doubles as the stored mark that it was sent.
class FireAnalyticsEvent : public Component {
public:
    static void Describe(Type<FireAnalyticsEvent>& type);

    virtual void FireAnEvent();

    std::string EventLabel, EventParameter, EventValue;
    bool FireOnStart = false;

private:
    void OnCreate() override;
};

/// One parameter of a scene-configured event.
struct EventParameters {
    static void Describe(Type<EventParameters>& type);
    std::string parameter, value;
};

/// Sends a configured event with several parameters, in order, each time its button is clicked, or at start with
/// `FireOnStart`. An empty list sends nothing.
class FireMultipleAnalyticsEvent : public Component {
public:
    static void Describe(Type<FireMultipleAnalyticsEvent>& type);

    virtual void FireAnEvent();

    std::string EventLabel;
    std::vector<EventParameters> Parameters;
    bool FireOnStart = false;

private:
    void OnCreate() override;
    void OnStart() override;
};

}  // namespace kerbside
