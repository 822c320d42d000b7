#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class Image;
class Text;

/// The level's loading screen in "LoadingParts". It outlives the scene loads it starts: its timed bar loads the level's
/// scenes past 75 %, then shows Play and freezes the freshly loaded level until Play is tapped.
class LoadingVisualiser : public Component {
public:
    static void Describe(Type<LoadingVisualiser>& type);

    static inline Ref<LoadingVisualiser> instance;

    /// The Play button.
    void AllLevelDetailsLoadedOpenScenesNow();
    void Destruct();

    Ref<Image> m_ProgressSlider;
    Ref<Text> m_ProgressText;
    Ref<Text> LevelText;
    Ref<Object> nextPlayButton;
    Ref<Object> loadingGameObj;
    float t = 0;
    bool startLoadingAnim = false;
    float startPercentage = 0.75f;
    float loadingfloat = 0;

private:
    void OnCreate() override;
    void OnFrame() override;
    void Step();
    void ShowFill(float fill);
};

}  // namespace kerbside
