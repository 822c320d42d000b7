/*
 * Decides once, when the end screen starts, whether to show a free gift, the progress towards the
 * next academy grade, or nothing. OnCreate works out the grades and the lessons left,
 * IsProgressDue judges them, and OnStart picks the panel. Progress outranks the gift, and a stored
 * flag makes the gift skip a turn after it was shown.
 */
#include "game/results/LevelProgrssionPanel.h"

#include "engine/core/Strings.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Text.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/levels/AcademyLevel.h"
#include "game/levels/LevelDataManager.h"
#include "game/rewards/RewardInterface.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Correct only while the grades are numbered from 0 and EXPERT is the highest.
constexpr int Grades = static_cast<int>(ACADEMYDIFFICULTY::EXPERT) + 1;

void SetActive(const Ref<Object>& object, bool active) {
    if (object) object->SetActive(active);
}

bool InAcademy() { return VeskGameConstants::gameMode() == GameMode::Academy; }

std::string Upper(std::string text) {
    // The cast to unsigned char is needed because toupper is undefined for negative values, which
    // the bytes of accented letters can have.
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// matched again. `from` must not be empty: an empty one matches everywhere and the loop would not
// end.
std::string ReplaceAll(std::string text, std::string_view from, std::string_view to) {
    for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

}  // namespace

void LevelProgrssionPanel::Describe(Type<LevelProgrssionPanel>& type) {
    type.Field("AcademyChapterPanel", &LevelProgrssionPanel::AcademyChapterPanel)
        .Field("FreeGiftPanel", &LevelProgrssionPanel::FreeGiftPanel)
        .Field("ClaimButton", &LevelProgrssionPanel::ClaimButton)
        .Field("CollectedText", &LevelProgrssionPanel::CollectedText)
        .Field("AcademyChapterTitle", &LevelProgrssionPanel::AcademyChapterTitle)
        .Field("AcademyChapterLevelText", &LevelProgrssionPanel::AcademyChapterLevelText)
        .Field("AcademyChapterLevelCaption", &LevelProgrssionPanel::AcademyChapterLevelCaption)
        .Field("ChapterLevelImages", &LevelProgrssionPanel::ChapterLevelImages);
}

void LevelProgrssionPanel::OnCreate() {
    instance = this;
    // Outside the academy the fields keep their defaults, which is harmless because IsProgressDue
    // makes the same mode test first.
    if (!InAcademy()) return;
    const auto* level =
        GameManager::Instance ? dynamic_cast<const AcademyLevel*>(GameManager::Instance->Levels().Selected()) : nullptr;
    if (level) currentDifficulty = level->Difficulty;
    // At the top grade there is no next one and the field keeps its default; IsProgressDue rejects
    // EXPERT before reading it.
    if (static_cast<int>(currentDifficulty) + 1 < Grades)
        nextDiffficulty = static_cast<ACADEMYDIFFICULTY>(static_cast<int>(currentDifficulty) + 1);
    currentLevelNumber = VeskGameConstants::CurrentLevelNumber();
    const int last =
        LevelDataManager::instance ? LevelDataManager::instance->GetLastLevelNumberForDifficulty(currentDifficulty) : 0;
    // With a last lesson of 20 and lesson 18 just played, 2 remain. Without a level manager `last`
    // is 0 and the result is not positive for lesson numbers from 0 up, so no progress is shown.
    remainingLevelsForDifficulty = last - currentLevelNumber;
}

// Needs the values from OnCreate. A grade already unlocked needs no countdown. With a limit of 3,
// the panel is due at 3, 2 and 1 lessons left, but not at 4 or at 0.
bool LevelProgrssionPanel::IsProgressDue() const {
    if (!InAcademy() || currentDifficulty == ACADEMYDIFFICULTY::EXPERT) return false;
    if (Prefs::GetInt(std::string(VeskGameConstants::KEY_ISDIFFICULTYUNLOCKED) + EnumName(nextDiffficulty)) == 1)
        return false;
    return remainingLevelsForDifficulty > 0 &&
           remainingLevelsForDifficulty <= VeskGameConstants::RemainingLevelsToShow();
}

void LevelProgrssionPanel::OnStart() {
    SetActive(AcademyChapterPanel, false);
    SetActive(FreeGiftPanel, false);
    const bool progress = IsProgressDue();
    if (VeskGameConstants::ShowFreeGiftOnGameOver() == 1) {
        // After a visit that showed the gift the flag is 1, so this visit clears it and falls
        // through to the progress test; the visit after that may offer a gift again. If progress
        // is due, the gift gives way and the flag is cleared too.
        if (Prefs::GetInt(GiftShownKey) == 1 || progress) {
            Prefs::SetInt(GiftShownKey, 0);
            Prefs::Save();
        } else if (RewardInterface::IsRewardAvailable()) {
            SetActive(FreeGiftPanel, true);
            // The panel must be active before this call, since RefreshFreeGift does nothing for a
            // hidden one.
            RefreshFreeGift(true);
            Prefs::SetInt(GiftShownKey, 1);
            Prefs::Save();
            // Leaving here keeps the two panels from being shown together.
            return;
        }
    }
    if (!progress) return;
    SetActive(AcademyChapterPanel, true);
    FillProgress();
}

void LevelProgrssionPanel::FillProgress() {
    const std::string grade = "Difficulty" + std::to_string(static_cast<int>(nextDiffficulty));
    // If the language has no entry, the key itself is shown, such as "Difficulty1".
    _nextDifficulty = GlobalLocalisation::GetText(grade).value_or(grade);
    // Shown in capitals, like the rest of the caption ("LEVELS", "DRIVER"); letters beyond ASCII keep their case.
    const std::string shown = Upper(_nextDifficulty);
    if (AcademyChapterTitle) AcademyChapterTitle->SetText(shown + " DRIVER");
    std::string article;
    // The article is an English matter; in other languages it stays empty and the grade stands
    // alone. The first letter decides: "EXPERT" gives "AN EXPERT", "PRO" would give "A PRO".
    if (GlobalLocalisation::Language() == "English")
        article = std::string_view("AEIOU").find(Upper(_nextDifficulty).substr(0, 1)) != std::string_view::npos ? "AN "
                                                                                                                : "A ";
    const FormatArg arguments[] = {remainingLevelsForDifficulty, article + shown};
    std::string caption = AcademyChapterLevelCaption.FormatValue(arguments);
    // Makes "1 LEVELS" read "1 LEVEL". Captions without that capitalised word pass through
    // unchanged.
    if (remainingLevelsForDifficulty == 1) caption = ReplaceAll(caption, "LEVELS", "LEVEL");
    if (AcademyChapterLevelText) AcademyChapterLevelText->SetText(caption);
    // Pictures begin at the second grade, so grade value 2 lights index 1 and the others are
    // switched off.
    for (size_t at = 0; at < ChapterLevelImages.size(); ++at)
        SetActive(ChapterLevelImages[at], static_cast<int>(nextDiffficulty) == static_cast<int>(at) + 1);
}

void LevelProgrssionPanel::RefreshFreeGift(bool available) {
    // The call may arrive when the gift is not on show; the button and text are then left alone.
    if (!FreeGiftPanel || !FreeGiftPanel->IsActive()) return;
    SetActive(ClaimButton, available);
    SetActive(CollectedText, !available);
}

}  // namespace kerbside
