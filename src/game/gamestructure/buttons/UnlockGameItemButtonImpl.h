/*
 * Spends coins on an item that is either picked by the manager or taken from the button's own
 * context. Unlock picks the item and remembers it together with whether it was unlocked already;
 * the dialogs then lead through ShowResult to ProcessUnlock, which works from that remembered
 * state and charges the price. A pick that was already unlocked still costs its price and raises
 * the failed attempt count, which is stored with the player and passed to the manager's next pick.
 * OnFrame keeps the button's interactable state in step with coins and items.
 */
#pragma once

// The template's definitions; included by UnlockGameItemButton.h only.

#include "providers/analytics/AnalyticsProvider.h"

namespace kerbside {

// Registers the settings and the tap method by name; the running state, such as the picked item
// and the attempt count, is not registered.
template <class T>
void UnlockGameItemButton<T>::Describe(Type<UnlockGameItemButton>& type) {
    type.template Extends<GameItemContextBase>()
        .Field("UnlockMode", &UnlockGameItemButton::UnlockMode)
        .Field("MaxFailedUnlocks", &UnlockGameItemButton::MaxFailedUnlocks)
        .Field("DisableIfCanNotUnlock", &UnlockGameItemButton::DisableIfCanNotUnlock)
        .Field("CanNotUnlockTitleText", &UnlockGameItemButton::CanNotUnlockTitleText)
        .Field("CanNotUnlockText1", &UnlockGameItemButton::CanNotUnlockText1)
        .Field("CanNotUnlockText2", &UnlockGameItemButton::CanNotUnlockText2)
        .Field("CanNotUnlockDialogSpriteType", &UnlockGameItemButton::CanNotUnlockDialogSpriteType)
        .Field("CanNotUnlockDialogSprite", &UnlockGameItemButton::CanNotUnlockDialogSprite)
        .Field("CanNotUnlockContentPrefab", &UnlockGameItemButton::CanNotUnlockContentPrefab)
        .Field("CanNotUnlockContentAnimatorController", &UnlockGameItemButton::CanNotUnlockContentAnimatorController)
        .Field("CanNotUnlockContentShowsButtons", &UnlockGameItemButton::CanNotUnlockContentShowsButtons)
        .Field("ShowConfirmWindow", &UnlockGameItemButton::ShowConfirmWindow)
        .Field("ConfirmTitleText", &UnlockGameItemButton::ConfirmTitleText)
        .Field("ConfirmText1", &UnlockGameItemButton::ConfirmText1)
        .Field("ConfirmText2", &UnlockGameItemButton::ConfirmText2)
        .Field("ConfirmDialogSpriteType", &UnlockGameItemButton::ConfirmDialogSpriteType)
        .Field("ConfirmDialogSprite", &UnlockGameItemButton::ConfirmDialogSprite)
        .Field("ConfirmContentPrefab", &UnlockGameItemButton::ConfirmContentPrefab)
        .Field("ConfirmContentAnimatorController", &UnlockGameItemButton::ConfirmContentAnimatorController)
        .Field("ConfirmContentShowsButtons", &UnlockGameItemButton::ConfirmContentShowsButtons)
        .Field("ShowUnlockWindow", &UnlockGameItemButton::ShowUnlockWindow)
        .Field("UnlockTitleText", &UnlockGameItemButton::UnlockTitleText)
        .Field("UnlockedText1", &UnlockGameItemButton::UnlockedText1)
        .Field("UnlockedText2", &UnlockGameItemButton::UnlockedText2)
        .Field("AlreadyUnlockedText1", &UnlockGameItemButton::AlreadyUnlockedText1)
        .Field("AlreadyUnlockedText2", &UnlockGameItemButton::AlreadyUnlockedText2)
        .Field("UnlockContentPrefab", &UnlockGameItemButton::UnlockContentPrefab)
        .Field("UnlockContentAnimatorController", &UnlockGameItemButton::UnlockContentAnimatorController)
        .Field("UnlockContentShowsButtons", &UnlockGameItemButton::UnlockContentShowsButtons)
        .Method("Unlock", &UnlockGameItemButton::Unlock);
}

// Keys are the item kind's base plus a suffix. There are separate texts for a new item
// (".Unlock.New") and for one the player already had (".Unlock.Existing").
template <class T>
UnlockGameItemButton<T>::UnlockGameItemButton() {
    const auto key = [](const char* suffix) {
        return LocalisableText::CreateLocalised(fmt::format("{}{}", ItemKind<T>::LocalisationBase, suffix));
    };
    CanNotUnlockTitleText = ConfirmTitleText = UnlockTitleText = key(".Unlock.Title");
    CanNotUnlockText1 = key(".Unlock.NotEnoughCoins");
    CanNotUnlockText2 = AlreadyUnlockedText2 = key(".Unlock.Existing.Text2");
    ConfirmText1 = key(".Unlock.Confirm.Text1");
    ConfirmText2 = LocalisableText::CreateNonLocalised("");
    UnlockedText1 = key(".Unlock.New.Text1");
    UnlockedText2 = key(".Unlock.New.Text2");
    AlreadyUnlockedText1 = key(".Unlock.Existing.Text1");
}

template <class T>
void UnlockGameItemButton<T>::OnCreate() {
    using Mode = GameItemContext::ContextModeType;
    // Carries the mode over to the context before the base's OnCreate runs. RandomAll,
    // RandomLocked and NextLocked fall to the default, because the manager picks their item and
    // the context is not asked.
    switch (UnlockMode) {
        case UnlockModeType::Selected: this->Context.ContextMode = Mode::Selected; break;
        case UnlockModeType::ByNumber: this->Context.ContextMode = Mode::ByNumber; break;
        case UnlockModeType::FromLoop: this->Context.ContextMode = Mode::FromLoop; break;
        case UnlockModeType::Reference: this->Context.ContextMode = Mode::Reference; break;
        default: break;
    }
    GameItemContextBaseRunnable<T>::OnCreate();
    button = this->Owner().template Get<Button>();
    if (button) button->OnClick().AddListener(this, &UnlockGameItemButton::Unlock);
    // Continues the count from earlier sessions; without a player it stays 0.
    if (Player* player = CurrentPlayer()) failedUnlockAttempts = player->GetSettingInt(FailedKey(), 0);
    if (UnlockMode == UnlockModeType::RandomAll && !ShowUnlockWindow) {
        Log::Warning(
            "If you use an UnlockMode of RandomAll then you should show the Unlock Window so the user gets feedback if "
            "nothing is unlocked.");
    }
}

// Decides whether a tap makes sense now; without a manager or a player it does not.
template <class T>
bool UnlockGameItemButton<T>::IsInteractable() {
    GameItemManager<T>* manager = GetGameItemManager();
    Player* player = CurrentPlayer();
    if (!manager || !player) return false;
    // Coins are ignored here, so a player who is short can still tap and get the "can not unlock"
    // dialog. The button goes off only when nothing is left to unlock with coins.
    if (!DisableIfCanNotUnlock) return manager->HasMoreLockedCoinUnlockableItems();
    if (MeansContextItem()) {
        const T* item = this->template GetGameItem<T>();
        return item && player->Coins() >= item->ValueToUnlock && !item->IsUnlocked;
    }
    // The cast goes by number, so the first three modes must have the same values in
    // ItemUnlockMode. The later modes were handled above.
    return manager->CanTryCoinUnlocking(static_cast<ItemUnlockMode>(UnlockMode), player->Coins());
}

template <class T>
void UnlockGameItemButton<T>::OnFrame() {
    // Asked anew each frame, so no listener is needed for coins spent or items unlocked elsewhere.
    if (button) button->SetInteractable(IsInteractable());
}

// Picks an item, then goes on to the dialogs or straight to ProcessUnlock if the coins suffice. No
// pick, or one that is too dear, ends in the "can not unlock" dialog.
template <class T>
void UnlockGameItemButton<T>::Unlock() {
    GameItemManager<T>* manager = GetGameItemManager();
    Player* player = CurrentPlayer();
    if (!manager || !player) return;
    T* picked = MeansContextItem()
                    ? this->template GetGameItem<T>()
                    : manager->GetItemToTryCoinUnlocking(static_cast<ItemUnlockMode>(UnlockMode), player->Coins(),
                                                         failedUnlockAttempts, MaxFailedUnlocks);
    if (picked) {
        // ProcessUnlock clears gameItemToUnlock, but lastPicked stays, so a later tap that picks
        // nothing still has an item for its picture.
        gameItemToUnlock = lastPicked = picked;
        // Recorded at the tap, because the item may be unlocked while a dialog is open;
        // ProcessUnlock needs to tell the two cases apart.
        alreadyUnlocked = picked->IsUnlocked;
        if (player->Coins() >= picked->ValueToUnlock) {
            const Ref<UnlockGameItemButton> self(this);
            if (ShowConfirmWindow) {
                Show(ConfirmTitleText, ConfirmText1, ConfirmText2,
                     PictureOf(picked, ConfirmDialogSpriteType, ConfirmDialogSprite), true, DialogButtons::OkCancel,
                     {ConfirmContentPrefab, ConfirmContentAnimatorController, ConfirmContentShowsButtons},
                     [self](DialogResult result) {
                         // Cancelling leaves the item, the coins and the attempt count unchanged.
                         if (!self || result != DialogResult::Ok) return;
                         if (self->ShowUnlockWindow) {
                             self->ShowResult();
                         } else {
                             self->ProcessUnlock();
                         }
                     });
            } else if (ShowUnlockWindow) {
                ShowResult();
            } else {
                ProcessUnlock();
            }
            return;
        }
    }
    // Formatting is off, so these texts are shown without the item's name or price filled in.
    // There is no callback, as nothing follows the dialog.
    Show(CanNotUnlockTitleText, CanNotUnlockText1, CanNotUnlockText2,
         PictureOf(lastPicked.Get(), CanNotUnlockDialogSpriteType, CanNotUnlockDialogSprite), false, DialogButtons::Ok,
         {CanNotUnlockContentPrefab, CanNotUnlockContentAnimatorController, CanNotUnlockContentShowsButtons}, {});
}

template <class T>
void UnlockGameItemButton<T>::ShowResult() {
    T* item = gameItemToUnlock.Get();
    Player* player = CurrentPlayer();
    if (!item || !player) return;
    // Counts picks in a row that brought nothing new: after 2 misses a third makes it 3, and a new
    // item sets it back to 0. It changes only here, so a button without the unlock window does not
    // count.
    failedUnlockAttempts = alreadyUnlocked ? failedUnlockAttempts + 1 : 0;
    player->SetSetting(FailedKey(), failedUnlockAttempts, 0);
    player->UpdatePlayerPrefs();
    Asset<Sprite> sprite = item->GetSpriteUnlockWindow();
    if (!sprite) sprite = item->Sprite();
    const Ref<UnlockGameItemButton> self(this);
    Show(UnlockTitleText, alreadyUnlocked ? AlreadyUnlockedText1 : UnlockedText1,
         alreadyUnlocked ? AlreadyUnlockedText2 : UnlockedText2, sprite, true, DialogButtons::Ok,
         {UnlockContentPrefab, UnlockContentAnimatorController, UnlockContentShowsButtons}, [self](DialogResult) {
             // Any way of closing the window completes the purchase; the choice was made at the
             // tap or in the confirm dialog.
             if (self) self->ProcessUnlock();
         });
}

// Completes the purchase for the item remembered by Unlock and does nothing if there is none.
template <class T>
void UnlockGameItemButton<T>::ProcessUnlock() {
    T* item = gameItemToUnlock.Get();
    Player* player = CurrentPlayer();
    GameItemManager<T>* manager = GetGameItemManager();
    if (!item || !player || !manager) return;
    // The price was checked at the tap; the coins may have gone meanwhile, or another dialog bought it already.
    if (player->Coins() < item->ValueToUnlock || (!alreadyUnlocked && item->IsUnlocked)) return;
    // Cleared before the charge, so a repeated callback finds no item and cannot charge twice.
    gameItemToUnlock = nullptr;
    // A repeated item skips the event, the storing and the analytics, and only costs its price.
    if (!alreadyUnlocked) {
        manager->Unlocked(item);
        // Without an item button listening, the item is unlocked and stored here.
        if (!item->IsUnlocked) {
            item->IsUnlocked = item->IsUnlockedAnimationShown = true;
            item->UpdatePlayerPrefs();
        }
        // GameManager::Instance needs no test here, since CurrentPlayer returns a player only
        // while the manager is active.
        AnalyticsProvider::Current().LogEvent(
            fmt::format("{}.Unlock", ItemKind<T>::LocalisationBase),
            {{"number", int64_t{item->Number}}, {"timesplayed", int64_t{GameManager::Instance->TimesGamePlayed}}});
    }
    // Runs for new and repeated items alike: 80 coins at a price of 50 leave 30, which is then
    // written to the player and to the wallet's key.
    player->RemoveCoins(item->ValueToUnlock);
    player->UpdatePlayerPrefs();
    // The wallet's key is the authority over the balance.
    PreferencesFactory::SetInt(KeyPrefixes::KEY_COINBALANCE, player->Coins());
    PreferencesFactory::Save();
}

template <class T>
Asset<Sprite> UnlockGameItemButton<T>::PictureOf(T* item, DialogSpriteType type,
                                                 const LocalisableSprite& custom) const {
    switch (type) {
        case DialogSpriteType::None: return {};
        case DialogSpriteType::Custom: return custom.GetSprite(true);
        case DialogSpriteType::FromGameItem: {
            // lastPicked is still empty if no tap has picked anything yet, so a missing item gives
            // no picture.
            if (!item) return {};
            Asset<Sprite> sprite = item->GetSpriteUnlockWindow();
            return sprite ? sprite : item->Sprite();
        }
    }
    return {};
}

// Fills {0}, {1} and {2} with the name, description and price of the remembered item when format
// is set, and otherwise passes the plain texts. Empty body texts become absent ones.
template <class T>
void UnlockGameItemButton<T>::Show(const LocalisableText& title, const LocalisableText& text1,
                                   const LocalisableText& text2, Asset<Sprite> sprite, bool format,
                                   DialogButtons buttons, const DialogContent& content, ItemDialogs::Done done) {
    const T* item = gameItemToUnlock.Get();
    std::vector<FormatArg> values;
    if (format && item) values = {item->Name(), item->Description(), item->ValueToUnlock};
    const auto text = [&](const LocalisableText& source) {
        return format ? source.FormatValue(values) : source.GetValue();
    };
    const auto optional = [](std::string value) -> std::optional<std::string> {
        return value.empty() ? std::nullopt : std::optional(std::move(value));
    };
    ItemDialogs::Open(
        {text(title), optional(text(text1)), optional(text(text2)), std::move(sprite),
         content.ShowsButtons ? DialogButtons::Custom : buttons, content.Prefab, content.AnimatorController},
        std::move(done));
}

}  // namespace kerbside
