#pragma once

#include "game/gamestructure/actions/GameAction.h"
#include "game/gamestructure/items/GameItem.h"
#include "game/gamestructure/objects/ObjectComponents.h"

namespace kerbside {

class UpdateMessage;

/// Runs a list of actions at its start, each time it is enabled, or when a scene-wired event calls ExecuteActions.
class RunGameActions : public Component {
public:
    enum class AutomaticallyRunEnum { Never, OnStart, OnEnabled };

    static void Describe(Type<RunGameActions>& type);

    AutomaticallyRunEnum AutomaticallyRun = AutomaticallyRunEnum::Never;
    std::vector<GameActionReference> ActionReferences;

    void ExecuteActions();

protected:
    void OnEnable() override;
    void OnStart() override;
};

/// Runs one list while its conditions hold and another while they do not: one of them at its start, and then the
/// other each time the answer changes, at most once a frame.
class ConditionalAction : public Component {
public:
    static void Describe(Type<ConditionalAction>& type);

    std::vector<GameConditionReference> ConditionReferences;
    std::vector<GameActionReference> ActionReferencesConditionMet;
    SceneObjectEvent ActionReferencesConditionMetCallback;
    std::vector<GameActionReference> ActionReferencesConditionNotMet;
    SceneObjectEvent ActionReferencesConditionNotMetCallback;

    /// Evaluates, and runs a list at the start or when the answer changed.
    void RunMethod(bool isStart);
    bool EvaluateConditionChanges(UpdateMessage& message);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    MessageListenerDelegate Handler();

    bool isConditionMet = false;
    bool listening = false;
};

}  // namespace kerbside
