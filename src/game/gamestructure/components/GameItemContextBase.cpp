/*
 * Resolves the item that a component's context names and runs the component again when that item
 * or its counter may have changed. Creation binds loop-made components, start subscribes to the
 * manager's selection where the context follows it and then does the first run, and destruction
 * unsubscribes. The counter variant also listens for counter messages between enable and disable,
 * and reruns only when a message is about the item and counter it is bound to.
 */
#include "game/gamestructure/components/GameItemContextBase.h"

#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

using Mode = GameItemContext::ContextModeType;

void GameItemContextBase::Describe(Type<GameItemContextBase>& type) {
    type.Field("Context", &GameItemContextBase::Context);
}

void GameItemContextBase::OnCreate() {
    // The loop stands on this component's item while the component is being made, so waiting for
    // the first GetGameItem could bind another one. An item already given through SetGameItem is
    // kept.
    if (Context.ContextMode == Mode::FromLoop && !gameItem) {
        gameItem = GameItemContext::GetGameItemFromContextReference(Context, GetIBaseGameItemManager(), Owner().Name());
    }
}

GameItem* GameItemContextBase::GetGameItem() {
    const bool keeps = Context.ContextMode == Mode::ByNumber || Context.ContextMode == Mode::FromLoop;
    // Only a found item is kept. While nothing has resolved, each call tries again, in these two
    // modes as well.
    if (keeps && gameItem) return gameItem.Get();
    gameItem = GameItemContext::GetGameItemFromContextReference(Context, GetIBaseGameItemManager(), Owner().Name());
    return gameItem.Get();
}

void GameItemContextBaseSelectableTypeRunnable::Describe(Type<GameItemContextBaseSelectableTypeRunnable>& type) {
    type.Extends<GameItemContextBase>().Field("GameItemType", &GameItemContextBaseSelectableTypeRunnable::GameItemType);
}

IBaseGameItemManager* GameItemContextBaseSelectableTypeRunnable::GetIBaseGameItemManager() {
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

void GameItemContextBaseSelectableTypeRunnable::OnStart() {
    if (FollowsSelection()) {
        if (IBaseGameItemManager* manager = GetIBaseGameItemManager()) {
            manager->BaseSelectedChanged.AddListener(this, &GameItemContextBaseSelectableTypeRunnable::SelectedChanged);
            // Remembered so that OnDestroy unsubscribes from this very manager, even if
            // GameItemType has changed since.
            subscribed = manager;
        }
    }
    // Runs even when there is no manager, so a RunMethod has to cope with finding no item.
    RunMethod(true);
}

void GameItemContextBaseSelectableTypeRunnable::OnDestroy() {
    if (subscribed) subscribed->BaseSelectedChanged.RemoveListeners(this);
    subscribed = nullptr;
}

void GameItemContextBaseSelectableTypeRunnable::SelectedChanged(GameItem*, GameItem*) { RunMethod(false); }

void GameItemContextBaseSelectableTypeRunnableCounter::Describe(
    Type<GameItemContextBaseSelectableTypeRunnableCounter>& type) {
    type.Extends<GameItemContextBaseSelectableTypeRunnable>().Field(
        "Counter", &GameItemContextBaseSelectableTypeRunnableCounter::Counter);
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnCreate() {
    // The base goes first because it binds a loop-made component to its item, which
    // CounterReference then looks up.
    GameItemContextBaseSelectableTypeRunnable::OnCreate();
    CounterReference();
}

kerbside::Counter* GameItemContextBaseSelectableTypeRunnableCounter::CounterReference() {
    GameItem* item = GetGameItem();
    // An unchanged item with a known counter is answered from the cache. If the item lacks the
    // counter, the search and its error message are repeated on each call.
    if (item == boundItem.Get() && (counterReference || !item)) return counterReference;
    // The item changed (a selection change): the counter of the item now bound, not of the one before.
    boundItem = item;
    counterReference = nullptr;
    if (!item) return nullptr;
    const int index = item->GetCounterIndex(Counter);
    if (index < 0) {
        Log::Error("{}: {} {} has no counter \"{}\"", Owner().Path(), item->IdentifierBase(), item->Number, Counter);
        return nullptr;
    }
    counterReference = &item->GetCounter(index);
    return counterReference;
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnEnable() {
    // The two results tell OnDisable which listeners it has to remove.
    listeningInt = GameManager::SafeAddListener<CounterIntAmountChangedMessage>(
        {*this, &GameItemContextBaseSelectableTypeRunnableCounter::HearInt});
    listeningFloat = GameManager::SafeAddListener<CounterFloatAmountChangedMessage>(
        {*this, &GameItemContextBaseSelectableTypeRunnableCounter::HearFloat});
}

void GameItemContextBaseSelectableTypeRunnableCounter::OnDisable() {
    if (listeningInt) {
        GameManager::SafeRemoveListener<CounterIntAmountChangedMessage>(
            {*this, &GameItemContextBaseSelectableTypeRunnableCounter::HearInt});
    }
    if (listeningFloat) {
        GameManager::SafeRemoveListener<CounterFloatAmountChangedMessage>(
            {*this, &GameItemContextBaseSelectableTypeRunnableCounter::HearFloat});
    }
    listeningInt = listeningFloat = false;
}

bool GameItemContextBaseSelectableTypeRunnableCounter::Concerns(const GameItem* item,
                                                                const kerbside::Counter& counter) {
    // This call also refreshes boundItem, so it must come before the comparison; otherwise a
    // message about the former item could still match after a selection change.
    const kerbside::Counter* bound = CounterReference();
    return bound && item == boundItem.Get() && counter.Identifier() == bound->Identifier();
}

bool GameItemContextBaseSelectableTypeRunnableCounter::HearInt(CounterIntAmountChangedMessage& message) {
    if (message.Counter && Concerns(message.GameItem.Get(), *message.Counter)) RunMethod(false);
    return true;
}

bool GameItemContextBaseSelectableTypeRunnableCounter::HearFloat(CounterFloatAmountChangedMessage& message) {
    if (message.Counter && Concerns(message.GameItem.Get(), *message.Counter)) RunMethod(false);
    return true;
}

}  // namespace kerbside
