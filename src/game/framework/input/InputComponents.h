#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/dialogs/DialogInstance.h"

namespace kerbside {

/// Runs its operation on a tap or click anywhere, except while a dialog is open or on one of `BlockingGameObjects`.
class OnMouseClickOrTap : public Component {
public:
    static void Describe(Type<OnMouseClickOrTap>& type);
    std::vector<Ref<Object>> BlockingGameObjects;
    virtual void RunMethod() = 0;

protected:
    void OnFrame() override;

private:
    bool IsBlocked() const;
};

/// A tap anywhere goes to a scene.
class OnMouseClickOrTapLoadScene : public OnMouseClickOrTap {
public:
    static void Describe(Type<OnMouseClickOrTapLoadScene>& type);
    std::string SceneName;
    void RunMethod() override;
};

/// The older name of OnMouseClickOrTapLoadScene.
class OnMouseClickOrTapLoadLevel : public OnMouseClickOrTapLoadScene {
protected:
    void OnCreate() override;
};

/// A tap anywhere closes one dialog and then shows another.
class OnMouseClickOrTapSwapDialogInstance : public OnMouseClickOrTap {
public:
    static void Describe(Type<OnMouseClickOrTapSwapDialogInstance>& type);
    Ref<DialogInstance> Source;
    Ref<DialogInstance> Target;
    void RunMethod() override;
};

/// Goes to a scene when the first of the named keys is pressed.
class OnButtonLoadScene : public Component {
public:
    static void Describe(Type<OnButtonLoadScene>& type);
    std::vector<std::string> ButtonNames;  ///< key names: "Space", "Return"
    std::string SceneName;

private:
    void OnFrame() override;
};

/// The back key goes to a scene.
class OnEscapeLoadScene : public Component {
public:
    static void Describe(Type<OnEscapeLoadScene>& type);
    std::string SceneName;

private:
    void OnFrame() override;
};

/// The older name of OnEscapeLoadScene.
class OnEscapeLoadLevel : public OnEscapeLoadScene {
private:
    void OnCreate() override;
};

/// The back key quits the game.
class OnEscapeQuit : public Component {
private:
    void OnFrame() override;
};

}  // namespace kerbside
