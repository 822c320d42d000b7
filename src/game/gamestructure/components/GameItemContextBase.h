#pragma once

#include "engine/scene/Component.h"
#include "game/gamestructure/counters/CounterConfiguration.h"
#include "game/gamestructure/items/GameItemContext.h"
#include "game/gamestructure/managers/GameItemManager.h"

namespace kerbside {

class CounterIntAmountChangedMessage;
class CounterFloatAmountChangedMessage;

/// The root of every game-item component: its context names an item, which it resolves lazily and caches. A
/// component made inside a button grid's loop binds at creation to the item the loop stands on.
class GameItemContextBase : public Component {
public:
    static void Describe(Type<GameItemContextBase>& type);

    GameItemContext Context;

    /// ByNumber and FromLoop keep their first answer; Selected and Reference follow the selection.
    GameItem* GetGameItem();
    void SetGameItem(GameItem* item) { gameItem = item; }
    template <class T>
    T* GetGameItem() {
        return dynamic_cast<T*>(GetGameItem());
    }
    /// The manager the context resolves in; null while there is none.
    virtual IBaseGameItemManager* GetIBaseGameItemManager() = 0;

protected:
    void OnCreate() override;
    bool FollowsSelection() const {
        return Context.GetReferencedContextMode() == GameItemContext::ContextModeType::Selected;
    }

private:
    Ref<GameItem> gameItem;
};

/// A context component of one item kind that draws or applies its item at its first frame and again whenever its
/// manager's selection changes, when it follows the selection.
template <class T>
class GameItemContextBaseRunnable : public GameItemContextBase {
public:
    static void Describe(Type<GameItemContextBaseRunnable>& type) { type.template Extends<GameItemContextBase>(); }

    IBaseGameItemManager* GetIBaseGameItemManager() override { return GetGameItemManager(); }
    virtual GameItemManager<T>* GetGameItemManager() = 0;
    virtual void RunMethod(bool isStart) = 0;

protected:
    void OnStart() override {
        if (FollowsSelection()) {
            if (GameItemManager<T>* manager = GetGameItemManager()) {
                manager->SelectedChanged.AddListener(this, &GameItemContextBaseRunnable::SelectedChanged);
                subscribed = manager;
            }
        }
        RunMethod(true);
    }
    void OnDestroy() override {
        if (subscribed) subscribed->SelectedChanged.RemoveListeners(this);
        subscribed = nullptr;
    }
    virtual void SelectedChanged(T* /*oldItem*/, T* /*item*/) { RunMethod(false); }

private:
    // Managers live as long as the game manager, which outlives every scene component.
    GameItemManager<T>* subscribed = nullptr;
};

/// The same for components whose item kind is chosen in the scene.
class GameItemContextBaseSelectableTypeRunnable : public GameItemContextBase {
public:
    static void Describe(Type<GameItemContextBaseSelectableTypeRunnable>& type);

    GameConfiguration::GameItemType GameItemType = GameConfiguration::GameItemType::Character;

    IBaseGameItemManager* GetIBaseGameItemManager() override;
    virtual void RunMethod(bool isStart) = 0;

protected:
    void OnStart() override;
    void OnDestroy() override;
    virtual void SelectedChanged(GameItem* oldItem, GameItem* item);

private:
    IBaseGameItemManager* subscribed = nullptr;
};

/// A selectable-kind component bound to one named counter of its item. It redraws when that counter changes, and
/// binds the counter afresh whenever the item it resolves is another one.
class GameItemContextBaseSelectableTypeRunnableCounter : public GameItemContextBaseSelectableTypeRunnable {
public:
    static void Describe(Type<GameItemContextBaseSelectableTypeRunnableCounter>& type);

    std::string Counter;
    /// The bound item's counter named `Counter`, or null when no item resolves or it has none of that name.
    kerbside::Counter* CounterReference();

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool HearInt(CounterIntAmountChangedMessage& message);
    bool HearFloat(CounterFloatAmountChangedMessage& message);
    bool Concerns(const GameItem* item, const kerbside::Counter& counter);

    Ref<GameItem> boundItem;
    kerbside::Counter* counterReference = nullptr;
    bool listeningInt = false, listeningFloat = false;
};

}  // namespace kerbside
