/*
 * Draws one game item on a button's children and turns taps into selecting, scene loading or
 * buying. OnCreate finds the children, OnStart draws and then subscribes, and the subscriptions
 * lead back to SetupDisplay or Unlock until OnDestroy removes them. A tap on a locked item goes
 * through ClickLocked and up to two dialogs to ProcessUnlock, which raises the manager's Unlocked
 * event; listening buttons with the same item answer with Unlock, and the coins are taken after
 * that. A dialog can stay open for long, so the later steps read the item and the balance again.
 */
#pragma once

// The template's definitions; included by GameItemButton.h only.

namespace kerbside {

// Registers the public fields and OnClick under string names, so a new field must be added here as
// well to be known to the type. Extends names GameItemContextBase, although the class derives
// directly from GameItemContextBaseRunnable<T>.
template <class T>
void GameItemButton<T>::Describe(Type<GameItemButton>& type) {
    type.template Extends<GameItemContextBase>()
        .Field("Number", &GameItemButton::Number)
        .Field("LegacyDisplayMode", &GameItemButton::LegacyDisplayMode)
        .Field("SelectionMode", &GameItemButton::SelectionMode)
        .Field("ClickUnlockedSceneToLoad", &GameItemButton::ClickUnlockedSceneToLoad)
        .Field("CoinColorCanUnlock", &GameItemButton::CoinColorCanUnlock)
        .Field("CoinColorCantUnlock", &GameItemButton::CoinColorCantUnlock)
        .Field("ClickToUnlock", &GameItemButton::ClickToUnlock)
        .Field("ShowConfirmWindow", &GameItemButton::ShowConfirmWindow)
        .Field("ConfirmTitleText", &GameItemButton::ConfirmTitleText)
        .Field("ConfirmText1", &GameItemButton::ConfirmText1)
        .Field("ConfirmText2", &GameItemButton::ConfirmText2)
        .Field("ConfirmDialogSpriteType", &GameItemButton::ConfirmDialogSpriteType)
        .Field("ConfirmDialogSprite", &GameItemButton::ConfirmDialogSprite)
        .Field("ShowUnlockWindow", &GameItemButton::ShowUnlockWindow)
        .Field("UnlockTitleText", &GameItemButton::UnlockTitleText)
        .Field("UnlockText1", &GameItemButton::UnlockText1)
        .Field("UnlockText2", &GameItemButton::UnlockText2)
        .Field("ShowNotEnoughCoinsWindow", &GameItemButton::ShowNotEnoughCoinsWindow)
        .Field("NotEnoughCoinsTitleText", &GameItemButton::NotEnoughCoinsTitleText)
        .Field("NotEnoughCoinsText1", &GameItemButton::NotEnoughCoinsText1)
        .Field("NotEnoughCoinsText2", &GameItemButton::NotEnoughCoinsText2)
        .Field("NotEnoughCoinsDialogSpriteType", &GameItemButton::NotEnoughCoinsDialogSpriteType)
        .Field("NotEnoughCoinsDialogSprite", &GameItemButton::NotEnoughCoinsDialogSprite)
        .Method("OnClick", &GameItemButton::OnClick);
}

// Builds the default text keys from the item kind's base, so one template serves every kind: a
// base of "Level" would give "Level.Unlock.Title" for all three titles.
template <class T>
GameItemButton<T>::GameItemButton() {
    const std::string base = ItemKind<T>::LocalisationBase;
    ConfirmTitleText = UnlockTitleText = NotEnoughCoinsTitleText =
        LocalisableText::CreateLocalised(base + ".Unlock.Title");
    ConfirmText1 = LocalisableText::CreateLocalised(base + ".Unlock.Confirm.Text1");
    // These second lines are not looked up as keys; a line that formats to nothing is left out by
    // ShowDialog.
    ConfirmText2 = NotEnoughCoinsText2 = LocalisableText::CreateNonLocalised("");
    UnlockText1 = LocalisableText::CreateLocalised(base + ".Unlock.New.Text1");
    UnlockText2 = LocalisableText::CreateLocalised(base + ".Unlock.New.Text2");
    NotEnoughCoinsText1 = LocalisableText::CreateLocalised(base + ".Unlock.NotEnoughCoins");
}

template <class T>
void GameItemButton<T>::OnCreate() {
    GameItemContextBaseRunnable<T>::OnCreate();
    // The player is read once, here. With no active manager it stays empty, and ClickLocked and
    // ProcessUnlock then return early.
    if (GameManager::IsActive()) CurrentPlayer = GameManager::Instance->GetPlayer();
    // A child that is not found leaves its reference empty and each use tests for that, so a
    // button may lack any of these parts.
    if (LegacyDisplayMode) {
        HighlightGameObject = Child("Highlight");
        if (Ref<Object> sprite = Child("Sprite")) DisplayImage = sprite->template Get<Image>();
        LockGameObject = Child("Lock");
        HighScoreGameObject = Child("HighScore");
        ValueToUnlockGameObject = Child("ValueToUnlock");
        if (ValueToUnlockGameObject) {
            // Searched below "ValueToUnlock", not in the whole button, so an amount placed
            // elsewhere is not picked up.
            if (Ref<Object> amount = ValueToUnlockGameObject->FindDescendant("ValueToUnlockAmount")) {
                ValueToUnlockAmount = amount->template Get<Text>();
            }
        }
    }
    if (Ref<Button> button = this->Owner().template Get<Button>()) {
        button->OnClick().AddListener(this, &GameItemButton::OnClick);
    }
}

template <class T>
void GameItemButton<T>::OnStart() {
    GameItemContextBaseRunnable<T>::OnStart();
    // Number has no effect beyond this warning. A Number of 3 warns in any context mode but
    // FromLoop.
    if (Number != 0 && this->Context.ContextMode != GameItemContext::ContextModeType::FromLoop) {
        const std::string kind = ItemKind<T>::LocalisationBase;
        Log::Warning(
            "{0}Button Number field is replaced by GameItem Context and will be removed. On any {0}Button component, "
            "please set General->Number to 0 on any gameobjects / prefabs and set GameItem context accordingly to "
            "remove this warning. Note: Create{0}Buttons will automatically use a mode of FromLoop. GameObject: {1}",
            kind, this->Owner().Name());
    }
    SetupDisplay();
    // Catches up on an item that was unlocked without its animation being shown: SetupDisplay has
    // just drawn it with the lock, and Unlock now sets the second flag, stores the item and
    // redraws.
    if (T* item = Item(); item && item->IsUnlocked && !item->IsUnlockedAnimationShown) Unlock();
    if (GameItemManager<T>* manager = GetGameItemManager()) {
        manager->Unlocked.AddListener(this, &GameItemButton::UnlockIfGameItemMatches);
        manager->SelectedChanged.AddListener(this, &GameItemButton::Redraw);
        // Kept so that OnDestroy unsubscribes from the very manager used here, whatever
        // GetGameItemManager returns by then.
        subscribed = manager;
    }
    // The result is remembered so that OnDestroy removes a listener only if it was really added.
    listensLocalisation =
        GameManager::SafeAddListener<LocalisationChangedMessage>({*this, &GameItemButton::OnLocalisationChanged});
    // The coins affect only the colour of the amount text, which OnCreate looks up in legacy mode
    // alone.
    if (LegacyDisplayMode) {
        listensCoins =
            GameManager::SafeAddListener<PlayerCoinsChangedMessage>({*this, &GameItemButton::OnPlayerCoinsChanged});
    }
}

// Undoes the subscriptions of OnStart, which would otherwise call into a destroyed button. If
// OnStart never ran, the pointer is null and both flags are false, so nothing is removed.
template <class T>
void GameItemButton<T>::OnDestroy() {
    GameItemContextBaseRunnable<T>::OnDestroy();
    if (subscribed) {
        subscribed->Unlocked.RemoveListeners(this);
        subscribed->SelectedChanged.RemoveListeners(this);
    }
    subscribed = nullptr;
    if (listensLocalisation) {
        GameManager::SafeRemoveListener<LocalisationChangedMessage>({*this, &GameItemButton::OnLocalisationChanged});
    }
    if (listensCoins) {
        GameManager::SafeRemoveListener<PlayerCoinsChangedMessage>({*this, &GameItemButton::OnPlayerCoinsChanged});
    }
}

// IsUnlocked alone decides here, not the animation flag, so an item still drawn with its lock
// already acts as unlocked.
template <class T>
void GameItemButton<T>::OnClick() {
    T* item = Item();
    if (!item) return;
    if (item->IsUnlocked) {
        ClickUnlocked();
    } else {
        ClickLocked();
    }
}

template <class T>
void GameItemButton<T>::ClickUnlocked() {
    T* item = Item();
    GameItemManager<T>* manager = GetGameItemManager();
    if (!item || !manager) return;
    // The selection is set and saved before any scene load, so the next scene can rely on it.
    manager->SetSelected(item->Number);
    PreferencesFactory::Save();
    // In Select mode, or without a scene name, the tap ends with the selection. Otherwise the item
    // number fills the name: "Level_{0}" with item 7 loads "Level_7".
    if (SelectionMode == SelectionModeType::ClickThrough && !ClickUnlockedSceneToLoad.empty()) {
        GameManager::LoadSceneWithTransitions(Format(ClickUnlockedSceneToLoad, item->Number));
    }
}

template <class T>
void GameItemButton<T>::ClickLocked() {
    T* item = Item();
    GameItemManager<T>* manager = GetGameItemManager();
    if (!item || !manager || !CurrentPlayer) return;
    // In Select mode a locked item becomes the selection too, whether or not it is bought
    // afterwards.
    if (SelectionMode == SelectionModeType::Select) {
        manager->SetSelected(item->Number);
        PreferencesFactory::Save();
    }
    if (!ClickToUnlock || !item->UnlockWithCoins) return;
    // Having exactly the price is enough: at a price of 50, a balance of 50 goes on and 49 stops
    // here, with a dialog or silently.
    if (CurrentPlayer->Coins() < item->ValueToUnlock) {
        if (ShowNotEnoughCoinsWindow) {
            ShowDialog(NotEnoughCoinsTitleText, NotEnoughCoinsText1, NotEnoughCoinsText2,
                       DialogSprite(NotEnoughCoinsDialogSpriteType, NotEnoughCoinsDialogSprite), DialogButtons::Ok, {});
        }
        return;
    }
    // The button may be gone by the time a dialog closes, so the callbacks hold a Ref and test it
    // before use.
    const Ref<GameItemButton> self(this);
    // The unlock window opens before the purchase. The item is still locked and unpaid while it is
    // shown; ProcessUnlock runs when it closes, whatever the result.
    const auto showUnlocked = [self] {
        if (!self) return;
        T* unlocked = self->Item();
        Asset<Sprite> sprite = unlocked->GetSpriteUnlockWindow();
        if (!sprite) sprite = unlocked->Sprite();
        self->ShowDialog(self->UnlockTitleText, self->UnlockText1, self->UnlockText2, sprite, DialogButtons::Ok,
                         [self](DialogResult) {
                             if (self) self->ProcessUnlock();
                         });
    };
    if (ShowConfirmWindow) {
        ShowDialog(ConfirmTitleText, ConfirmText1, ConfirmText2,
                   DialogSprite(ConfirmDialogSpriteType, ConfirmDialogSprite), DialogButtons::OkCancel,
                   [self, showUnlocked](DialogResult result) {
                       // Anything but Ok ends the purchase here, with nothing unlocked or charged.
                       if (!self || result != DialogResult::Ok) return;
                       if (self->ShowUnlockWindow) {
                           showUnlocked();
                       } else {
                           self->ProcessUnlock();
                       }
                   });
    } else if (ShowUnlockWindow) {
        showUnlocked();
    } else {
        ProcessUnlock();
    }
}

// Unlocks first and charges last, with both conditions tested again at the start, so a second
// dialog for the same item returns without taking coins.
template <class T>
void GameItemButton<T>::ProcessUnlock() {
    T* item = Item();
    GameItemManager<T>* manager = GetGameItemManager();
    if (!item || !manager || !CurrentPlayer) return;
    // The price was checked at the tap; by now the item may be bought already or the coins spent elsewhere.
    if (item->IsUnlocked || CurrentPlayer->Coins() < item->ValueToUnlock) return;
    // Each listening button with this item's number runs its own Unlock, so one purchase may run
    // it several times. Charging is kept out of Unlock for that reason.
    manager->Unlocked(item);
    // Nothing listening (or only other managers' buttons) must not leave the item charged but locked.
    if (!item->IsUnlocked) Unlock();
    // With 80 coins and a price of 50, the balance stored below is 30.
    CurrentPlayer->RemoveCoins(item->ValueToUnlock);
    CurrentPlayer->UpdatePlayerPrefs();
    // The wallet's own key is the authority over the balance, so the new amount is written there too.
    PreferencesFactory::SetInt("coinbalance", CurrentPlayer->Coins());
    PreferencesFactory::Save();
}

// Sets both flags together, since SetupDisplay hides the lock only when both hold. It takes no
// coins, so running it again for the same item, or at start-up, costs the player nothing.
template <class T>
void GameItemButton<T>::Unlock() {
    T* item = Item();
    if (!item) return;
    item->IsUnlocked = item->IsUnlockedAnimationShown = true;
    item->UpdatePlayerPrefs();
    PreferencesFactory::Save();
    // No animation controller plays an "Unlock" trigger on these buttons yet, so the button redraws at once.
    SetupDisplay();
}

// Colours the amount by the balance carried in the message, not the one of CurrentPlayer. At a
// price of 50, NewCoins of 49 gives the "can't" colour and 50 the "can" colour; without an item it
// is the "can" colour. SetupDisplay leaves the colour alone.
template <class T>
bool GameItemButton<T>::OnPlayerCoinsChanged(PlayerCoinsChangedMessage& message) {
    if (!ValueToUnlockAmount) return false;
    T* item = Item();
    const bool short_ = item && message.NewCoins < item->ValueToUnlock;
    ValueToUnlockAmount->SetColor(short_ ? CoinColorCantUnlock : CoinColorCanUnlock);
    return true;
}

template <class T>
void GameItemButton<T>::SetupDisplay() {
    T* item = Item();
    if (!LegacyDisplayMode || !item) return;
    // The lock and the price stay until the unlock has been shown, while the high score below
    // follows IsUnlocked alone.
    const bool shownUnlocked = item->IsUnlocked && item->IsUnlockedAnimationShown;
    if (Ref<Object> name = Child("Name")) {
        if (Ref<Text> text = name->template Get<Text>()) {
            std::string upper = item->Name();
            // std::toupper is undefined for negative values, so each byte is taken as unsigned
            // char first.
            std::transform(upper.begin(), upper.end(), upper.begin(), [](unsigned char c) { return std::toupper(c); });
            text->SetText(upper);
        }
    }
    if (DisplayImage) {
        Asset<Sprite> sprite = item->GetSpriteSelectionMenu();
        // The plain sprite stands in for a missing menu sprite; if both are missing, the image
        // keeps its current picture.
        if (!sprite) sprite = item->Sprite();
        if (sprite) DisplayImage->SetSprite(sprite);
    }
    if (LockGameObject) LockGameObject->SetActive(!shownUnlocked);
    if (HighScoreGameObject) {
        HighScoreGameObject->SetActive(item->IsUnlocked);
        if (Ref<Object> score = HighScoreGameObject->FindDescendant("HighScoreText")) {
            if (Ref<Text> text = score->template Get<Text>()) text->SetText(std::to_string(item->HighScore()));
        }
    }
    if (ValueToUnlockGameObject) ValueToUnlockGameObject->SetActive(!shownUnlocked && item->UnlockWithCoins);
    if (ValueToUnlockAmount) ValueToUnlockAmount->SetText("x" + std::to_string(item->ValueToUnlock));
    // In ClickThrough mode the highlight is never touched and stays as the scene set it. Items are
    // matched by number, not by pointer.
    if (SelectionMode == SelectionModeType::Select && HighlightGameObject) {
        const GameItemManager<T>* manager = GetGameItemManager();
        HighlightGameObject->SetActive(manager && manager->Selected() && manager->Selected()->Number == item->Number);
    }
}

// Prefers the item's unlock window sprite and falls back to its plain one. An empty result means a
// dialog without a picture.
template <class T>
Asset<Sprite> GameItemButton<T>::DialogSprite(DialogSpriteType type, const LocalisableSprite& custom) {
    switch (type) {
        case DialogSpriteType::None: return {};
        case DialogSpriteType::Custom: return custom.GetSprite(true);
        case DialogSpriteType::FromGameItem: {
            T* item = Item();
            if (!item) return {};
            Asset<Sprite> sprite = item->GetSpriteUnlockWindow();
            return sprite ? sprite : item->Sprite();
        }
    }
    return {};
}

// Texts may use {0} for the name, {1} for the description and {2} for the price: "Buy {0} for
// {2}?" becomes "Buy Forest for 50?".
template <class T>
void GameItemButton<T>::ShowDialog(const LocalisableText& title, const LocalisableText& text1,
                                   const LocalisableText& text2, Asset<Sprite> sprite, DialogButtons buttons,
                                   ItemDialogs::Done done) {
    T* item = Item();
    const std::vector<FormatArg> values{item->Name(), item->Description(), item->ValueToUnlock};
    // An empty body text becomes an absent one, which hides its place in the dialog. The title is
    // passed on even when empty.
    const auto optional = [](std::string text) -> std::optional<std::string> {
        return text.empty() ? std::nullopt : std::optional(std::move(text));
    };
    ItemDialogs::Open({title.FormatValue(values), optional(text1.FormatValue(values)),
                       optional(text2.FormatValue(values)), std::move(sprite), buttons},
                      std::move(done));
}

}  // namespace kerbside
