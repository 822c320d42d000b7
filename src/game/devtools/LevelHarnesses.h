#pragma once

#include <string>

#include "engine/scene/Component.h"
#include "game/state/GameEnums.h"

namespace kerbside {

class GamePlayManager;
class LoadingVisualiser;
class MainParker;
class Text;

/// Goes through lessons unattended: in each lesson it is carried into it checks every spot's detection box against
/// the ground, wins the lesson and takes the win and end screens' Next, so a run from lesson 1 checks them all. It
/// survives the scene changes on the way (the first copy stays). Developer runs only; the verdicts go to the log, the
/// tallies to its fields.
class CarLevelTestAuto : public Component {
public:
    static void Describe(Type<CarLevelTestAuto>& type);

    static inline Ref<CarLevelTestAuto> instance;

    /// Checks every spot of the lesson in play now; the number of faulty ones.
    int CheckLevel();

    float waitSeconds = 10;  ///< real time a lesson and an end screen are left to settle before the harness acts
    int lastLevel = 0;       ///< 0: go on for ever; else stop at the end screen of this lesson number
    bool testingStarted = false;
    int levelsChecked = 0, faultyEntries = 0, goodEntries = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    bool CheckEntry(MainParker& spot, size_t index);
    void WinLevel();

    float resetTime = 0, resetTime2 = 0;  ///< s of real time at the last lesson and end-screen step
    Ref<Object> parkObj;                  ///< the spot checked last
    Ref<GamePlayManager> checkedHub;      ///< the lesson checked last
    Ref<LoadingVisualiser> pressedPlay;   ///< the loading screen whose Play was taken
};

/// Starts one lesson straight from a test scene, without the menus: the game mode, the game's services, then the
/// town and the lesson a second later. Developer runs only.
class LevelTestLoader : public Component {
public:
    static void Describe(Type<LevelTestLoader>& type);

    void LoadLevel();

    int LevelToLoad = 1;
    std::string _gameScope;  ///< template of the game's persistent services, when the scene lacks them
    GameMode _gameMode = GameMode::Academy;
    std::string citySceneOverride = "Roadsign_City_Common";
    std::string testsceneOverride;  ///< empty: "Level_" and the number

private:
    void OnStart() override;
    void SelectLevel() const;
};

/// Shows the end screen's car-offer counter and the current car, and reloads the screen to step through the offers.
class InterimTester : public Component {
public:
    static void Describe(Type<InterimTester>& type);

    void ShowInfo();
    void SimulateInterim();

    Ref<Text> testinfo;

private:
    void OnStart() override;
};

}  // namespace kerbside
