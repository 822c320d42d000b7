/*
 * Checks the loading screens: which tip is shown, how pending scenes are brought in and how the
 * progress bar ends. The place in the list of tips and the list of pending scenes outlast a single
 * screen, so a test can build a screen, remove it and build the next, as successive level loads
 * do.
 */
#include "engine/core/Time.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Text.h"
#include "game/shell/EarlierLoaders.h"
#include "game/shell/LoadingMultipleScenes.h"
#include "game/shell/LoadingVisualiser.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr std::string_view Screen = R"(
- name: Loading
  LoadingVisualiser: {descText: ./Tip, LevelText: ./Level, nextPlayButton: ./Play,
                      firstTimeText_Android: {isLocalised: false, data: First},
                      desctiptionTexts: [{isLocalised: false, data: A}, {isLocalised: false, data: B},
                                         {isLocalised: false, data: C}]}
  children:
    - {name: Tip, UiRect: {}, Text: {}}
    - {name: Level, UiRect: {}, Text: {}}
    - {name: Play, UiRect: {}}
)";

class LoadingScreenTest : public SceneTest {
protected:
    /// Opens the screen, reads its tip and closes it again, as one level load does.
    std::string TipOfOneLoad() {
        Build(Screen);
        LoadingVisualiser& screen = The<LoadingVisualiser>();
        const std::string tip = screen.descText->GetText();
        // The tip is copied out before the screen goes, and the frame after it lets the removal
        // finish before the next build.
        screen.Destruct();
        Step();
        return tip;
    }
};

TEST_F(LoadingScreenTest, TheFirstLoadShowsTheFirstTipAndLaterOnesTakeTheListInTurn) {
    std::vector<std::string> tips;
    // Five loads make the turn visible: the first tip stands apart, then come A, B and C, then the
    // list begins again.
    for (int load = 0; load < 5; ++load) tips.push_back(TipOfOneLoad());
    EXPECT_EQ(tips, (std::vector<std::string>{"First", "A", "B", "C", "A"}));
}

TEST_F(LoadingScreenTest, PlayOverALevelThatFailedToLoadStillRunsTimeAndRemovesTheScreen) {
    Build(Screen);
    EXPECT_EQ(The<Text>("Loading/Level").GetText(), "LEVEL 00") << "nothing is selected";
    // Time is stopped first, so that the scale of 1 below can only come from the call.
    Time::SetScale(0);
    The<LoadingVisualiser>().AllLevelDetailsLoadedOpenScenesNow();
    EXPECT_EQ(Time::Scale(), 1);
    StepSeconds(0.6f);
    EXPECT_FALSE(Object::FindOfType<LoadingVisualiser>());
}

TEST_F(LoadingScreenTest, AsynchronousLoadsWaitForEachOtherAndComeInTogether) {
    Provide("scenes/StreetA", "- {name: A}");
    Provide("scenes/StreetB", "- {name: B}");
    Build(Screen);
    // The pending list is static and has to be filled before LoadLevels, which leaves it empty
    // once the scenes are in.
    LoadingMultipleScenes::m_SceneNamesPendingLoad = {"StreetA", "StreetB"};
    LoadingMultipleScenes::LoadLevels(true);
    Step(3);
    EXPECT_TRUE(Scenes::IsLoaded("StreetA"));
    EXPECT_TRUE(Scenes::IsLoaded("StreetB"));
    EXPECT_GE(The<LoadingVisualiser>().loadPercentage, 0.9f);
    EXPECT_TRUE(LoadingMultipleScenes::m_SceneNamesPendingLoad.empty());
}

TEST_F(LoadingScreenTest, TheOlderTipsBarCreepsByFramesThenEndsAtNinetyEightInSteps) {
    Build("- {name: Tips, LoadingTips: {}}");
    LoadingTips& tips = The<LoadingTips>();
    // The bar passes 0.75 between frames 50 and 60. From there running is false, and the fill goes
    // on in steps until it rests at 0.98.
    Step(50);
    EXPECT_LT(tips.fill, 0.75f);
    EXPECT_TRUE(tips.running);
    Step(10);
    EXPECT_FALSE(tips.running) << "past three quarters the steps take over";
    StepSeconds(10);
    EXPECT_FLOAT_EQ(tips.fill, 0.98f);
}

}  // namespace
}  // namespace kerbside
