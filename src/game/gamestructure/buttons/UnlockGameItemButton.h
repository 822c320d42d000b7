#pragma once

#include "game/gamestructure/buttons/GameItemButton.h"

namespace kerbside {

/// A button that spends the player's coins to unlock an item of one manager: a random one, a random locked one, the
/// next locked one, or its own context's item. It confirms and reports through dialogs when asked to, counts picks
/// of items already unlocked under the player's "<Kind>.FailedUnlockAttempts", and is switched off while no unlock
/// is possible.
template <class T>
class UnlockGameItemButton : public GameItemContextBaseRunnable<T> {
public:
    enum class UnlockModeType { RandomAll, RandomLocked, NextLocked, Selected, ByNumber, FromLoop, Reference };

    static void Describe(Type<UnlockGameItemButton>& type);

    UnlockGameItemButton();

    GameItemManager<T>* GetGameItemManager() override { return ItemKind<T>::Manager(); }
    void RunMethod(bool) override {}

    UnlockModeType UnlockMode = UnlockModeType::RandomAll;
    int MaxFailedUnlocks = 999;
    bool DisableIfCanNotUnlock = true;
    LocalisableText CanNotUnlockTitleText, CanNotUnlockText1, CanNotUnlockText2;
    DialogSpriteType CanNotUnlockDialogSpriteType = DialogSpriteType::None;
    LocalisableSprite CanNotUnlockDialogSprite;
    Ref<Object> CanNotUnlockContentPrefab;
    Asset<AnimatorController> CanNotUnlockContentAnimatorController;
    bool CanNotUnlockContentShowsButtons = false;
    bool ShowConfirmWindow = false;
    LocalisableText ConfirmTitleText, ConfirmText1, ConfirmText2;
    DialogSpriteType ConfirmDialogSpriteType = DialogSpriteType::FromGameItem;
    LocalisableSprite ConfirmDialogSprite;
    Ref<Object> ConfirmContentPrefab;
    Asset<AnimatorController> ConfirmContentAnimatorController;
    bool ConfirmContentShowsButtons = false;
    bool ShowUnlockWindow = true;
    LocalisableText UnlockTitleText, UnlockedText1, UnlockedText2, AlreadyUnlockedText1, AlreadyUnlockedText2;
    Ref<Object> UnlockContentPrefab;
    Asset<AnimatorController> UnlockContentAnimatorController;
    bool UnlockContentShowsButtons = false;

    /// The tap.
    void Unlock();
    /// Unlocks and stores the picked item (when it was locked), then charges its price once.
    virtual void ProcessUnlock();

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    bool MeansContextItem() const { return UnlockMode >= UnlockModeType::Selected; }
    Player* CurrentPlayer() const { return GameManager::IsActive() ? GameManager::Instance->GetPlayer() : nullptr; }
    std::string FailedKey() const { return fmt::format("{}.FailedUnlockAttempts", ItemKind<T>::LocalisationBase); }
    bool IsInteractable();
    void ShowResult();
    void Show(const LocalisableText& title, const LocalisableText& text1, const LocalisableText& text2,
              Asset<Sprite> sprite, bool format, DialogButtons buttons, const DialogContent& content,
              ItemDialogs::Done done);
    Asset<Sprite> PictureOf(T* item, DialogSpriteType type, const LocalisableSprite& custom) const;

    Ref<Button> button;
    int failedUnlockAttempts = 0;
    Ref<T> gameItemToUnlock;
    Ref<T> lastPicked;
    bool alreadyUnlocked = false;
};

class UnlockLevelButton : public UnlockGameItemButton<Level> {};
class UnlockWorldButton : public UnlockGameItemButton<World> {};
class UnlockCharacterButton : public UnlockGameItemButton<Character> {};
class UnlockGenericGameItemButton : public UnlockGameItemButton<GenericGameItem> {};

}  // namespace kerbside

#include "game/gamestructure/buttons/UnlockGameItemButtonImpl.h"
