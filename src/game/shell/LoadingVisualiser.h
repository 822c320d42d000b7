#pragma once

#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scenes.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Image;
class Text;

/// The level's loading screen in "LoadingParts". It outlives the scene loads it starts: its timed bar loads the level's
/// scenes past 75 %, then shows Play and freezes the freshly loaded level until Play is tapped. It names the lesson
/// (or free drive) and shows a tip: a first one on the very first load, then the list in turn.
class LoadingVisualiser : public Component {
public:
    static void Describe(Type<LoadingVisualiser>& type);

    static inline Ref<LoadingVisualiser> instance;

    /// The Play button.
    void AllLevelDetailsLoadedOpenScenesNow();
    void Destruct();
    /// Follows loads begun without activation: their mean progress, then lets them all in at once.
    void PassLoader(std::vector<std::shared_ptr<SceneLoad>> operations);
    /// Follows one load, let in at once.
    void PassLoader(std::shared_ptr<SceneLoad> operation);

    Ref<Image> m_ProgressSlider;
    Ref<Text> m_ProgressText;
    Ref<Text> LevelText;
    LocalisableText levelText{false, "LEVEL {0}"};  // the level number in place of {0}
    Ref<Text> chapterName;
    Ref<Text> descText;
    LocalisableText firstTimeText_Android;
    std::vector<LocalisableText> desctiptionTexts;
    Ref<Object> nextPlayButton;
    Ref<Object> loadingGameObj;
    float t = 0;
    bool startLoadingAnim = false;
    float startPercentage = 0.75f;
    float loadingfloat = 0;
    float loadPercentage = 0;  // 0..1 of the loads being followed

private:
    void OnCreate() override;
    void OnFrame() override;
    void ShowTitles();
    void ShowTip();
    void Step();
    void ShowFill(float fill);
    void LogLevelStart();
    Task FollowLoads(std::vector<std::shared_ptr<SceneLoad>> operations);
    Task FollowLoad(std::shared_ptr<SceneLoad> operation);
};

}  // namespace kerbside
