/*
 * Holds the shared machinery of game actions: initialising them with an owner, running them at
 * once or after a delay, and finding the object, item or counter they act on. A list is first
 * initialised, which sets the owner and the delay flag, and then executed with one context that
 * reaches Execute through InvocationContext. Lookups report failure as null, which callers must
 * check.
 */
#include "game/gamestructure/actions/GameAction.h"

#include "engine/core/Math.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {

void GameAction::InitialiseInternal(Component& owner) {
    Owner = &owner;
    // Whether to wait is decided here, while the length is read when the wait begins: a later
    // SetDelay from 2 to 5 lengthens the wait, but from 0 to 5 still runs at once.
    delayed = !Approximately(delay, 0);
    Initialise();
}

void GameAction::ExecuteInternal(bool isStart, const GameActionInvocationContext& context) {
    InvocationContext = context;
    if (!delayed || !Owner) {
        Execute(isStart);
        return;
    }
    // The task holds this run's context, so a later run cannot change what an earlier one acts on.
    Owner->Start(ExecuteLater(isStart, context));
}

// The context is taken by value because the coroutine outlives the call, and a reference could
// dangle after the wait.
Task GameAction::ExecuteLater(bool isStart, GameActionInvocationContext context) {
    co_await Seconds(delay);
    InvocationContext = context;
    Execute(isStart);
}

GameItem* GameActionGameItemContext::GetGameItem() {
    using Mode = GameItemContext::ContextModeType;
    // Only these two modes reuse the item found first; other modes look it up on every call, so a
    // changed selection is followed. A failed lookup is not kept and is tried again.
    const bool keeps = Context.ContextMode == Mode::ByNumber || Context.ContextMode == Mode::FromLoop;
    if (keeps && gameItem) return gameItem.Get();
    gameItem = GameItemContext::GetGameItemFromContextReference(Context, GetIBaseGameItemManager(), "");
    return gameItem.Get();
}

IBaseGameItemManager* GameActionGameItemContextSelectableType::GetIBaseGameItemManager() {
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

// The type needs its namespace here because the string member Counter hides it. Initialise also
// calls this, so a misspelt counter name is logged at initialisation rather than at the first run.
kerbside::Counter* GameActionGameItemContextSelectableTypeCounter::CounterReference() {
    GameItem* item = GetGameItem();
    if (!item) return nullptr;
    const int index = item->GetCounterIndex(Counter);
    if (index < 0) {
        Log::Error("{} {} has no counter \"{}\"", item->IdentifierBase(), item->Number, Counter);
        return nullptr;
    }
    return &item->GetCounter(index);
}

namespace GameActionHelper {

void WarnNoTarget(const GameAction& gameAction, std::string_view what) {
    Log::Warning("No {} is specified for the action {} on {}", what, TypeName(typeid(gameAction)),
                 gameAction.Owner ? gameAction.Owner->Owner().Name() : std::string("nothing"));
}

// Gives null when the chosen source is empty, for example CollidingGameObject in a run started
// without a context.
Ref<Object> ResolveTarget(TargetType targetType, const GameAction& gameAction, const Ref<Object>& specified,
                          bool warnIfNull) {
    Ref<Object> target;
    switch (targetType) {
        case TargetType::CollidingGameObject: target = gameAction.InvocationContext.OtherGameObject; break;
        case TargetType::Specified: target = specified; break;
        case TargetType::ThisGameObject:
            if (gameAction.Owner) target = &gameAction.Owner->Owner();
            break;
    }
    if (!target && warnIfNull) WarnNoTarget(gameAction);
    return target;
}

void InitialiseGameActions(const std::vector<GameActionReference>& actionReferences, Component& owner) {
    for (const GameActionReference& reference : actionReferences) {
        if (GameAction* action = reference.ScriptableObject()) action->InitialiseInternal(owner);
    }
}

void ExecuteGameActions(const std::vector<GameActionReference>& actionReferences, bool isStart,
                        const GameAction::GameActionInvocationContext& context) {
    for (const GameActionReference& reference : actionReferences) {
        if (GameAction* action = reference.ScriptableObject()) action->ExecuteInternal(isStart, context);
    }
}

}  // namespace GameActionHelper
}  // namespace kerbside
