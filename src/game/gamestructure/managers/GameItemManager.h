#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/counters/CounterConfiguration.h"
#include "game/gamestructure/items/Player.h"

namespace kerbside {

/// A manager seen without its item kind: what item components and buttons use.
class IBaseGameItemManager {
public:
    virtual ~IBaseGameItemManager() = default;
    virtual GameItem* BaseSelected() const = 0;
    virtual void SetBaseSelected(GameItem& item) = 0;
    virtual GameItem* BaseEnumeratorCurrent() const = 0;
    virtual GameItem* BaseGetItem(int number) const = 0;

    /// (old, new)
    Event<GameItem*, GameItem*> BaseSelectedChanged;
};

/// Which item a coin-unlock attempt picks.
enum class ItemUnlockMode { RandomAll, RandomLocked, NextLocked, GameItem };

/// The items of one kind, in number order: it makes and initialises them, keeps one selected and stores that choice
/// under the player's setting "Selected<Kind>" ("SelectedPlayer" for players, with no prefix), announces selection
/// changes once loaded, and answers the questions of coin unlocking. Lookups are linear: the largest holds 150 items.
template <class T>
class GameItemManager : public IBaseGameItemManager {
public:
    using Item = std::shared_ptr<T>;

    /// `typeName` names the kind: "Level", the selection key and the resource folder.
    explicit GameItemManager(std::string typeName, GameItem* parent = nullptr);

    const std::string& TypeName() const { return typeName; }
    const std::vector<Item>& Items() const { return items; }
    bool IsLoaded() const { return loaded; }

    /// From resources where an asset exists, else made empty.
    void Load(int startNumber, int lastNumber, int valueToUnlock = -1, bool loadFromResources = false);
    void LoadAutomatic(int startNumber, int lastNumber, int valueToUnlock, bool unlockWithCompletion,
                       bool unlockWithCoins);
    /// Copies of `master`, or of the override for a number, numbered from 1.
    void LoadMasterWithOverrides(int startNumber, int lastNumber, const T& master,
                                 const std::vector<std::pair<int, std::shared_ptr<const T>>>& overrides);

    T* Selected() const { return selected.get(); }
    void SetSelected(const Item& item);
    void SetSelected(int number) { SetSelected(ItemNumbered(number)); }
    void SelectNext() {
        if (auto next = GetNextItem()) SetSelected(ItemNumbered(next->Number));
    }
    void SelectPrevious() {
        if (auto previous = GetPreviousItem()) SetSelected(ItemNumbered(previous->Number));
    }

    T* GetItem(int number) const { return ItemNumbered(number).get(); }
    T* GetNextItem() const { return selected ? GetNextItem(selected->Number) : nullptr; }
    T* GetNextItem(int number) const;
    T* GetPreviousItem() const { return selected ? GetPreviousItem(selected->Number) : nullptr; }
    T* GetPreviousItem(int number) const;

    /// Runs `visit` over the items in order; EnumeratorCurrent is the item being visited.
    template <class Visit>
    void ForEach(Visit&& visit);
    T* EnumeratorCurrent() const { return enumeratorCurrent; }
    /// An enumeration that a task can hold across its waits; EnumeratorCurrent follows it until it ends or is gone.
    class Enumerator {
    public:
        explicit Enumerator(GameItemManager& manager) : manager(&manager) {}
        Enumerator(const Enumerator&) = delete;
        ~Enumerator() { manager->enumeratorCurrent = nullptr; }
        /// The next item, or null at the end or at the first empty slot.
        T* Next() {
            const bool more = index < manager->items.size() && manager->items[index];
            manager->enumeratorCurrent = more ? manager->items[index++].get() : nullptr;
            return manager->enumeratorCurrent;
        }

    private:
        GameItemManager* manager;
        size_t index = 0;
    };

    std::vector<T*> CoinUnlockableItems(int currentValue, bool lockedOnly) const;
    std::vector<T*> UnlockableItems(int currentValue, bool lockedOnly) const {
        return CoinUnlockableItems(currentValue, lockedOnly);
    }
    T* FirstCoinUnlockableItem(int currentValue, bool lockedOnly) const;
    bool HasMoreLockedCoinUnlockableItems() const { return FirstCoinUnlockableItem(AnyPrice, true) != nullptr; }
    /// -1 when nothing is left to buy.
    int MinimumCoinsNeededToUnlock() const;
    int MinimumValueToUnlock() const { return MinimumCoinsNeededToUnlock(); }
    int ExtraCoinsNeededToUnlock(int currentValue) const;
    int ExtraValueNeededToUnlock(int currentValue) const { return ExtraCoinsNeededToUnlock(currentValue); }
    bool CanTryCoinUnlocking(ItemUnlockMode mode, int coins) const;
    T* GetItemToTryCoinUnlocking(ItemUnlockMode mode, int coins, int failedUnlockAttempts, int maxFailedUnlocks) const;

    GameItem* BaseSelected() const override { return Selected(); }
    void SetBaseSelected(GameItem& item) override;
    GameItem* BaseEnumeratorCurrent() const override { return EnumeratorCurrent(); }
    GameItem* BaseGetItem(int number) const override { return GetItem(number); }

    /// (old, new)
    Event<T*, T*> SelectedChanged;
    /// Raised by the unlock buttons after a coin unlock.
    Event<T*> Unlocked;

protected:
    virtual void OnSelectedChanged(T* /*newSelection*/, T* /*oldSelection*/) {}

private:
    static constexpr int AnyPrice = 2147483647;

    Item ItemNumbered(int number) const;
    static Player* CurrentPlayer();
    static Messenger* Bus() { return GameManager::GetMessenger(); }
    void MakeItems(int count, const std::function<Item(int index)>& make);
    void SetUpSelection();
    void UnlockFirst();
    bool HoldsPlayers() const { return typeName == "Player"; }
    std::string SelectionKey() const { return baseKey + "Selected" + typeName; }

    std::string typeName;
    GameItem* parent;
    std::string baseKey;
    std::vector<Item> items;
    Item selected;
    T* enumeratorCurrent = nullptr;
    bool loaded = false;
};

}  // namespace kerbside

#include "game/gamestructure/managers/GameItemManagerImpl.h"
