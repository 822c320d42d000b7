#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Image;
class Text;

/// An older end screen beside `GameOverPanel`: win or loss panels, star texts, the retry rule, a promotion every
/// `PimoFrequency` level starts, and the same ways on. The level test harnesses drive its Next.
class GameOverManager : public Component {
public:
    static void Describe(Type<GameOverManager>& type);
    static inline Ref<GameOverManager> instance;

    void NextLevel();
    void Replay();
    void OpenLevelSelect();
    void OpenHome();
    void OpenMoreGames();
    void OpenFreeGifts();
    void FeedbackButton();
    void Pimo();
    void PimoClose();

    Ref<Object> PimoPanel, WinPanel, LosePanel, NextLevelButton, ReplayLevelWin, ReplayLevelLoseButton, FeedbackPanel;
    Ref<Text> WinStarText, WinMessageText, LoseText, pimoButtonText;
    LocalisableText ContinueButtonText, NextLevelButtonText, LoseMessage, FreeDriveLoseMessage, PedestrainLoseMessage,
        TrainsLoseMessage, RunWayRampLoseMessage;
    /// By stars won, from one.
    std::vector<LocalisableText> WinStarMessages, WinMessages;
    std::string pimoClickURL, pimoType;

private:
    void OnCreate() override;
    void OnStart() override;
    void ApplyRetryRule();
    bool LoadPimo();
};

/// An older end screen that counts the wallet up from the level's start, says how the lesson went and shows its
/// stars; its retry rule only opens the Next button.
class GameOverHandler : public Component {
public:
    static void Describe(Type<GameOverHandler>& type);
    static inline Ref<GameOverHandler> inst;
    static constexpr float Duration = 3;  // s the wallet counts up

    void OpenStore();
    void OpenLevelSelect();
    void Replay();
    void OpenSettings();
    void Garage();
    void LaterFreeDrive();
    void DriveNowFreeDrive();
    void OpenChapterSelect();
    void OpenNextLevel();
    void RateUs();
    void RateUsNow();
    void RateUsLater();
    void FeedbackButton();
    void Pimo();

    Ref<Text> coinBalance, LevelStatusText, coinsEarnedText, bonusEarnedText, rewardText, gracePlayMsg;
    Ref<Object> nextButton, coinsMultiplierButton, damagedText, giftButton, FreeDrivePopUp, objectsToHideForFreeDrive,
        freeDriveButtonsPanel, RateUSButton, RateUsPanel, FeedbackPanel;
    /// Three star pictures: `StarON` for each star won, `StarOff` for the rest.
    std::vector<Ref<Image>> star;
    Asset<Sprite> StarON, StarOff;
    /// Shows one of the town's cars.
    Ref<Image> CarOnGarageBtn;
    int score = 0;
    bool coinsUpdated = false;
    /// The shown promotion's address, when the promotion cache had one.
    std::string pimoClickURL;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    Task CountUp(int target);
};

/// The oldest end screen: a win or a loss screen, and the way home or to the chapters.
class LevelEnd : public Component {
public:
    static void Describe(Type<LevelEnd>& type);
    void GotoChapterSelect();
    void Home();
    void Next() {}
    void UpdateStars() {}

    Ref<Object> winScreen, loseScreen, rateus, garage, share;
    std::vector<Ref<Object>> hideText;

private:
    void OnStart() override;
    void OnFrame() override;
};

}  // namespace kerbside
