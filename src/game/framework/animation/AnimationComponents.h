#pragma once

#include <string>
#include <vector>

#include "game/gamestructure/objects/RunOnce.h"

namespace kerbside {

class Animator;
class AnimatorController;

/// Gives the animator of its object a starting integer when created. Only the first pair is applied.
class SetAnimatorStartValues : public Component {
public:
    static void Describe(Type<SetAnimatorStartValues>& type);
    std::vector<std::string> IntValueNames;
    std::vector<int> IntValueValues;

private:
    void OnCreate() override;
};

/// Sets a bool of an animator once per installation.
class SetBoolOnce : public RunOnce {
public:
    static void Describe(Type<SetBoolOnce>& type);
    Ref<kerbside::Animator> Animator;
    std::string Name;
    bool Value = false;
    void RunOnceMethod() override;
};

/// Fires a trigger of an animator once per installation.
class SetTriggerOnce : public RunOnce {
public:
    static void Describe(Type<SetTriggerOnce>& type);
    Ref<kerbside::Animator> Animator;
    std::string Trigger;
    void RunOnceMethod() override;
};

/// How one object gives way to another. The swap is immediate whatever the mode says.
struct GameObjectToGameObjectAnimation {
    enum class AnimationModeType { Immediate, Velvetfade };
    enum class TransitionOrderType { OutIn, Parallel };
    static void Describe(Type<GameObjectToGameObjectAnimation>& type);

    AnimationModeType AnimationMode = AnimationModeType::Immediate;
    TransitionOrderType TransitionOrder = TransitionOrderType::OutIn;

    void SwapImmediately(const Ref<Object>& fromGameObject, const Ref<Object>& toGameObject) const;
    void AnimatedSwap(const AnimatorController* controller, const Ref<Object>& fromGameObject,
                      const Ref<Object>& toGameObject, bool isStart) const;
};

}  // namespace kerbside
