/*
 * Pushes values set in a scene into an animator, and swaps one object for another.
 * SetAnimatorStartValues acts at creation on the animator of its own object, while the two RunOnce
 * classes act on the animator assigned to their field, when the base calls RunOnceMethod.
 */
#include "game/framework/animation/AnimationComponents.h"

#include "engine/animation/Animator.h"
#include "engine/scene/References.h"
#include "engine/scene/Type.h"

namespace kerbside {

void SetAnimatorStartValues::Describe(Type<SetAnimatorStartValues>& type) {
    type.Field("IntValueNames", &SetAnimatorStartValues::IntValueNames)
        .Field("IntValueValues", &SetAnimatorStartValues::IntValueValues);
}

void SetAnimatorStartValues::OnCreate() {
    const Ref<kerbside::Animator> animator = Get<kerbside::Animator>();
    // With names {A, B} and values {3, 5}, A is set to 3 and B is left alone. Either list being
    // empty means nothing is set.
    if (!animator || IntValueNames.empty() || IntValueValues.empty()) return;
    animator->SetInteger(IntValueNames.front(), IntValueValues.front());
}

void SetBoolOnce::Describe(Type<SetBoolOnce>& type) {
    type.Extends<RunOnce>()
        .Field("Animator", &SetBoolOnce::Animator)
        .Field("Name", &SetBoolOnce::Name)
        .Field("Value", &SetBoolOnce::Value);
}

// Here Animator is the field, which hides the class of that name; hence the kerbside:: in its
// declaration.
void SetBoolOnce::RunOnceMethod() {
    if (Animator) Animator->SetBool(Name, Value);
}

void SetTriggerOnce::Describe(Type<SetTriggerOnce>& type) {
    type.Extends<RunOnce>().Field("Animator", &SetTriggerOnce::Animator).Field("Trigger", &SetTriggerOnce::Trigger);
}

void SetTriggerOnce::RunOnceMethod() {
    if (Animator) Animator->SetTrigger(Trigger);
}

void GameObjectToGameObjectAnimation::Describe(Type<GameObjectToGameObjectAnimation>& type) {
    type.Field("AnimationMode", &GameObjectToGameObjectAnimation::AnimationMode)
        .Field("TransitionOrder", &GameObjectToGameObjectAnimation::TransitionOrder);
}

// Either side may be null, which leaves just a hide or just a show. Hiding comes first, so an
// object passed as both ends up active.
void GameObjectToGameObjectAnimation::SwapImmediately(const Ref<Object>& fromGameObject,
                                                      const Ref<Object>& toGameObject) const {
    if (fromGameObject) fromGameObject->SetActive(false);
    if (toGameObject) toGameObject->SetActive(true);
}

void GameObjectToGameObjectAnimation::AnimatedSwap(const AnimatorController*, const Ref<Object>& fromGameObject,
                                                   const Ref<Object>& toGameObject, bool) const {
    SwapImmediately(fromGameObject, toGameObject);
}

}  // namespace kerbside
