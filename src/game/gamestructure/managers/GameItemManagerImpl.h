/*
 * Builds a list of items, keeps one of them selected and answers coin-unlock questions about the
 * list. Each load makes the items, restores the stored selection and only then sets the loaded
 * flag, so on a first load the choice is neither announced nor written back. Later changes go
 * through SetSelected, which swaps the pointer, tells the listeners and the subclass hook, and
 * then stores the number. The unlock queries all build on CoinUnlockableItems, so a change to its
 * filter reaches every one of them.
 */
#pragma once

// The template's definitions; included by GameItemManager.h only.

namespace kerbside {

template <class T>
GameItemManager<T>::GameItemManager(std::string typeName, GameItem* parent)
    : typeName(std::move(typeName)), parent(parent), baseKey(parent ? parent->FullKey("") : std::string()) {
    // The parameter hides the member and has been moved from by now, so the name must be read
    // through this.
    Log::Info("{}: Constructor", this->typeName);
}

template <class T>
Player* GameItemManager<T>::CurrentPlayer() {
    return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr;
}

template <class T>
void GameItemManager<T>::MakeItems(int count, const std::function<Item(int index)>& make) {
    items.clear();
    items.reserve(static_cast<size_t>(std::max(0, count)));
    for (int i = 0; i < count; ++i) items.push_back(make(i));
}

template <class T>
void GameItemManager<T>::Load(int startNumber, int lastNumber, int valueToUnlock, bool loadFromResources) {
    if (loadFromResources) {
        Log::Warning(
            "Obsolete in v4.4: The Load() loadFromResources parameter no longer does anything. Either subclass the "
            "GameItems if you need custom data or call LoadData() on the GameItem manually.");
    }
    if (valueToUnlock != -1) {
        Log::Warning(
            "Obsolete in v4.4: The Load() valueToUnlock parameter no longer does anything as the value is loaded from "
            "the GameItem configuration files. Either call LoadAutomatic() or specify in configuration files instead.");
    }
    const GameConfiguration& configuration = GameConfiguration::Instance();
    MakeItems(lastNumber - startNumber + 1, [&](int i) {
        const int number = startNumber + i;
        // An item from resources brings its own data and gets only the configuration, player and
        // bus; one made here is initialised in full and can be unlocked with coins.
        if (Item loaded = GameItem::LoadFromResources<T>(typeName, number)) {
            loaded->InitialiseNonScriptableObjectValues(configuration, CurrentPlayer(), Bus());
            return loaded;
        }
        auto made = std::make_shared<T>();
        made->Initialise(configuration, CurrentPlayer(), Bus(), number, LocalisableText::CreateLocalised(""),
                         LocalisableText::CreateLocalised(""), 10, "", "");
        made->UnlockWithCoins = true;
        return made;
    });
    SetUpSelection();
    loaded = true;
}

template <class T>
void GameItemManager<T>::LoadAutomatic(int startNumber, int lastNumber, int valueToUnlock, bool unlockWithCompletion,
                                       bool unlockWithCoins) {
    const GameConfiguration& configuration = GameConfiguration::Instance();
    MakeItems(lastNumber - startNumber + 1, [&](int i) {
        auto made = std::make_shared<T>();
        made->Initialise(configuration, CurrentPlayer(), Bus(), startNumber + i, LocalisableText::CreateLocalised(""),
                         LocalisableText::CreateLocalised(""), valueToUnlock, "", "");
        made->UnlockWithCompletion = unlockWithCompletion;
        made->UnlockWithCoins = unlockWithCoins;
        return made;
    });
    SetUpSelection();
    if (!items.empty() && !items.front()->IsUnlocked) UnlockFirst();
    loaded = true;
}

template <class T>
void GameItemManager<T>::LoadMasterWithOverrides(
    int startNumber, int lastNumber, const T& master,
    const std::vector<std::pair<int, std::shared_ptr<const T>>>& overrides) {
    const GameConfiguration& configuration = GameConfiguration::Instance();
    MakeItems(lastNumber - startNumber + 1, [&](int i) {
        const int number = i + 1;
        const T* source = &master;
        // The first non-null entry for the number wins. The source is copied below, as one master
        // serves many numbers and each item needs its own number and lock state.
        for (const auto& [overridden, item] : overrides) {
            if (overridden == number && item) {
                source = item.get();
                break;
            }
        }
        auto copy = std::make_shared<T>(*source);
        copy->Number = number;
        copy->InitialiseNonScriptableObjectValues(configuration, CurrentPlayer(), Bus());
        return copy;
    });
    SetUpSelection();
    // Without overrides, or when the first one listed is for number 1, the first item keeps the
    // lock state it was given.
    const bool firstOverridden = !overrides.empty() && overrides.front().first == 1;
    if (!items.empty() && !items.front()->IsUnlocked && !overrides.empty() && !firstOverridden) UnlockFirst();
    loaded = true;
}

// The list must not be empty; both callers test that first. StartUnlocked also takes the item out
// of the coin-unlock queries.
template <class T>
void GameItemManager<T>::UnlockFirst() {
    T& first = *items.front();
    first.StartUnlocked = first.IsUnlocked = first.IsUnlockedAnimationShown = true;
    first.UpdatePlayerPrefs();
}

template <class T>
void GameItemManager<T>::SetUpSelection() {
    int stored = -1;
    if (HoldsPlayers()) {
        // The selected player decides whose settings are read, so that choice cannot live in a
        // player's settings and goes straight to the preferences.
        stored = PreferencesFactory::GetInt(SelectionKey(), -1);
    } else if (Player* player = CurrentPlayer()) {
        stored = player->GetSettingInt(SelectionKey(), -1);
    }
    for (const Item& item : items) {
        if (item->Number == stored) SetSelected(item);
    }
    // With items 1 to 10, a stored 12, or the -1 for nothing stored, matches none of them, and the
    // first item is selected.
    if (!selected && !items.empty()) SetSelected(items.front());
}

template <class T>
void GameItemManager<T>::SetSelected(const Item& item) {
    // A number the manager does not hold changes nothing.
    if (!item) return;
    // Swapped before the listeners run, so they already see the new selection; the local pointer
    // keeps the former item alive until they are done.
    Item old = std::exchange(selected, item);
    if (!loaded) return;
    if (old && old->Number == item->Number) return;
    if (SelectedChanged.HasListeners()) SelectedChanged(old.get(), item.get());
    if (BaseSelectedChanged.HasListeners()) BaseSelectedChanged(old.get(), item.get());
    OnSelectedChanged(item.get(), old.get());
    if (HoldsPlayers()) {
        PreferencesFactory::SetInt(SelectionKey(), item->Number);
    } else if (Player* player = CurrentPlayer()) {
        player->SetSetting(SelectionKey(), item->Number, 0);
    }
}

// Matches by address, not number, so a level with the same number from another world's manager
// throws instead of selecting this manager's own.
template <class T>
void GameItemManager<T>::SetBaseSelected(GameItem& item) {
    for (const Item& held : items) {
        if (held.get() == &item) return SetSelected(held);
    }
    throw std::invalid_argument(typeName + " " + std::to_string(item.Number) + " is not in its manager");
}

template <class T>
typename GameItemManager<T>::Item GameItemManager<T>::ItemNumbered(int number) const {
    for (const Item& item : items) {
        if (item->Number == number) return item;
    }
    return nullptr;
}

// Gives the neighbour in list order, not number + 1. The test i + 1 < size() also holds up for an
// empty list, where size() - 1 would wrap round to a huge value.
template <class T>
T* GameItemManager<T>::GetNextItem(int number) const {
    for (size_t i = 0; i + 1 < items.size(); ++i) {
        if (items[i]->Number == number) return items[i + 1].get();
    }
    return nullptr;
}

template <class T>
T* GameItemManager<T>::GetPreviousItem(int number) const {
    for (size_t i = 1; i < items.size(); ++i) {
        if (items[i]->Number == number) return items[i - 1].get();
    }
    return nullptr;
}

template <class T>
template <class Visit>
void GameItemManager<T>::ForEach(Visit&& visit) {
    // The visitor must not reload this manager, as clearing the list would invalidate the loop.
    for (const Item& item : items) {
        if (!item) break;
        enumeratorCurrent = item.get();
        visit(*item);
    }
    enumeratorCurrent = nullptr;
}

template <class T>
std::vector<T*> GameItemManager<T>::CoinUnlockableItems(int currentValue, bool lockedOnly) const {
    std::vector<T*> found;
    for (const Item& item : items) {
        // Items that start unlocked are left out whatever their price. With 50 coins and prices of
        // 30 (locked), 40 (unlocked) and 60 (locked), the result is 30 and 40, or just 30 with
        // lockedOnly.
        const bool unlockable = !item->StartUnlocked && item->UnlockWithCoins && item->ValueToUnlock <= currentValue;
        if (unlockable && !(lockedOnly && item->IsUnlocked)) found.push_back(item.get());
    }
    return found;
}

template <class T>
T* GameItemManager<T>::FirstCoinUnlockableItem(int currentValue, bool lockedOnly) const {
    const std::vector<T*> found = CoinUnlockableItems(currentValue, lockedOnly);
    return found.empty() ? nullptr : found.front();
}

template <class T>
int GameItemManager<T>::MinimumCoinsNeededToUnlock() const {
    int minimum = -1;
    for (T* item : CoinUnlockableItems(AnyPrice, true)) {
        if (minimum == -1 || item->ValueToUnlock < minimum) minimum = item->ValueToUnlock;
    }
    return minimum;
}

template <class T>
int GameItemManager<T>::ExtraCoinsNeededToUnlock(int currentValue) const {
    const int minimum = MinimumCoinsNeededToUnlock();
    if (minimum == -1) return -1;
    // With 100 as the lowest price, 70 coins give 30 and 120 coins give 0; the -1 above keeps
    // "nothing left to buy" distinct from "enough coins".
    return std::max(0, minimum - currentValue);
}

template <class T>
bool GameItemManager<T>::CanTryCoinUnlocking(ItemUnlockMode mode, int coins) const {
    switch (mode) {
        case ItemUnlockMode::RandomAll:
        case ItemUnlockMode::RandomLocked: return ExtraCoinsNeededToUnlock(coins) == 0;
        case ItemUnlockMode::NextLocked: {
            // Goes by list order, not price: with locked prices of 100 then 50, 60 coins pass the
            // random modes but not this one.
            const T* next = FirstCoinUnlockableItem(AnyPrice, true);
            return next && coins >= next->ValueToUnlock;
        }
        default: Log::Warning("Unhandled unlock mode in CanCoinUnlockNewItem."); return false;
    }
}

template <class T>
T* GameItemManager<T>::GetItemToTryCoinUnlocking(ItemUnlockMode mode, int coins, int failedUnlockAttempts,
                                                 int maxFailedUnlocks) const {
    switch (mode) {
        case ItemUnlockMode::RandomAll:
        case ItemUnlockMode::RandomLocked: {
            // RandomAll can draw an item that is already unlocked; with a limit of 3, the attempt
            // after the third failure draws from locked items alone.
            const bool lockedOnly = mode == ItemUnlockMode::RandomLocked || failedUnlockAttempts >= maxFailedUnlocks;
            const std::vector<T*> candidates = CoinUnlockableItems(coins, lockedOnly);
            if (candidates.empty()) return nullptr;
            return candidates[static_cast<size_t>(Random::Range(0, static_cast<int>(candidates.size())))];
        }
        case ItemUnlockMode::NextLocked: {
            T* next = FirstCoinUnlockableItem(AnyPrice, true);
            return next && next->ValueToUnlock <= coins ? next : nullptr;
        }
        default: Log::Warning("Unhandled unlock mode in CanCoinUnlockNewItem."); return nullptr;
    }
}

}  // namespace kerbside
