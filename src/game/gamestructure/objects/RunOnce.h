#pragma once

#include "game/framework/objects/RunOnState.h"

namespace kerbside {

/// Runs its operation once per installation: the first run sets the preference flag `Key` and saves. With
/// `EnableAfterKey` it waits until that other flag is set, which orders a chain of once-only steps.
class RunOnce : public RunOnState {
public:
    static void Describe(Type<RunOnce>& type);

    std::string Key;
    std::string EnableAfterKey;

    void RunMethod() override;
    virtual void RunOnceMethod() = 0;
};

/// Shows its object while the preference flag `Key` is set, and the other one while it is not.
class EnableBasedUponFlag : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableBasedUponFlag>& type);

    std::string Key;

    bool IsConditionMet() override;
    /// For scene wiring; neither redraws by itself.
    void SetFlag();
    void ClearFlag();
};

/// Hides its target whenever it is made, and shows it in the one run in which its flag is first set.
class EnableGameObjectOnce : public RunOnce {
public:
    static void Describe(Type<EnableGameObjectOnce>& type);

    Ref<Object> Target;

    void RunOnceMethod() override;

protected:
    void OnCreate() override;
};

/// The same for a component, disabled whenever it is made and enabled in that one run.
class EnableComponentOnce : public RunOnce {
public:
    static void Describe(Type<EnableComponentOnce>& type);

    Ref<::kerbside::Component> Component;

    void RunOnceMethod() override;

protected:
    void OnCreate() override;
};

}  // namespace kerbside
