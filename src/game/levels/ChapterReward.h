#pragma once

#include <string>

#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/gamestructure/Singleton.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class DialogInstance;
class Text;

/// Opens the next grade once every lesson of one is won, and offers that grade's keys once; the dialog's Ok collects.
class ShowChapterRewardPopup : public Singleton<ShowChapterRewardPopup> {
public:
    static void Describe(Type<ShowChapterRewardPopup>& type);

    void CheckForChapterCompleted();
    virtual void Show(int ChapterRewardValue, const std::string& ChapterName);
    virtual void Show(int ChapterRewardValue, ACADEMYDIFFICULTY ChapterName);
    virtual void DoneCallback(DialogInstance& dialog);

    Ref<DialogInstance> _popup;
    Ref<Text> RewardText;
    int _chapterRewardValue = 0;
    std::string _chapterSubChapterName;
    LocalisableText Title, Title2, Reward;
    bool isPopUpShowing = false;
    std::string TitleText;

protected:
    void GameSetup() override;

private:
    void Offer(int reward, const std::string& name, const std::string& heading);
};

}  // namespace kerbside
