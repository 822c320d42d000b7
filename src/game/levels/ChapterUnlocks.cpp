/*
 * Decides whether a game mode's chapter is open and runs the two ways of opening it, paying coins
 * or watching rewarded videos. An unlock lives in two places, the world's own record and a saved
 * flag per mode; UnlockChapter writes both and ChapterIsUnlocked demands both. Two panels share
 * the ChapterOffer helpers: NotEnoughCoinsIAP checks itself at start in Open_World mode,
 * ShowUnlockChapterPopUp in the other modes. In each, a check picks the locked or unlocked look,
 * and a purchase or the last video ends in UnlockChapter.
 */
#include "game/levels/ChapterUnlocks.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Firebase = VeskFirebaseHelper;

// The saved key is the shared prefix plus the enum name, so renaming a GameMode value would orphan
// the unlocks that players already have.
std::string ChapterFlag(GameMode mode) {
    return std::string(VeskGameConstants::KEY_ISCHAPTERUNLOCKED) + EnumName(mode);
}

// World numbers run one above the mode values, so mode 2 is world 3. The result is null while the
// game manager is inactive, and callers have to allow for that.
World* WorldOf(GameMode mode) {
    if (!GameManager::IsActive()) return nullptr;
    return GameManager::Instance->Worlds().GetItem(static_cast<int>(mode) + 1);
}

// Turns each written backslash and "n" into a real line break and returns the whole text in
// capitals.
std::string LastSegment(std::string text) {
    // The stored message writes its line breaks as backslash and "n".
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    // Capitals come last: done first, they would turn the "n" of the marker into "N" and the
    // search above would find nothing.
    return ToUpper(text);
}

/// Books a chapter bought with coins in the spend ledgers and reports it.
std::string SpendOnChapter(int price) {
    // Only the running totals change here. Both callers take the coins from the balance themselves
    // with UpdateCoinBalance(-price).
    VeskGameConstants::CoinsSpent.Set(VeskGameConstants::CoinsSpent() + price);
    VeskGameConstants::CoinsSpentOnChapter.Set(VeskGameConstants::CoinsSpentOnChapter() + price);
    // Sent after the totals are raised, so the reported figure includes this purchase: 300 spent
    // before and a price of 200 report "500".
    Firebase::UserProperty("total_coins_spent", std::to_string(VeskGameConstants::CoinsSpent()));
    Firebase::UserProperty("coins_spent_chapters", std::to_string(VeskGameConstants::CoinsSpentOnChapter()));
    return {};
}

}  // namespace

// Both halves must agree. A flag without the world's own unlock, or a world that can't be found,
// counts as locked.
bool ChapterIsUnlocked(GameMode mode) {
    const World* world = WorldOf(mode);
    return world && world->IsUnlocked && Prefs::GetInt(ChapterFlag(mode)) == 1;
}

// Writes both halves that ChapterIsUnlocked reads. If the world can't be found, just the flag is
// saved; for its own chapter, NotEnoughCoinsIAP::OnStart brings the world into line at a later
// start.
void UnlockChapter(GameMode mode) {
    if (World* world = WorldOf(mode)) {
        world->IsUnlocked = true;
        world->UpdatePlayerPrefs();
    }
    Prefs::SetInt(ChapterFlag(mode), 1);
    Prefs::Save();
}

// Registers the fields both panels share, against the concrete panel type T. The body sits in this
// source file, so it can be instantiated implicitly only from here, as the two Describe functions
// below do.
template <class T>
void ChapterOffer::DescribeOffer(Type<T>& type) {
    type.Field("ChapterToUnlock", &T::ChapterToUnlock)
        .Field("Title", &T::Title)
        .Field("Message", &T::Message)
        .Field("WatchVideoButtonText", &T::WatchVideoButtonText)
        .Field("WatchVideoButton", &T::WatchVideoButton)
        .Field("BuyCoinButton", &T::BuyCoinButton)
        .Field("DriveNowButton", &T::DriveNowButton);
}

// Null both when there is no world and when the world is not a TazuChapter, so each caller carries
// a fallback price or name.
TazuChapter* ChapterOffer::Chapter() const { return dynamic_cast<TazuChapter*>(WorldOf(ChapterToUnlock)); }

std::string ChapterOffer::ModeName() const { return EnumName(ChapterToUnlock); }

// Only Open_World keeps a video count. For other modes the answer is 0, so one watched video gives
// 0 - 1 = -1 and unlocks at once.
int ChapterOffer::VideosLeft() const {
    return ChapterToUnlock == GameMode::Open_World ? VeskGameConstants::FreeDriveUnlockVideoCounter() : 0;
}

// Does nothing for modes without a counter, which keeps their -1 from being stored over the free
// drive count.
void ChapterOffer::SetVideosLeft(int videos) const {
    if (ChapterToUnlock == GameMode::Open_World) VeskGameConstants::FreeDriveUnlockVideoCounter.Set(videos);
}

void ChapterOffer::SetLabel(const Ref<Object>& button, const std::string& label) const {
    if (!button) return;
    // Inactive children are searched too, so a label can be set while its button is still hidden.
    if (Ref<Text> text = button->GetInChildren<Text>(Search::IncludeInactive)) text->SetText(label);
}

// Shows the button on every call but attaches the listener once. Both ShowLocked methods come
// through here and can run repeatedly; a second listener would start WatchVideoToUnlockChapter
// twice per click.
void ChapterOffer::WireVideoButton() {
    if (!WatchVideoButton) return;
    WatchVideoButton->SetActive(true);
    if (videoButtonWired) return;
    if (Ref<Button> button = WatchVideoButton->Get<Button>()) {
        button->OnClick().AddListener(this, [this] { WatchVideoToUnlockChapter(); });
        // Set only once a Button was found, so a later call tries again if there was none.
        videoButtonWired = true;
    }
}

// Free drive's panel.

void NotEnoughCoinsIAP::Describe(Type<NotEnoughCoinsIAP>& type) {
    DescribeOffer(type);
    type.Field("NotEnoughCoinsPopup", &NotEnoughCoinsIAP::NotEnoughCoinsPopup)
        .Field("UnlockText", &NotEnoughCoinsIAP::UnlockText)
        .Field("blackPatchObject", &NotEnoughCoinsIAP::blackPatchObject)
        .Field("achievementId", &NotEnoughCoinsIAP::achievementId)
        .Method("CoinsButton", &NotEnoughCoinsIAP::CoinsButton)
        .Method("WatchVideoToUnlockChapter", &NotEnoughCoinsIAP::WatchVideoToUnlockChapter);
}

void NotEnoughCoinsIAP::OnStart() {
    const TazuChapter* chapter = Chapter();
    // The label shows the price the coin button charges.
    SetLabel(BuyCoinButton,
             fmt::format("Coin {}", chapter ? chapter->ValueToUnlock : VeskGameConstants::unlockFreeDriveCoins()));
    if (UnlockText) {
        const std::vector<FormatArg> count{VeskGameConstants::OpenWorldUnlockLevelCount()};
        UnlockText->SetText(GlobalLocalisation::FormatText("Openworld.Unlockwithlevel.Text", count).value_or(""));
    }
    // Completes the unlock by lessons, which sets only the flag.
    if (Prefs::GetInt(ChapterFlag(ChapterToUnlock)) == 1)
        if (World* world = WorldOf(ChapterToUnlock); world && !world->IsUnlocked) {
            world->IsUnlocked = true;
            world->UpdatePlayerPrefs();
        }
    // Has to follow the step above: ChapterIsUnlocked needs the world's own unlock as well as the
    // flag, and would otherwise show a chapter earned by lessons as locked.
    if (VeskGameConstants::gameMode() == GameMode::Open_World) CheckForChapterUnlocked();
}

void NotEnoughCoinsIAP::CheckForChapterUnlocked() {
    if (ChapterIsUnlocked(ChapterToUnlock))
        ShowUnlocked();
    else
        ShowLocked();
}

// Reached from the state check and directly after the last video. It changes the look and reports,
// and leaves the saved unlock alone.
void NotEnoughCoinsIAP::ShowUnlocked() {
    for (const Ref<Object>& hidden : {WatchVideoButton, BuyCoinButton})
        if (hidden) hidden->SetActive(false);
    if (UnlockText) UnlockText->Owner().SetActive(false);
    if (DriveNowButton) DriveNowButton->SetActive(true);
    if (blackPatchObject) blackPatchObject->SetActive(false);
    Firebase::LogFireBaseEvent("select_content", "content_name", "freedrive", false);
    Firebase::LogFireBaseEvent("select_content", "chapter_state", "unlocked", true);
    // Sent each time the unlocked look is shown, not just at the moment of unlocking.
    GooglePlus::Achievement(achievementId);
}

void NotEnoughCoinsIAP::LabelVideoButton() {
    // Exactly one video left takes the singular text, any other count the plural. If the text is
    // missing, the bare number is shown, such as "3".
    const int left = VideosLeft();
    const std::vector<FormatArg> arguments{left};
    SetLabel(WatchVideoButton, GlobalLocalisation::FormatText(left == 1 ? "Video.Text" : "Videos.Text", arguments)
                                   .value_or(std::to_string(left)));
}

// Restores what ShowUnlocked hides on the two buying buttons, then refreshes the video count,
// which may have changed since the label was last set.
void NotEnoughCoinsIAP::ShowLocked() {
    WireVideoButton();
    if (BuyCoinButton) BuyCoinButton->SetActive(true);
    if (DriveNowButton) DriveNowButton->SetActive(false);
    LabelVideoButton();
    Firebase::LogFireBaseEvent("select_content", "content_name", "freedrive", false);
    Firebase::LogFireBaseEvent("select_content", "chapter_state", "locked", true);
}

void NotEnoughCoinsIAP::CoinsButton() {
    const TazuChapter* chapter = Chapter();
    // The same price and fallback as the label set in OnStart, so the player is charged what the
    // button shows. Change the two together.
    const int price = chapter ? chapter->ValueToUnlock : VeskGameConstants::unlockFreeDriveCoins();
    // A balance equal to the price is enough. Below it, the popup opens, the shortfall is reported
    // and the method returns before anything is spent or unlocked.
    if (ScoreManager::GetCoinBalance() < price) {
        if (NotEnoughCoinsPopup) NotEnoughCoinsPopup->SetActive(true);
        const std::string event = "display_not_enough_coins";
        Firebase::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
        Firebase::LogFireBaseEvent(event, "level", VeskGameConstants::CurrentLevelNumber(), false);
        Firebase::LogFireBaseEvent(event, "action", "shown", false);
        Firebase::LogFireBaseEvent(event, "source", "freedrive", false);
        Firebase::LogFireBaseEvent(event, "type", "items", true);
        return;
    }
    SpendOnChapter(price);
    Firebase::LogFireBaseEvent("display_chapter_unlock", "content_name", "freedrive", false);
    Firebase::LogFireBaseEvent("display_chapter_unlock", "action", "unlock", true);
    // The ledgers were raised above; this is the step that takes the coins, just before the unlock
    // is saved.
    ScoreManager::UpdateCoinBalance(-price);
    UnlockChapter(ChapterToUnlock);
    const std::string source = VeskGameConstants::IsCoinsBought(price);
    const std::string event = "unlock_item";
    Firebase::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    Firebase::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    Firebase::LogFireBaseEvent(event, "item_name", "freedrive", false);
    Firebase::LogFireBaseEvent(event, "item_type", "chapter", false);
    Firebase::LogFireBaseEvent(event, "type", "chapter_coins", false);
    Firebase::LogFireBaseEvent(event, "coins_spent", source, false);
    Firebase::LogFireBaseEvent(event, "count", price, false);
    Firebase::LogFireBaseEvent(event, "source", "home", true);
    // Goes back through the check rather than straight to ShowUnlocked, so the look follows what
    // was actually stored.
    CheckForChapterUnlocked();
}

void NotEnoughCoinsIAP::WatchVideoToUnlockChapter() {
    Firebase::LogFireBaseEvent("display_chapter_unlock", "content_name", "freedrive", false);
    Firebase::LogFireBaseEvent("display_chapter_unlock", "action", "watch_video", true);
    // Raised before the ad is requested and lowered first thing in PopUpCloseAfterWatchAd, so it
    // marks the time in which a video for this unlock is pending.
    VeskGameConstants::isWatchVideoforFreeDriveUnlock = true;
    Ref<NotEnoughCoinsIAP> self = this;
    // The video is counted in this callback, not after the ShowRewardedVideo call, so an ad that
    // brings no reward event does not lower the count.
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->PopUpCloseAfterWatchAd();
    });
    VeskAdHelper::ShowRewardedVideo();
}

// Counts one watched video. With 3 left it stores 2 and relabels the button; with 1 left it stores
// 0 and goes on to the unlock.
void NotEnoughCoinsIAP::PopUpCloseAfterWatchAd() {
    VeskGameConstants::isWatchVideoforFreeDriveUnlock = false;
    const int left = VideosLeft() - 1;
    SetVideosLeft(left);
    // Counts up while the stored remainder counts down, and serves as the attempt number in the
    // report below.
    VeskGameConstants::TempFreeDriveVideoWatched.Set(VeskGameConstants::TempFreeDriveVideoWatched() + 1);
    // Holds the parameters common to the attempt and unlock events. It passes false throughout;
    // each use below adds its own parameters and passes true with the last one.
    const auto logItem = [](const std::string& event, const std::string& type) {
        Firebase::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
        Firebase::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
        Firebase::LogFireBaseEvent(event, "item_name", "freedrive", false);
        Firebase::LogFireBaseEvent(event, "item_type", "chapter", false);
        Firebase::LogFireBaseEvent(event, "type", type, false);
    };
    logItem("unlock_item_attempt", "chapter_video");
    Firebase::LogFireBaseEvent("unlock_item_attempt", "action", "video", false);
    Firebase::LogFireBaseEvent("unlock_item_attempt", "source", "home", false);
    Firebase::LogFireBaseEvent("unlock_item_attempt", "count", VeskGameConstants::TempFreeDriveVideoWatched(), true);
    if (left > 0) return LabelVideoButton();
    // Reached when no videos remain. The unlock is saved before it is reported and before the
    // panel changes its look.
    UnlockChapter(ChapterToUnlock);
    logItem("unlock_item", "chapter_video");
    Firebase::LogFireBaseEvent("unlock_item", "source", "home", false);
    Firebase::LogFireBaseEvent("unlock_item", "count", VeskGameConstants::FreeDriveUnlockVideoCount(), true);
    ShowUnlocked();
}

// The chapter dialog.

void ShowUnlockChapterPopUp::Describe(Type<ShowUnlockChapterPopUp>& type) {
    DescribeOffer(type);
    type.Method("OpenShopMenu", &ShowUnlockChapterPopUp::OpenShopMenu)
        .Method("CheckForChapterUnlocked", &ShowUnlockChapterPopUp::CheckForChapterUnlocked);
}

void ShowUnlockChapterPopUp::OnStart() {
    _popup = Get<DialogInstance>();
    const TazuChapter* chapter = Chapter();
    SetLabel(BuyCoinButton, fmt::format("Coin {}", chapter ? chapter->ValueToUnlock : 0));
    // The reverse of the test in NotEnoughCoinsIAP::OnStart, so at start only one of the two
    // panels checks itself for a given game mode.
    if (VeskGameConstants::gameMode() != GameMode::Open_World) CheckForChapterUnlocked();
}

// Returns false, changing nothing, if the chapter is already open, and true otherwise. At a price
// of 500, a balance of 499 shows the locked dialog; a balance of 500 shows the drive button if
// showUnlockedWithCoins is set and leaves the panel alone if not. Neither case writes an unlock.
bool ShowUnlockChapterPopUp::Check(bool showUnlockedWithCoins) {
    if (ChapterIsUnlocked(ChapterToUnlock)) return false;
    Firebase::LogFireBaseEvent("display_chapter_unlock", "content_name", ToLower(ModeName()), false);
    const TazuChapter* chapter = Chapter();
    if (ScoreManager::GetCoinBalance() < (chapter ? chapter->ValueToUnlock : 0))
        ShowLocked();
    else if (showUnlockedWithCoins)
        ShowUnlocked();
    return true;
}

void ShowUnlockChapterPopUp::CheckForChapterUnlocked() { Check(true); }
// Differs from the check above only when the player can afford the chapter: the buttons then stay
// as they are.
void ShowUnlockChapterPopUp::CheckForOpenWorldUnlocked() { Check(false); }

void ShowUnlockChapterPopUp::ShowLocked() {
    WireVideoButton();
    if (BuyCoinButton) BuyCoinButton->SetActive(true);
    if (DriveNowButton) DriveNowButton->SetActive(false);
    const std::vector<FormatArg> left{VideosLeft()};
    SetLabel(WatchVideoButton, WatchVideoButtonText.FormatValue(left));
    // The buttons are already set by now, so without a dialog the panel still shows the locked
    // look.
    if (!_popup) return;
    const TazuChapter* chapter = Chapter();
    const std::vector<FormatArg> title{ModeName()};
    // The order is fixed by the message text's placeholders: chapter name, coin price, experience
    // level. Without a chapter, the mode's name and zeros stand in.
    const std::vector<FormatArg> message{chapter ? chapter->Name() : ModeName(), chapter ? chapter->ValueToUnlock : 0,
                                         chapter ? chapter->XPValueToUnlock : 0};
    Ref<ShowUnlockChapterPopUp> self = this;
    _popup->Show({.title = Title.FormatValue(title),
                  .text = LastSegment(Message.FormatValue(message)),
                  .doneCallback =
                      [self](DialogInstance& dialog) {
                          if (self) self->DoneCallback(dialog);
                      },
                  .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

// Swaps the buttons and nothing more. It also runs for a chapter that is merely affordable, so it
// must not be taken as a sign that the unlock was saved.
void ShowUnlockChapterPopUp::ShowUnlocked() {
    if (WatchVideoButton) WatchVideoButton->SetActive(false);
    if (BuyCoinButton) BuyCoinButton->SetActive(false);
    if (DriveNowButton) DriveNowButton->SetActive(true);
}

// Spends nothing: it either opens the popup owned by the free drive panel, if that panel exists,
// or shows the drive button. The payment itself is made in DoneCallback.
void ShowUnlockChapterPopUp::OpenShopMenu() {
    Firebase::LogFireBaseEvent("display_chapter_unlock", "action", "buy_coins", true);
    const TazuChapter* chapter = Chapter();
    if (ScoreManager::GetCoinBalance() < (chapter ? chapter->ValueToUnlock : 0)) {
        if (NotEnoughCoinsIAP::instance && NotEnoughCoinsIAP::instance->NotEnoughCoinsPopup)
            NotEnoughCoinsIAP::instance->NotEnoughCoinsPopup->SetActive(true);
        return;
    }
    ShowUnlocked();
}

// Takes the payment when the dialog closes. The balance is compared again here because it may have
// changed since the dialog was opened.
void ShowUnlockChapterPopUp::DoneCallback(DialogInstance& dialog) {
    const TazuChapter* chapter = Chapter();
    const int price = chapter ? chapter->ValueToUnlock : 0;
    // Cancel is the dialog's pay result.
    if (dialog.DialogResult != DialogInstance::DialogResultType::Cancel || ScoreManager::GetCoinBalance() < price)
        return;
    SpendOnChapter(price);
    Firebase::LogFireBaseEvent("display_chapter_unlock", "action", "unlock", true);
    ScoreManager::UpdateCoinBalance(-price);
    // Comes after the coins are taken and writes both halves of the unlock, so the next Check
    // returns false and the dialog is not offered again.
    UnlockChapter(ChapterToUnlock);
    Firebase::UserProperty("unlock_" + ModeName(), "1");
    const std::string source = VeskGameConstants::IsCoinsBought(price);
    const std::string event = "chapter_unlock";
    Firebase::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    Firebase::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    Firebase::LogFireBaseEvent(event, "source", "home_screen", false);
    Firebase::LogFireBaseEvent(event, "chapter_unlocked", ToLower(ModeName()), false);
    Firebase::LogFireBaseEvent(event, "action", "coins", false);
    Firebase::LogFireBaseEvent(event, "coins", price, false);
    Firebase::LogFireBaseEvent(event, "coin_source", source, true);
}

void ShowUnlockChapterPopUp::WatchVideoToUnlockChapter() {
    Firebase::LogFireBaseEvent("display_chapter_unlock", "action", "watch_video", true);
    // The same flag is used whatever chapter this dialog offers, not just for free drive.
    VeskGameConstants::isWatchVideoforFreeDriveUnlock = true;
    Ref<ShowUnlockChapterPopUp> self = this;
    VeskAdHelper::OnRewardedVideoWatched.Add([self] {
        if (self) self->PopUpCloseAfterWatchAd();
    });
    VeskAdHelper::ShowRewardedVideo();
}

void ShowUnlockChapterPopUp::PopUpCloseAfterWatchAd() {
    VeskGameConstants::isWatchVideoforFreeDriveUnlock = false;
    // For a mode without a counter this is -1 and the call below stores nothing, so the unlock
    // follows after a single video.
    const int left = VideosLeft() - 1;
    SetVideosLeft(left);
    const int required = ChapterToUnlock == GameMode::Open_World ? VeskGameConstants::FreeDriveUnlockVideoCount() : 0;
    Firebase::LogFireBaseEvent("unlock_item_attempt", "content_name", ToLower(ModeName()), false);
    // Videos watched so far: with 5 required and 3 left it reports "2". Without a counter it is 0
    // - (-1), which reports "1".
    Firebase::LogFireBaseEvent("unlock_item_attempt", "video", std::to_string(required - left), true);
    if (left > 0) {
        const std::vector<FormatArg> count{left};
        // The singular is spelled out here, since WatchVideoButtonText is a single format used for
        // the other counts.
        SetLabel(WatchVideoButton, left == 1 ? std::string("1 VIDEO") : WatchVideoButtonText.FormatValue(count));
        return;
    }
    UnlockChapter(ChapterToUnlock);
    Firebase::UserProperty("unlock_" + ModeName(), "1");
    const std::string event = "chapter_unlock";
    Firebase::LogFireBaseEvent(event, "content_name", VeskGameConstants::ChapterPlayed(), false);
    Firebase::LogFireBaseEvent(event, "level", VeskGameConstants::LastPlayedLevelNo(), false);
    Firebase::LogFireBaseEvent(event, "source", "home_screen", false);
    Firebase::LogFireBaseEvent(event, "chapter_unlocked", ToLower(ModeName()), false);
    Firebase::LogFireBaseEvent(event, "video_count", required, false);
    Firebase::LogFireBaseEvent(event, "action", "video", true);
    // Ends the dialog opened by ShowLocked, now that the chapter it offers is unlocked.
    if (_popup) _popup->DoneNo();
}

}  // namespace kerbside
