#pragma once

#include "engine/core/EnumNames.h"
#include "engine/scene/Component.h"

namespace kerbside {

template <class T>
class Type;

/// A component that runs one operation at a moment of its life chosen in the scene: when created, each time enabled,
/// when started, every frame, or every `RunFrequency` seconds of game time from its start.
class RunOnState : public Component {
public:
    enum class RunType { OnAwake = 0, OnEnabled = 1, OnStart = 2, OnUpdate = 3, Periodically = 100 };
    static void Describe(Type<RunOnState>& type);

    RunType Run = RunType::OnAwake;
    float RunFrequency = 1;  ///< seconds, read afresh before each wait

    virtual void RunMethod() = 0;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    Task RunPeriodically();
};

template <>
inline constexpr int EnumLimit<RunOnState::RunType> = 100;

/// Shows one object and hides another by a condition, each time it runs.
class EnableDisableGameObject : public RunOnState {
public:
    static void Describe(Type<EnableDisableGameObject>& type);

    Ref<Object> ConditionMetGameObject;
    Ref<Object> ConditionNotMetGameObject;

    void RunMethod() override;
    virtual bool IsConditionMet() = 0;
};

}  // namespace kerbside
