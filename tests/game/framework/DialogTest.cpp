/*
 * Drives dialogs from request to answer through a DialogManager in a small built scene. A test
 * shows a dialog, steps frames so that it settles, taps or calls one of its Done methods, and
 * steps again before reading the answer, since the done callback does not run in the frame of the
 * click. The fixture gathers the answers in one list, so a callback that ran twice would show up
 * as an extra entry. Time scale, preferences and localisation are shared between tests, which is
 * why the fixture sets them before a scene is built.
 */
#include "game/framework/dialogs/DialogManager.h"

#include "engine/core/FileIo.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Pointing.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

using Buttons = DialogInstance::DialogButtonsType;
using Answer = DialogInstance::DialogResultType;

class DialogTest : public PointingTest {
protected:
    DialogTest() {
        GlobalLocalisation::Clear();
        // The expected labels below are English words, so the language must be fixed before a
        // scene looks up its texts.
        Prefs::SetString("Language", "English");
        Time::SetScale(1);
    }
    // The scale is global, and one test sets it to 0. Without this reset a later test could start
    // with its time stopped.
    ~DialogTest() override { Time::SetScale(1); }

    // The extra text is appended to the same YAML list, so each of its entries must begin with a
    // dash in the first column.
    void StartScene(std::string_view extra = "") {
        Build("- {name: Game, GameManager: {}}\n- {name: Dialogs, DialogManager: {}}\n" + std::string(extra));
    }
    DialogManager& Manager() { return *DialogManager::Instance; }
    // Replaces whatever doneCallback the request carried. The callback holds on to the fixture and
    // adds one entry per call, so comparing the whole list checks both the answer and the number
    // of callbacks.
    DialogInstance& ShowCounting(DialogManager::ShowRequest request) {
        request.doneCallback = [this](DialogInstance& dialog) { answers.push_back(dialog.DialogResult); };
        return Manager().Show(std::move(request));
    }
    /// The labels of the buttons that were made for the dialog, in their order.
    std::vector<Ref<Object>> MadeButtons(DialogInstance& dialog) {
        std::vector<Ref<Object>> made;
        // The holder can have children that were not made for this request. A made button is known
        // by its clone name and by being active.
        for (const Ref<Object>& child : dialog.Owner().FindDescendant("Buttons")->Children()) {
            if (child->Name() == "TextButton(Clone)" && child->IsActive()) made.push_back(child);
        }
        return made;
    }
    static std::string Label(const Object& button) { return button.GetInChildren<Text>()->GetText(); }
    void TapObject(const Object& object) {
        const std::array<Vec2, 4> corners = object.Get<UiRect>()->ScreenCorners();
        // Corners 0 and 2 lie opposite each other, so their average is the middle of the
        // rectangle.
        Tap((corners[0] + corners[2]) * 0.5f);
    }
    // Returns a marker in place of the text when the placeholder is inactive, so one comparison
    // covers both visibility and wording.
    std::string Shown(DialogInstance& dialog, std::string_view placeholder) {
        const Ref<Object> holder = dialog.Owner().FindDescendant(placeholder);
        return holder->IsActive() ? holder->Get<Text>()->GetText() : "(hidden)";
    }

    std::vector<Answer> answers;
};

TEST_F(DialogTest, AnOkDialogIsAnsweredByATapOnTheNextFrame) {
    StartScene();
    DialogInstance& dialog = ShowCounting(
        {.titleKey = "NoInternetPopup.Title", .textKey = "NoInternetPopup.Message", .dialogButtons = Buttons::Ok});
    // Kept because a Ref turns false once its object is gone, whereas the plain reference to the
    // dialog must not be used after that.
    const Ref<Object> made = dialog.Owner();
    Step();
    EXPECT_EQ(Manager().Count, 1);
    EXPECT_EQ(Shown(dialog, "ph_Title"), "No internet");
    // The request gives no second text, so its placeholder is switched off rather than left with
    // the template's words.
    EXPECT_EQ(Shown(dialog, "ph_Text2"), "(hidden)");
    const std::vector<Ref<Object>> buttons = MadeButtons(dialog);
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(Label(*buttons[0]), "OK");

    // Press and release are sent one by one at a point 20 pixels in from corner 0, which lies on
    // the button. No Step comes between the release and the next check, so an answer given too
    // early would be seen.
    Send(Kind::Down, buttons[0]->Get<UiRect>()->ScreenCorners()[0] + Vec2(20));
    Send(Kind::Up, buttons[0]->Get<UiRect>()->ScreenCorners()[0] + Vec2(20));
    EXPECT_THAT(answers, testing::IsEmpty());  // the click's own frame
    Step();
    EXPECT_THAT(answers, testing::ElementsAre(Answer::Ok));
    EXPECT_EQ(Manager().Count, 0);
    // The answer and the count change one frame before the object itself is destroyed, so a
    // further frame is needed here.
    Step();
    EXPECT_FALSE(made);
}

TEST_F(DialogTest, AMadeDialogsCanvasIsGivenTheManagersCamera) {
    StartScene("- {name: UiCam}");
    // The dialog has been created but not shown, so the canvas is searched for among inactive
    // objects too. UiCamera is still unset at this point, and the canvas is left without a camera.
    EXPECT_FALSE(Manager().Create("GeneralMessage").Owner().GetInChildren<Canvas>(Search::IncludeInactive)->Camera());
    // The camera is handed over when a dialog is created, so it has to be set before the second
    // Create.
    Manager().UiCamera = Object::Find("UiCam");
    const Ref<Canvas> canvas =
        Manager().Create("GeneralMessage").Owner().GetInChildren<Canvas>(Search::IncludeInactive);
    ASSERT_TRUE(canvas);
    EXPECT_EQ(canvas->Camera(), Object::Find("UiCam"));
}

TEST_F(DialogTest, EachButtonSetAnswersWithItsResult) {
    StartScene();
    // The pressed number is an index into the labels: for OkCancel, 1 is the button marked Cancel
    // and must give Answer::Cancel. The last case names a template that does not exist and still
    // expects a working Yes and No dialog.
    const struct {
        std::string templateName;
        Buttons buttons;
        int pressed;
        Answer result;
        std::vector<std::string> labels;
    } cases[] = {
        {"", Buttons::OkCancel, 1, Answer::Cancel, {"OK", "Cancel"}},
        {"", Buttons::YesNo, 0, Answer::Yes, {"Yes", "No"}},
        {"", Buttons::Cancel, 0, Answer::Cancel, {"Cancel"}},
        {"Missing", Buttons::YesNo, 1, Answer::No, {"Yes", "No"}},
    };
    for (const auto& c : cases) {
        // Drops the answer of the case before, so the list must hold exactly one entry each time
        // round.
        answers.clear();
        DialogInstance& dialog = ShowCounting({.templateName = c.templateName, .dialogButtons = c.buttons});
        Step();
        const std::vector<Ref<Object>> buttons = MadeButtons(dialog);
        std::vector<std::string> labels;
        for (const Ref<Object>& button : buttons) labels.push_back(Label(*button));
        EXPECT_EQ(labels, c.labels);
        // Using at() makes a missing button fail with an exception instead of reading past the
        // end.
        TapObject(*buttons.at(c.pressed));
        // The first frame delivers the answer, and the second lets the closed dialog be destroyed
        // before the next case looks for buttons.
        Step(2);
        EXPECT_THAT(answers, testing::ElementsAre(c.result));
    }
    EXPECT_EQ(Manager().Count, 0);
}

TEST_F(DialogTest, TextButtonsAnswerWithTheirIndex) {
    StartScene();
    DialogInstance& dialog = Manager().Create("GeneralMessage");
    // No button has index -1, so a callback that never ran cannot pass for a press of the first
    // button.
    int pressed = -1;
    dialog.Show(
        {.doneCallback = [&](DialogInstance& done) { pressed = done.DialogResultCustom; },
         .destroyOnClose = true,
         .dialogButtons = Buttons::Text,
         .buttonText = {LocalisableText::CreateNonLocalised("Saloon"), LocalisableText::CreateLocalised("Button.Later"),
                        LocalisableText::CreateNonLocalised("Bus")}});
    Step();
    const std::vector<Ref<Object>> buttons = MadeButtons(dialog);
    ASSERT_EQ(buttons.size(), 3u);
    // The middle label was given as a key and is looked up, while its neighbours are shown as
    // written.
    EXPECT_EQ(Label(*buttons[1]), "Later");
    // DialogResult already reads Ok before a button is pressed, so it cannot tell text buttons
    // apart. The callback reads DialogResultCustom for that, which is 2 for the third button.
    EXPECT_EQ(dialog.DialogResult, Answer::Ok);
    TapObject(*buttons[2]);
    Step();
    EXPECT_EQ(pressed, 2);
}

TEST_F(DialogTest, ClosesWhileTheGameIsPausedAndOnlyOnceForTwoPresses) {
    StartScene();
    DialogInstance& dialog = ShowCounting({.dialogButtons = Buttons::Ok});
    // With the scale at 0 no scaled time passes, so closing must not depend on it.
    Time::SetScale(0);
    Step();
    dialog.DoneOk();
    // Comes after closing has begun and must change nothing: the list below holds a single Ok,
    // neither a second entry nor Cancel.
    dialog.DoneCancel();
    EXPECT_TRUE(dialog.IsClosing());
    Step();
    EXPECT_THAT(answers, testing::ElementsAre(Answer::Ok));
    EXPECT_EQ(Manager().Count, 0);
}

TEST_F(DialogTest, ASceneDialogShownAgainHasOneSetOfButtonsAndItsTextsBack) {
    StartScene(R"(
- name: Popup
  from: ui/dialogs/GeneralMessage
  set: {Dialog/Content/ph_Title: {Text: {text: Toll booth}}}
)");
    DialogInstance& dialog = The<DialogInstance>("Popup");
    // The key has no text behind it, and the placeholder is hidden rather than showing the raw
    // key.
    dialog.Show({.textKey = "Menu.NoSuchKey", .dialogButtons = Buttons::OkCancel});
    EXPECT_EQ(Shown(dialog, "ph_Title"), "Toll booth");  // no title given keeps the template's
    EXPECT_EQ(Shown(dialog, "ph_Text"), "(hidden)");
    // Closes at once, without a frame in between, and leaves the result at Ok.
    dialog.DoneFinished();
    EXPECT_EQ(dialog.DialogResult, Answer::Ok);
    EXPECT_FALSE(dialog.Target()->IsActiveSelf());

    // Shown again straight away on the same object. Buttons left from the first showing would make
    // four instead of two, and the text hidden before must be visible again.
    dialog.Show({.text = "Pay 5 coins", .dialogButtons = Buttons::OkCancel});
    Step();
    EXPECT_EQ(Shown(dialog, "ph_Text"), "Pay 5 coins");
    EXPECT_EQ(MadeButtons(dialog).size(), 2u);
    // A dialog placed in the scene and shown through its own Show is counted by the manager as
    // well, and the earlier showing is no longer in the count.
    EXPECT_EQ(Manager().Count, 1);
}

TEST_F(DialogTest, SwappingShowsTheNextDialogAfterTheFirstHasAnswered) {
    StartScene(R"(
- {name: First, from: ui/dialogs/GeneralMessage}
- {name: Second, from: ui/dialogs/GeneralMessage}
)");
    DialogInstance& first = The<DialogInstance>("First");
    DialogInstance& second = The<DialogInstance>("Second");
    // Starts as true so that the test fails if the callback never runs.
    bool secondShownAtCallback = true;
    first.Show({.doneCallback = [&](DialogInstance&) { secondShownAtCallback = second.IsShown(); },
                .dialogButtons = Buttons::Ok});
    // Called while the first dialog is still up. The second one waits until the first has been
    // answered by the tap below.
    first.SwapTo(second);
    Step();
    TapObject(*MadeButtons(first).at(0));
    Step();
    EXPECT_FALSE(secondShownAtCallback);
    EXPECT_TRUE(second.IsShown());
    EXPECT_FALSE(first.IsShown());
}

TEST_F(DialogTest, ShowOnceShowsAtMostOnceAcrossRestarts) {
    StartScene();
    EXPECT_TRUE(Manager().ShowOnce("Welcome", {.dialogButtons = Buttons::Ok}));
    EXPECT_FALSE(Manager().ShowOnce("Welcome", {.dialogButtons = Buttons::Ok}));
    // The record of shown names has to outlive the scene. Manager() needs a live instance, so the
    // scene is built again before the next call.
    Restart();
    StartScene();
    EXPECT_FALSE(Manager().ShowOnce("Welcome", {.dialogButtons = Buttons::Ok}));
    // The record is kept per name, so another name still gets its one showing.
    EXPECT_TRUE(Manager().ShowOnce("Garage", {.dialogButtons = Buttons::Ok}));
}

TEST_F(DialogTest, ThePlacedButtonsOfATemplateAnswer) {
    StartScene();
    DialogInstance& dialog = ShowCounting({.templateName = "GameFeedbackDialog",
                                           .titleKey = "GameFeedback.FeedbackTitle",
                                           .dialogButtons = Buttons::YesNo});
    Step();
    // This template brings its own buttons, so none are made even though the request asks for
    // YesNo. The placed ones are found by their object names.
    EXPECT_TRUE(MadeButtons(dialog).empty());
    Step();
    TapObject(*dialog.Owner().FindDescendant("NoButton"));
    Step();
    EXPECT_THAT(answers, testing::ElementsAre(Answer::No));
}

TEST_F(DialogTest, TheNoInternetNoticeIsClosedByItsOwnOkButton) {
    StartScene();
    VeskGameConstants::ShowNoInternetPopup();
    Step(2);
    // The notice is found by path, as a copy sitting under the manager's own object.
    DialogInstance& notice = The<DialogInstance>("Dialogs/NoInternetPopup(Clone)");
    EXPECT_EQ(Shown(notice, "ph_Text"), "Connect to the internet, then try again.");
    EXPECT_EQ(Label(*notice.Owner().FindDescendant("OkButton")), "OK");
    TapObject(*notice.Owner().FindDescendant("OkButton"));
    Step(2);
    EXPECT_EQ(Manager().Count, 0);
    EXPECT_FALSE(Object::Find("Dialogs/NoInternetPopup(Clone)"));
}

TEST_F(DialogTest, LooksLikeTheGame) {
    StartScene(R"(
- name: Street
  Canvas: {referenceResolution: [1280, 720], match: 1}
  children:
    - {name: Sky, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], sizeDelta: [0, 0]}, Image: {color: "#7FB8E6"}}
)");
    Manager().Show({.titleKey = "GameFeedback.RateTitle",
                    .text = "Parking in a bay earns three stars.",
                    .text2Key = "NoInternetPopup.Message",
                    .dialogButtons = Buttons::OkCancel});
    Step(2, Drawing::Draw);
    const Picture picture = Draw(1280, 720);
    // Saves the picture for viewing when the variable is set. The result of the write is dropped,
    // so a failed save does not fail the test.
    if (const char* file = std::getenv("KERBSIDE_SHOT")) (void)WriteFile(file, picture.EncodePng());
    const Color panel = At(picture, {640, 330});
    // Pure white adds up to 3, so a sum above 2.9 leaves room for only a slight tint.
    EXPECT_GT(panel.r + panel.g + panel.b, 2.9f);  // the white panel
    // The sky's blue is E6, or 230 / 255, about 0.9. A value below 0.5 near the corner shows that
    // something dark lies over it.
    const Color street = At(picture, {40, 40});
    EXPECT_LT(street.b, 0.5f);  // the scrim dims the sky behind
}

}  // namespace
}  // namespace kerbside
