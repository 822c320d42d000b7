#pragma once

#include <vector>

#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Button;
class Text;

/// The end screen ("GameOver") after every academy and free-drive level: which of Next and the two Replays are
/// offered, the retry rule that completes a lesson after repeated losses, the lose message by its cause, and the way
/// on to the next level, the menus, the free gift, settings and feedback.
class GameOverPanel : public Component {
public:
    static void Describe(Type<GameOverPanel>& type);

    /// The live end screen, if any.
    static inline Ref<GameOverPanel> instance;

    void NextLevel();
    void Replay();
    void OpenLevelSelect();
    void OpenHome();
    void OpenMoreGames();
    void OpenFreeGifts();
    void OpenSettings();
    void FeedbackButton();

    Ref<Object> NextLevelButton, ReplayLevelWin, ReplayLevelLoseButton, FeedbackPanel, LosePanel;
    /// The left panel's promotion tile, shown after a win when one is due.
    Ref<Object> PromotionPanel;
    Ref<Text> LoseText;
    std::vector<LocalisableText> LoseMessage, PedestrainLoseMessage;
    LocalisableText TrainsLoseMessage, RunWayRampLoseMessage, FreeDriveLoseMessage, ContinueButtonText,
        NextLevelButtonText;

private:
    static constexpr int AcademyLevels = 150;

    void OnCreate() override;
    void OnStart() override;
    void ShowButtons(bool next, bool replayWin, bool replayLose);
    void SendLossEvent(int levelTime);
    void ApplyRetryRule();
    void SetupLeftPanel();
};

/// Settings opened over the end screen: its back button reopens them. One click handler at most, dropped when the
/// button goes away.
class GameOverSettingsBackButton : public Component {
public:
    static void Describe(Type<GameOverSettingsBackButton>&) {}
    void BackButton();

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnSceneLoaded(const std::string& scene, LoadMode mode);

    Ref<Button> button;
    bool listening = false;
};

}  // namespace kerbside
