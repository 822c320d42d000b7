#pragma once

#include "engine/scene/Polymorphic.h"
#include "engine/scene/Type.h"

namespace kerbside {

/// A described value that a component holds in one of two forms: a shared asset named by its path, or a value of
/// its own whose `type:` names the class. In a scene file:
///
///     - {IsReference: true, ScriptableObjectReference: conditions/HasHundredCoins}
///     - {ScriptableObject: {type: GameConditionPlayerCoins, Comparison: GreaterThanOrEqual, Value: 100}}
///
/// A shared asset is shared by every component that names it; an embedded value is copied with its object.
template <class T>
struct ScriptableObjectContainer {
    static void Describe(Type<ScriptableObjectContainer>& type) {
        type.Field("ScriptableObjectReference", &ScriptableObjectContainer::ScriptableObjectReference)
            .Field("IsReference", &ScriptableObjectContainer::IsReference)
            .Field("ScriptableObject", &ScriptableObjectContainer::Embedded);
    }

    Asset<T> ScriptableObjectReference;
    bool IsReference = false;
    Polymorphic<T> Embedded;

    /// The value in use, or null when that form is empty.
    T* ScriptableObject() const { return IsReference ? ScriptableObjectReference.Get() : Embedded.Get(); }
};

}  // namespace kerbside
