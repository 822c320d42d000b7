#pragma once

#include <memory>
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"

namespace kerbside {

class Image;
class Text;

/// An earlier level loader, kept for the scenes that still hold it: one persistent instance shows its children while
/// a level loads in the background, with the load's progress once as a number, and hides them when it is in.
class Loading : public Component {
public:
    static void Describe(Type<Loading>& type);

    static inline Ref<Loading> load;

    void LoadLevelWithPercentage(const std::string& level);

    Ref<Text> progressText;  // shows the progress in percent when the load starts

private:
    void OnCreate() override;
    void OnDestroy() override;
    void ShowChildren(bool shown);
    Task FollowLoad(std::string level);
};

/// An earlier loading scene: it outlives the scene change it covers, keeps the last log message for a report, and
/// answers a native alert by going to the chapter select.
class LoadingScene : public Component {
public:
    static void Describe(Type<LoadingScene>& type);

    void Destruct();
    void HandleLog(const std::string& log, const std::string& stack, int type);
    /// The pressed button of a native alert: "Not Now" or "Reset" goes to the chapter select.
    void TakeUserToTheChapterSelect(const std::string& text);

    std::string lastLog, lastStack;

private:
    void OnStart() override;
};

/// An earlier loading bar with tips: its bar creeps up by frames, then asks the level data manager to load the level
/// chosen for loading, and finishes in random steps.
class LoadingTips : public Component {
public:
    static void Describe(Type<LoadingTips>& type);

    void ShowLoadingAnim();

    Ref<Image> LoadingBarFill;
    float t = 0;
    float fill = 0;
    bool running = false;

private:
    void OnStart() override;
    void OnFrame() override;
    void Step();
};

/// An earlier start screen: at 30 frames a second it shows for two seconds and then opens the chapters.
class Introduction : public Component {
public:
    static void Describe(Type<Introduction>& type);

private:
    void OnStart() override;
    Task ShowThenOpenChapters();
};

/// An earlier preloader: it asks at start for the scene with the empty name and keeps the request.
class Preloader : public Component {
public:
    static void Describe(Type<Preloader>& type);

    std::shared_ptr<SceneLoad> operation;

private:
    void OnStart() override;
};

}  // namespace kerbside
