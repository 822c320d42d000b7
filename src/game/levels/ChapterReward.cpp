// The grade reward: the next grade opens once every lesson of one is won, and its keys are offered once.
#include "game/levels/ChapterReward.h"

#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/levels/LevelDataManager.h"
#include "game/levels/LevelTiles.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {
using Firebase = VeskFirebaseHelper;
}  // namespace

void ShowChapterRewardPopup::Describe(Type<ShowChapterRewardPopup>& type) {
    type.Field("RewardText", &ShowChapterRewardPopup::RewardText)
        .Field("Title", &ShowChapterRewardPopup::Title)
        .Field("Title2", &ShowChapterRewardPopup::Title2)
        .Field("Reward", &ShowChapterRewardPopup::Reward);
}

// Fetches the dialog before the check, because the check can lead straight to Offer, which shows
// its popup through _popup.
void ShowChapterRewardPopup::GameSetup() {
    _popup = Get<DialogInstance>();
    CheckForChapterCompleted();
}

void ShowChapterRewardPopup::CheckForChapterCompleted() {
    if (VeskGameConstants::gameMode() != GameMode::Academy || !LevelDataManager::instance) return;
    const LevelDataManager& levels = *LevelDataManager::instance;
    // Walks the grades by number up to EXPERT and takes grade + 1 as the next one, so the enum
    // values have to stay contiguous and in order of difficulty.
    for (int grade = 0; grade <= static_cast<int>(ACADEMYDIFFICULTY::EXPERT); ++grade) {
        const auto difficulty = static_cast<ACADEMYDIFFICULTY>(grade);
        const std::string name = EnumName(difficulty);
        // This mark is written by DoneCallback on Ok, so a grade that is finished but not
        // collected is offered again at the next check.
        if (Prefs::GetInt(name + "_rewarded") == 1) continue;
        if (levels.GetTotalLevelsForDifficulty(difficulty) != levels.GetTotalLevelsWonForDifficulty(difficulty))
            continue;
        // EXPERT has no grade after it. For the others the next grade's flag is saved before the
        // offer, so opening it does not depend on the player collecting the keys.
        if (difficulty != ACADEMYDIFFICULTY::EXPERT) {
            const auto next = static_cast<ACADEMYDIFFICULTY>(grade + 1);
            Prefs::SetInt(std::string(VeskGameConstants::KEY_ISDIFFICULTYUNLOCKED) + EnumName(next), 1);
            Prefs::Save();
        }
        Show(Prefs::GetInt(name + "_KeysReward"), difficulty);
    }
}

// Shared end of both Show overloads. It stores the reward and name that DoneCallback later uses,
// so both must be set before the dialog opens.
void ShowChapterRewardPopup::Offer(int reward, const std::string& name, const std::string& heading) {
    const std::vector<FormatArg> keys{reward};
    if (RewardText) RewardText->SetText(Reward.FormatValue(keys));
    _chapterRewardValue = reward;
    _chapterSubChapterName = name;
    Firebase::UserProperty("unlock_" + ToLower(name), "1");
    isPopUpShowing = true;
    VeskAdHelper::ToggleBanner(false);
    if (!_popup) return;
    // The callback tests its Ref before use, so closing the dialog does nothing here once that Ref
    // is empty.
    Ref<ShowChapterRewardPopup> self = this;
    _popup->Show({.text = heading,
                  .text2 = Title2.GetValue(),
                  .doneCallback =
                      [self](DialogInstance& dialog) {
                          if (self) self->DoneCallback(dialog);
                      },
                  .dialogButtons = DialogInstance::DialogButtonsType::Custom});
}

void ShowChapterRewardPopup::Show(int reward, ACADEMYDIFFICULTY difficulty) {
    std::string heading;
    if (difficulty == ACADEMYDIFFICULTY::NOVICE) {
        heading = *GlobalLocalisation::GetText("ChapterRewardPopup.NoviceTitle", {}, true);
    } else {
        const std::string grade = ToUpper(DifficultyText(difficulty));
        std::string article;
        // Only English gets an article, chosen by the first letter: a grade text of "EXPERT"
        // becomes "AN EXPERT", while one starting with a consonant gets "A ". An empty text is
        // looked up as a space, which is no vowel.
        if (GlobalLocalisation::Language() == "English")
            article = std::string_view("AEIOU").find(grade.empty() ? ' ' : grade.front()) != std::string_view::npos
                          ? "AN "
                          : "A ";
        const std::vector<FormatArg> arguments{article + grade};
        heading = ToUpper(Title.FormatValue(arguments));
    }
    TitleText = heading;
    // Passes the enum name, not the displayed text, so that DoneCallback writes the same
    // "_rewarded" key that CheckForChapterCompleted reads.
    Offer(reward, EnumName(difficulty), heading);
}

// Here the given name serves both as the heading's argument and as the stem of the "_rewarded"
// key; TitleText is left as it was.
void ShowChapterRewardPopup::Show(int reward, const std::string& name) {
    const std::vector<FormatArg> arguments{name};
    Offer(reward, name, ToUpper(Title.FormatValue(arguments)));
}

// Any result but Ok pays nothing and leaves the grade unmarked. Ok adds the keys to the balance
// and to the running total of keys earned, then saves the mark that ends the offers.
void ShowChapterRewardPopup::DoneCallback(DialogInstance& dialog) {
    if (dialog.DialogResult != DialogInstance::DialogResultType::Ok) return;
    ScoreManager::UpdateKeysBalance(_chapterRewardValue);
    VeskGameConstants::TotalKeysEarned.Set(VeskGameConstants::TotalKeysEarned() + _chapterRewardValue);
    Prefs::SetInt(_chapterSubChapterName + "_rewarded", 1);
    Prefs::Save();
    isPopUpShowing = false;
    VeskAdHelper::ToggleBanner(true);
    Firebase::LogFireBaseEvent("chapter_reward_popup", "content_name", VeskGameConstants::ChapterPlayed(), false);
    Firebase::LogFireBaseEvent("chapter_reward_popup", "level", VeskGameConstants::LastPlayedLevelNo(), false);
    Firebase::LogFireBaseEvent("chapter_reward_popup", "keys", _chapterRewardValue, true);
}

}  // namespace kerbside
