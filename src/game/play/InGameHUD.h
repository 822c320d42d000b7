#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Text;

/// The level's intro pages. The level waits until the last page is passed: then the chase camera starts, the hub goes
/// into play and the start time is taken. Its own `NextPage` at start moves past page 0.
class InGameHUD : public Component {
public:
    static void Describe(Type<InGameHUD>& type);

    static bool tutorialCompleted();
    static void SetTutorialCompleted(bool completed);

    void NextPage();
    void ShowTutorial();
    void StartGame();
    void ContinuePressedSelectControlScreen();
    void StartGameMission();

    std::vector<Ref<Object>> allPages;
    int pageCounter = 0;
    bool isTutorial = false;
    Ref<Object> freeDriveTextiphone;
    Ref<Object> freeDriveTextipad;

private:
    void OnStart() override;
    void ShowOnly(int page);
};

/// The race countdown: holds both cars, counts 3, 2, 1, "Go!!", and lets them go a second later.
class CountDownTimer : public Component {
public:
    static void Describe(Type<CountDownTimer>& type);

    static inline Ref<CountDownTimer> instance;

    void InitCountDown();

    int Count = 3;
    Ref<Text> CounterText;
    Ref<Object> Panel;

private:
    void OnCreate() override;
    Task CountDown();
};

}  // namespace kerbside
