#pragma once

#include <vector>

#include "game/framework/objects/RunOnState.h"

namespace kerbside {

class Text;

/// Gives a group of texts one size: the smallest at which each would fit its box, between `MinSize` and `MaxSize`.
class MatchTextSizes : public RunOnState {
public:
    static void Describe(Type<MatchTextSizes>& type);

    std::vector<Ref<Text>> TextComponents;
    int MinSize = 10;  ///< canvas units
    int MaxSize = 40;  ///< canvas units

    void RunMethod() override { RecalculateTextSizes(); }
    void RecalculateTextSizes();
};

/// Sizes its text for the physical height of the screen: `ReferenceSizeInInches` tall shows the scene's size.
class ScaleTextBasedOnScreenSize : public Component {
public:
    enum class RunType { OnStart, OnEnable, EveryFrame };
    static void Describe(Type<ScaleTextBasedOnScreenSize>& type);

    RunType Run = RunType::OnStart;
    int MinSize = 10;  ///< canvas units
    int MaxSize = 40;  ///< canvas units
    float ReferenceSizeInInches = 3;
    float ScreenDpiEditForTesting = 0;  ///< the screen's dots per inch, read when created

    void SetTextSize();

private:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnFrame() override;

    Ref<Text> text;
    float startTextSize = 0;  ///< canvas units, as the scene set it
};

}  // namespace kerbside
