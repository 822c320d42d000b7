#pragma once

#include <vector>

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class Text;

/// A side panel of the end screen: the free gift when the end screen offers it and one is ready, at most every
/// second time; otherwise, near the end of an academy grade, how many lessons remain before the next one opens.
/// Runs by itself; the gift screen tells it when the gift was taken.
class LevelProgrssionPanel : public Component {
public:
    static void Describe(Type<LevelProgrssionPanel>& type);

    static inline Ref<LevelProgrssionPanel> instance;
    static constexpr std::string_view GiftShownKey = "isLevelEndFreeGiftShown";

    /// After the gift screen closes: the claim button while a gift is left, else the collected text.
    void RefreshFreeGift(bool available);
    bool IsProgressDue() const;

    Ref<Object> AcademyChapterPanel, FreeGiftPanel, ClaimButton, CollectedText;
    Ref<Text> AcademyChapterTitle, AcademyChapterLevelText;
    /// {0} the lessons left, {1} the next grade with its article.
    LocalisableText AcademyChapterLevelCaption;
    /// One picture per grade from the second.
    std::vector<Ref<Object>> ChapterLevelImages;

    std::string _nextDifficulty;
    int currentLevelNumber = 0;
    int remainingLevelsForDifficulty = 0;
    ACADEMYDIFFICULTY currentDifficulty = ACADEMYDIFFICULTY::NOVICE;
    ACADEMYDIFFICULTY nextDiffficulty = ACADEMYDIFFICULTY::NOVICE;

private:
    void OnCreate() override;
    void OnStart() override;
    void FillProgress();
};

}  // namespace kerbside
