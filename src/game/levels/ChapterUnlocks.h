#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/Singleton.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class DialogInstance;
class Text;
class TazuChapter;

/// A chapter is open only when its world is unlocked and its flag "isChapterUnlocked_<mode>" is set.
bool ChapterIsUnlocked(GameMode mode);
/// Unlocks and stores the chapter's world and sets its flag.
void UnlockChapter(GameMode mode);
/// The grade whose level grid was opened last.
int SelectedDifficulty();
void SetSelectedDifficulty(ACADEMYDIFFICULTY difficulty);

/// What free drive's panel and the chapter dialog share: the chapter, its price and its video count.
class ChapterOffer : public Component {
public:
    GameMode ChapterToUnlock = GameMode::Open_World;
    LocalisableText Title, Message, WatchVideoButtonText;
    Ref<Object> WatchVideoButton, BuyCoinButton, DriveNowButton;

protected:
    template <class T>
    static void DescribeOffer(Type<T>& type);

    TazuChapter* Chapter() const;
    /// The chapter's own count, whatever mode is being played.
    int VideosLeft() const;
    void SetVideosLeft(int videos) const;
    void SetLabel(const Ref<Object>& button, const std::string& label) const;
    /// Makes the video button ask for a video, once however often it is set up.
    void WireVideoButton();
    virtual void WatchVideoToUnlockChapter() = 0;
    std::string ModeName() const;

    bool videoButtonWired = false;
};

/// Free drive's panel on its menu: unlocks the chapter for coins or a number of rewarded videos.
class NotEnoughCoinsIAP : public ChapterOffer {
public:
    static void Describe(Type<NotEnoughCoinsIAP>& type);
    static inline Ref<NotEnoughCoinsIAP> instance;

    void CoinsButton();
    void CheckForChapterUnlocked();
    virtual void ShowUnlocked();
    virtual void ShowLocked();
    void PopUpCloseAfterWatchAd();
    void WatchVideoToUnlockChapter() override;

    Ref<Object> NotEnoughCoinsPopup;
    Ref<Text> UnlockText;
    Ref<Object> blackPatchObject;
    std::string achievementId = "free_drive_unlocked";

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    void LabelVideoButton();
};

/// The dialog a tap on a locked free-drive tile opens: pay the chapter's price, or watch its videos.
class ShowUnlockChapterPopUp : public ChapterOffer {
public:
    static void Describe(Type<ShowUnlockChapterPopUp>& type);
    static inline Ref<ShowUnlockChapterPopUp> instance;

    virtual void ShowLocked();
    virtual void ShowUnlocked();
    void CheckForChapterUnlocked();
    void CheckForOpenWorldUnlocked();
    void OpenShopMenu();
    void PopUpCloseAfterWatchAd();
    void WatchVideoToUnlockChapter() override;
    void DoneCallback(DialogInstance& dialog);

    Ref<DialogInstance> _popup;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    bool Check(bool showUnlockedWithCoins);
};

}  // namespace kerbside
