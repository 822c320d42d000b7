#pragma once

#include "game/gamestructure/conditions/GameCondition.h"

namespace kerbside {

// The conditions that scenes use. "Selected" means the game manager's selected level or player at the moment of
// evaluation; the item conditions are false when their item does not resolve.

class GameConditionGameIsUnlocked : public GameConditionBool {
public:
    bool Evaluate() override;
};
class GameConditionLevelUnlocked : public GameConditionBool {
public:
    bool Evaluate() override;
};
class GameConditionLevelCoins : public GameConditionInt {
public:
    bool Evaluate() override;
};
class GameConditionLevelScore : public GameConditionInt {
public:
    bool Evaluate() override;
};
class GameConditionPlayerCoins : public GameConditionInt {
public:
    bool Evaluate() override;
};
class GameConditionPlayerLives : public GameConditionInt {
public:
    bool Evaluate() override;
};
class GameConditionPlayerScore : public GameConditionInt {
public:
    bool Evaluate() override;
};
class GameConditionPlayerHealth : public GameConditionFloat {
public:
    bool Evaluate() override;
};

class GameConditionGameItemUnlocked : public GameConditionGameItemContextSelectableTypeBool {
public:
    bool Evaluate() override;
};
class GameConditionGameItemCanUnlockWithCoins : public GameConditionGameItemContextSelectableTypeBool {
public:
    bool Evaluate() override;
};
class GameConditionGameItemCanUnlockWithCompletion : public GameConditionGameItemContextSelectableTypeBool {
public:
    bool Evaluate() override;
};
/// Whether the item is for sale and the selected player can pay for it.
class GameConditionGameItemPlayerHasCoinsToUnlock : public GameConditionGameItemContextSelectableTypeBool {
public:
    bool Evaluate() override;
};
class GameConditionGameItemCoins : public GameConditionGameItemContextSelectableTypeInt {
public:
    bool Evaluate() override;
};
class GameConditionGameItemScore : public GameConditionGameItemContextSelectableTypeInt {
public:
    bool Evaluate() override;
};
class GameConditionGameItemCounterAmount : public GameConditionGameItemContextSelectableTypeCounter {
public:
    bool Evaluate() override { return Holds(false); }
};
class GameConditionGameItemCounterAmountBest : public GameConditionGameItemContextSelectableTypeCounter {
public:
    bool Evaluate() override { return Holds(true); }
};
/// Both contexts, of the same kind, name items of the same number.
class GameConditionGameItemMatchesGameItem : public GameConditionGameItemContextSelectableType {
public:
    static void Describe(Type<GameConditionGameItemMatchesGameItem>& type);
    GameItemContext SecondContext;
    GameItem* SecondGameItem();
    bool Evaluate() override;

private:
    Ref<GameItem> secondGameItem;
};

}  // namespace kerbside
