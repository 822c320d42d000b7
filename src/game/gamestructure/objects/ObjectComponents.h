#pragma once

#include "engine/core/Event.h"
#include "engine/scene/Component.h"

namespace kerbside {

/// A scene-wired event that carries one scene object: the object that touched a trigger, for example.
using SceneObjectEvent = Event<Ref<Object>>;

/// Removes its object, or with OnlyDeactivate switches it off, in the first frame in which it has no children.
class AutoDestructWhenNoChildren : public Component {
public:
    static void Describe(Type<AutoDestructWhenNoChildren>& type);

    bool OnlyDeactivate = false;

protected:
    void OnFrame() override;
};

/// Small operations for buttons and events to call on an object: its own unless another is set.
class GenericCallbackFunctions : public Component {
public:
    static void Describe(Type<GenericCallbackFunctions>& type);

    Ref<Object> GameObject;

    void DestroyGameObject();
    void DestroyParentGameObject();
    void DisableGameObject();
    void EnableGameObject();
    /// Starts the current level as the level manager's StartLevel does.
    void LevelStarted();

protected:
    void OnCreate() override;
};

}  // namespace kerbside
