#pragma once

#include "engine/scene/Object.h"
#include "game/framework/messaging/RunOnMessage.h"

namespace kerbside {

/// Shows one object and hides another by a condition on each message of kind T that it hears.
template <class T>
class EnableDisableGameObjectMessaging : public RunOnMessage<T> {
public:
    static void Describe(Type<EnableDisableGameObjectMessaging>& type) {
        type.template Extends<RunOnMessage<T>>()
            .Field("ConditionMetGameObject", &EnableDisableGameObjectMessaging::ConditionMetGameObject)
            .Field("ConditionNotMetGameObject", &EnableDisableGameObjectMessaging::ConditionNotMetGameObject);
    }

    Ref<Object> ConditionMetGameObject;
    Ref<Object> ConditionNotMetGameObject;

    /// Leaves the message to other listeners.
    bool RunMethod(T& message) override {
        const bool met = IsConditionMet(message);
        if (ConditionMetGameObject) ConditionMetGameObject->SetActive(met);
        if (ConditionNotMetGameObject) ConditionNotMetGameObject->SetActive(!met);
        return true;
    }
    virtual bool IsConditionMet(T& message) = 0;
};

}  // namespace kerbside
