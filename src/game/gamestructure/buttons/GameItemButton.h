#pragma once

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/buttons/ItemDialogs.h"
#include "game/gamestructure/components/GameItemContextBase.h"
#include "game/gamestructure/components/ItemKinds.h"
#include "game/gamestructure/messages/GameItemMessages.h"

namespace kerbside {

/// A UI button bound to one game item. It shows the item's name, picture, lock, high score, price and selection
/// highlight, drawn on named children ("Name", "Sprite", "Lock", "HighScore", "ValueToUnlock", "Highlight"), redraws
/// when the item, the selection, the language or the player's coins change, and answers a tap: an unlocked item is
/// selected (and a scene may load), a locked one may be bought with coins after the dialogs that the fields ask for.
template <class T>
class GameItemButton : public GameItemContextBaseRunnable<T> {
public:
    enum class SelectionModeType { ClickThrough, Select };

    static void Describe(Type<GameItemButton>& type);

    GameItemButton();

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }
    T* Item() { return this->template GetGameItem<T>(); }

    /// A legacy number; only read to warn.
    int Number = 0;
    bool LegacyDisplayMode = true;
    SelectionModeType SelectionMode = SelectionModeType::ClickThrough;
    /// A scene name format, {0} the item number, loaded after a tap on an unlocked item.
    std::string ClickUnlockedSceneToLoad;
    Color CoinColorCanUnlock{0, 1, 0, 1};
    Color CoinColorCantUnlock{1, 1, 1, 1};
    bool ClickToUnlock = false;
    bool ShowConfirmWindow = false;
    LocalisableText ConfirmTitleText, ConfirmText1, ConfirmText2;
    DialogSpriteType ConfirmDialogSpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite ConfirmDialogSprite;
    bool ShowUnlockWindow = true;
    LocalisableText UnlockTitleText, UnlockText1, UnlockText2;
    bool ShowNotEnoughCoinsWindow = true;
    LocalisableText NotEnoughCoinsTitleText, NotEnoughCoinsText1, NotEnoughCoinsText2;
    DialogSpriteType NotEnoughCoinsDialogSpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite NotEnoughCoinsDialogSprite;

    void OnClick();
    virtual void ClickUnlocked();
    virtual void ClickLocked();
    /// Marks the item unlocked with its animation shown, stores it, and plays the "Unlock" trigger or redraws.
    virtual void Unlock();
    void UnlockIfGameItemMatches(T* item) {
        if (item && Item() && item->Number == Item()->Number) Unlock();
    }
    void UnlockIfNumberMatches(int number) {
        if (Item() && number == Item()->Number) Unlock();
    }
    /// Tells every button of the manager showing the item, then charges the current player once.
    void ProcessUnlock();
    void RunMethod(bool) override { SetupDisplay(); }
    virtual void SetupDisplay();

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

    Ref<Player> CurrentPlayer;
    Ref<Image> DisplayImage;
    Ref<Text> ValueToUnlockAmount;
    Ref<Object> HighlightGameObject, LockGameObject, HighScoreGameObject, ValueToUnlockGameObject;

private:
    bool OnPlayerCoinsChanged(PlayerCoinsChangedMessage& message);
    bool OnLocalisationChanged(LocalisationChangedMessage&) {
        SetupDisplay();
        return true;
    }
    void Redraw(T*, T*) { SetupDisplay(); }
    void ShowDialog(const LocalisableText& title, const LocalisableText& text1, const LocalisableText& text2,
                    Asset<Sprite> sprite, DialogButtons buttons, ItemDialogs::Done done);
    Asset<Sprite> DialogSprite(DialogSpriteType type, const LocalisableSprite& custom);
    Ref<Object> Child(std::string_view name) const { return this->Owner().FindDescendant(name); }

    GameItemManager<T>* subscribed = nullptr;
    bool listensLocalisation = false, listensCoins = false;
};

}  // namespace kerbside

#include "game/gamestructure/buttons/GameItemButtonImpl.h"
