/*
 * Drives the rating prompts through a small scene with a GameManager and a DialogManager: a test
 * raises a dialog, taps a button by its name and then checks the play counter, the opened links or
 * the dialog that follows. GameFeedback objects are temporaries here, so whatever one call leaves
 * for the next has to live outside them, as the flags in Prefs do. The last test builds another
 * scene, for a switch driven by the number of levels played.
 */
#include "game/framework/social/GameFeedback.h"

#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/gamestructure/GameManager.h"

namespace kerbside {
namespace {

class GameFeedbackTest : public PointingTest {
protected:
    GameFeedbackTest() {
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", "English");
        Build(R"(
- {name: Game, GameManager: {GameName: Kerbside, PlayMarketUrl: "https://example.org/store/kerbside"}}
- {name: Dialogs, DialogManager: {}}
)");
    }
    // Taps the middle of the child, found as the midpoint of two opposite corners: (100, 40) and
    // (300, 80) give (200, 60). The dialog must already be open, which is why the tests step
    // before calling this.
    void TapChild(std::string_view dialog, std::string_view child) {
        const Ref<Object> found = Object::Find(std::string("Dialogs/") + std::string(dialog))->FindDescendant(child);
        const std::array<Vec2, 4> corners = found->Get<UiRect>()->ScreenCorners();
        Tap((corners[0] + corners[2]) * 0.5f);
        Step();
    }
};

TEST_F(GameFeedbackTest, LaterAsksAgainAfterAsManyPlaysAndRatingOpensTheStore) {
    // Starts from a count other than zero, so that the zero after Later proves a reset.
    GameManager::Instance->TimesPlayedForRatingPrompt = 5;
    GameFeedback().GameFeedbackAssumeTheyLikeOptional();
    EXPECT_TRUE(GameFeedback().HasAskedToRate());
    Step(2);
    EXPECT_FALSE(Named("Dialogs/GameFeedbackDialog(Clone)/Dialog/Content/Buttons/YesButton").IsActive());
    TapChild("GameFeedbackDialog(Clone)", "LaterButton");
    EXPECT_EQ(GameManager::Instance->TimesPlayedForRatingPrompt, 0);
    EXPECT_THAT(Links::Opened(), testing::IsEmpty());

    GameFeedback().GameFeedbackAssumeTheyLikeOptional();
    Step(2);
    TapChild("GameFeedbackDialog(Clone)", "OkButton");
    // Exactly one link is expected, so this also shows that the earlier Later opened nothing.
    EXPECT_THAT(Links::Opened(), testing::ElementsAre("https://example.org/store/kerbside"));
    EXPECT_FALSE(GameFeedback().HasRated());  // not a phone: the page opens, but no rating is assumed
}

TEST_F(GameFeedbackTest, NoToTheQuestionThanksThePlayerInstead) {
    GameFeedback().GameFeedbackUnsureIfTheyLike();
    Step(2);
    EXPECT_FALSE(Named("Dialogs/GameFeedbackDialog(Clone)/Dialog/Content/Buttons/LaterButton").IsActive());
    EXPECT_EQ(Named("Dialogs/GameFeedbackDialog(Clone)/Dialog/Content/ph_Text2").Get<Text>()->GetText(),
              "If you like Kerbside, a rating helps other learner drivers find it.");
    TapChild("GameFeedbackDialog(Clone)", "NoButton");
    Step();
    EXPECT_TRUE(Object::Find("Dialogs/GeneralMessage(Clone)"));
    EXPECT_THAT(Links::Opened(), testing::IsEmpty());
}

TEST_F(GameFeedbackTest, TheFlagsAreKeptAsOneOrZero) {
    // A stored 2 reads as false, so the flag is not a plain non-zero check.
    Prefs::SetInt("HasRated", 2);
    EXPECT_FALSE(GameFeedback().HasRated());
    GameFeedback().SetHasRated(true);
    EXPECT_EQ(Prefs::GetInt("HasRated"), 1);
    GameFeedback().Reset();
    EXPECT_EQ(Prefs::GetInt("HasRated"), 0);
    EXPECT_EQ(Prefs::GetInt("HasAskedToRate"), 0);
}

TEST_F(GameFeedbackTest, PlayCountSwitches) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Every3, EnableBasedUponModulusOfLevelsPlayed: {Modulus: 3, ConditionMetGameObject: ../Shown, Run: OnUpdate}}
- {name: Shown}
)");
    // With a modulus of 3, a count of 0 already shows the object, while 5 leaves a remainder of 2
    // and hides it. The rows alternate so that the switch has to work in both directions.
    const struct {
        int levels;
        bool shown;
    } cases[] = {{0, true}, {1, false}, {3, true}, {5, false}, {6, true}};
    for (const auto& c : cases) {
        GameManager::Instance->TimesLevelsPlayed = c.levels;
        Step();
        EXPECT_EQ(Named("Shown").IsActiveSelf(), c.shown) << c.levels;
    }
}

}  // namespace
}  // namespace kerbside
