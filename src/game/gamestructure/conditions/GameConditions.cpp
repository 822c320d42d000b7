/*
 * Answers the conditions' questions from live game state. Conditions on the game, selected level
 * or player read it directly through the accessors below. Conditions on a chosen item first
 * resolve their context through the manager of their item kind, then hand the item to a Holds
 * method that compares a flag, number or counter with the configured value. An item that cannot be
 * resolved makes the answer false.
 */
#include "game/gamestructure/conditions/GameConditions.h"

#include "engine/scene/Type.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"

namespace kerbside {
namespace {

using Mode = GameItemContext::ContextModeType;

GameManager& Game() { return *GameManager::Instance; }
// These accessors dereference without a check, so conditions using them may be evaluated only once
// the manager exists and a level or player is selected.
Level& SelectedLevel() { return *Game().Levels().Selected(); }
Player& SelectedPlayer() { return *Game().GetPlayer(); }

}  // namespace

std::vector<std::string> GameCondition::GetTriggerMessages() const { return {Messenger::MessageName<UpdateMessage>()}; }

GameItem* GameConditionGameItemContext::Resolve(const GameItemContext& context, Ref<GameItem>& cached,
                                                IBaseGameItemManager* manager) {
    // In these two modes the item found first is kept, including one set through SetGameItem. In
    // other modes the context is resolved on every call, so the answer follows a changing
    // selection.
    const bool keeps = context.ContextMode == Mode::ByNumber || context.ContextMode == Mode::FromLoop;
    if (keeps && cached) return cached.Get();
    // A failed lookup leaves the cache empty, so the next call tries again even in the keeping
    // modes.
    cached = GameItemContext::GetGameItemFromContextReference(context, manager, "");
    return cached.Get();
}

GameItem* GameConditionGameItemContext::GetGameItem() { return Resolve(Context, gameItem, GetIBaseGameItemManager()); }

IBaseGameItemManager* GameConditionGameItemContextSelectableType::GetIBaseGameItemManager() {
    return GameManager::GetIBaseGameItemManager(GameItemType);
}

bool GameConditionGameItemContextSelectableTypeBool::Holds(bool (*flag)(const GameItem&)) {
    const GameItem* item = GetGameItem();
    // Value is the wanted state: with Value false, an item whose flag is off meets the condition,
    // but a missing item does not.
    return item && flag(*item) == Value;
}

bool GameConditionGameItemContextSelectableTypeCounter::Holds(bool best) {
    GameItem* item = GetGameItem();
    if (!item) return false;
    const int index = item->GetCounterIndex(Counter);
    if (index < 0) {
        Log::Error("{} {} has no counter \"{}\"", item->IdentifierBase(), item->Number, Counter);
        return false;
    }
    // The qualified name is needed because the member string Counter hides the type of the same
    // name.
    const kerbside::Counter& counter = item->GetCounter(index);
    // The counter's own configuration picks the amount to compare; the other configured amount is
    // ignored.
    if (counter.Configuration().CounterType == CounterConfiguration::CounterTypeEnum::Float) {
        return GameConditionHelper::CompareNumbers(best ? counter.FloatAmountBest() : counter.FloatAmount(), Comparison,
                                                   FloatAmount);
    }
    return GameConditionHelper::CompareNumbers(best ? counter.IntAmountBest() : counter.IntAmount(), Comparison,
                                               IntAmount);
}

bool GameConditionGameIsUnlocked::Evaluate() { return Game().IsUnlocked() == Value; }
bool GameConditionLevelUnlocked::Evaluate() { return SelectedLevel().IsUnlocked == Value; }
bool GameConditionLevelCoins::Evaluate() { return Holds(SelectedLevel().Coins()); }
bool GameConditionLevelScore::Evaluate() { return Holds(SelectedLevel().Score()); }
bool GameConditionPlayerCoins::Evaluate() { return Holds(SelectedPlayer().Coins()); }
bool GameConditionPlayerLives::Evaluate() { return Holds(SelectedPlayer().Lives()); }
bool GameConditionPlayerScore::Evaluate() { return Holds(SelectedPlayer().Score()); }
bool GameConditionPlayerHealth::Evaluate() { return Holds(SelectedPlayer().Health()); }

bool GameConditionGameItemUnlocked::Evaluate() {
    return Holds([](const GameItem& item) { return item.IsUnlocked; });
}
bool GameConditionGameItemCanUnlockWithCoins::Evaluate() {
    return Holds([](const GameItem& item) { return item.UnlockWithCoins; });
}
bool GameConditionGameItemCanUnlockWithCompletion::Evaluate() {
    return Holds([](const GameItem& item) { return item.UnlockWithCompletion; });
}
bool GameConditionGameItemPlayerHasCoinsToUnlock::Evaluate() {
    // Having exactly the price is enough: 100 coins meet a ValueToUnlock of 100. An item that
    // coins cannot unlock yields a false flag however many there are, and so matches Value false.
    return Holds(
        [](const GameItem& item) { return item.UnlockWithCoins && SelectedPlayer().Coins() >= item.ValueToUnlock; });
}

bool GameConditionGameItemCoins::Evaluate() {
    return Holds([](const GameItem& item) { return item.Coins(); });
}
bool GameConditionGameItemScore::Evaluate() {
    return Holds([](const GameItem& item) { return item.Score(); });
}

void GameConditionGameItemMatchesGameItem::Describe(Type<GameConditionGameItemMatchesGameItem>& type) {
    type.Extends<GameConditionGameItemContextSelectableType>().Field(
        "SecondContext", &GameConditionGameItemMatchesGameItem::SecondContext);
}

GameItem* GameConditionGameItemMatchesGameItem::SecondGameItem() {
    // The second context has its own cache but shares the manager, so both items are of the same
    // kind.
    return Resolve(SecondContext, secondGameItem, GetIBaseGameItemManager());
}

bool GameConditionGameItemMatchesGameItem::Evaluate() {
    const GameItem* first = GetGameItem();
    const GameItem* second = SecondGameItem();
    // Comparing numbers suffices within one kind. Two unresolved items do not count as a match.
    return first && second && first->Number == second->Number;
}

}  // namespace kerbside
