/*
 * Checks what analytics events reach the outside service, in which order and when. `Recorder`
 * takes the provider's place, turns each event into one line of text and holds back the readiness
 * callback until a test calls `Answer`. Events logged before that wait in the helper; later ones
 * go straight out. One test leaves the recorder aside and reads the journal that the built-in
 * provider writes.
 */
#include "game/services/VeskFirebaseHelper.h"

#include "engine/core/FileIo.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/controls/Button.h"
#include "game/services/FirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Stands for the outside service, and writes down what reaches it.
class Recorder final : public AnalyticsProvider {
public:
    explicit Recorder(std::vector<std::string>& sent) : sent(sent) {}
    // Keeps the callback instead of calling it, which lets a test decide when the service becomes
    // ready.
    void CheckDependencies(std::function<void(bool)> done) override { pending = std::move(done); }
    void LogEvent(const std::string& name, const std::vector<AnalyticsParameter>& parameters) override {
        std::string line = name;
        for (const AnalyticsParameter& parameter : parameters) {
            // The value is a variant, so each alternative is formatted by its own type: 2 gives
            // "number=2" and 0.5f gives "real=0.5".
            line += " " + parameter.name + "=" +
                    std::visit([](const auto& value) { return fmt::format("{}", value); }, parameter.value);
        }
        sent.push_back(line);
    }
    void SetUserProperty(const std::string& name, const std::string& value) override {
        sent.push_back("property " + name + "=" + value);
    }
    // Needs `CheckDependencies` to have run first, as calling an empty `std::function` throws.
    void Answer(bool available) { pending(available); }

private:
    std::vector<std::string>& sent;
    std::function<void(bool)> pending;
};

class VeskFirebaseHelperTest : public SceneTest {
protected:
    VeskFirebaseHelperTest() {
        auto made = std::make_unique<Recorder>(sent);
        // Taken before the move, since `made` is empty afterwards. The pointer is good for as long
        // as the provider stays installed, which is until the fixture's destructor. The scene is
        // built last so that its helper finds the recorder in place.
        recorder = made.get();
        AnalyticsProvider::Replace(std::move(made));
        Provide("scenes/MainScene", "- {name: Main}");
        Build("- {name: Services, FirebaseHelper: {}}");
    }
    ~VeskFirebaseHelperTest() override { AnalyticsProvider::Replace(nullptr); }

    std::vector<std::string> sent;
    Recorder* recorder = nullptr;
};

TEST_F(VeskFirebaseHelperTest, BuildsEventsFromCallsAndWaitsForTheService) {
    // The last argument tells whether the event is complete. "a" gathers two parameters and is
    // finished by `true`; "b" is never finished, yet goes out by itself ahead of "c".
    VeskFirebaseHelper::LogFireBaseEvent("a", "text", "one", false);
    VeskFirebaseHelper::LogFireBaseEvent("a", "number", 2, true);
    VeskFirebaseHelper::LogFireBaseEvent("b", "pending", "left", false);
    VeskFirebaseHelper::LogFireBaseEvent("c", "real", 0.5f, true);
    VeskFirebaseHelper::UserProperty("session_count", "3");
    Step(3);
    EXPECT_TRUE(sent.empty());

    recorder->Answer(true);
    Step();
    EXPECT_EQ(sent, (std::vector<std::string>{"a text=one number=2", "b pending=left", "c real=0.5",
                                              "property session_count=3"}));
    // No frame is stepped here: once the service is ready, an event is sent within the call.
    VeskFirebaseHelper::LogFireBaseEvent("d", "now", "yes", true);
    EXPECT_EQ(sent.back(), "d now=yes");
}

TEST_F(VeskFirebaseHelperTest, CountsRewardedVideosPerLevel) {
    recorder->Answer(true);
    Step();
    VeskGameConstants::VideoLevelwiseLastLevel.Set("4");
    VeskGameConstants::VideoLevelwiseLastMode.Set("career");
    VeskGameConstants::GetVideoLevelWiseAnalyticsEvent();
    VeskGameConstants::GetVideoLevelWiseAnalyticsEvent();
    EXPECT_EQ(sent.back(), "get_video_levelwise video_count=2 current_level_played=4 chapter_name=career");
    // The key ends in the mode followed by the level, "career" and "4", so each level of each mode
    // has its own count.
    EXPECT_EQ(Prefs::GetInt("Video_Level_Wise_Count_career4"), 2);
}

TEST(AnalyticsJournalTest, KeepsEventsInTheDataFolder) {
    // The built-in service, through the scene fixture's fresh data folder.
    struct Fixture : SceneTest {
        // Test bodies are pure virtual in GoogleTest; an empty one lets the fixture be made as a
        // plain local object. It must stay alive while the journal is read from its folder.
        void TestBody() override {}
        std::filesystem::path Folder() const { return dataFolder.Path(); }
    } fixture;
    AnalyticsProvider::Current().LogEvent("level_start",
                                          {{"level", int64_t{3}}, {"chapter_name", std::string("career")}});
    const Result<std::string> journal = ReadFile(fixture.Folder() / "analytics.jsonl");
    ASSERT_TRUE(journal);
    EXPECT_THAT(*journal,
                testing::HasSubstr(R"("event":"level_start","parameters":{"level":3,"chapter_name":"career"})"));
}

TEST_F(VeskFirebaseHelperTest, SceneEventsSendOnceEverOrAtEachClick) {
    recorder->Answer(true);
    Step();
    constexpr std::string_view scene = R"(
- {name: Once, UiRect: {}, Button: {}, FireAnalyticsEvent: {EventLabel: ftue_map, EventParameter: action, EventValue: shown, FireOnStart: true}}
- {name: Each, UiRect: {}, Button: {}, FireMultipleAnalyticsEvent: {EventLabel: tap_map, Parameters: [{parameter: source, value: menu}, {parameter: action, value: tap}]}}
- {name: Empty, UiRect: {}, Button: {}, FireMultipleAnalyticsEvent: {EventLabel: nothing}}
)";
    Build(scene);
    // The first parentheses fetch the button's click event, the second pair fires it.
    The<Button>("Once").OnClick()();
    The<Button>("Each").OnClick()();
    The<Button>("Each").OnClick()();
    The<Button>("Empty").OnClick()();
    // The same scene again gives "Once" another start. With its first start and the click that
    // makes three occasions but a single line, while "Each" adds a line for each of its two clicks
    // and "Empty", having no parameters, adds none.
    Build(scene);
    Step();
    EXPECT_EQ(sent, (std::vector<std::string>{"ftue_map action=shown", "tap_map source=menu action=tap",
                                              "tap_map source=menu action=tap"}));
}

}  // namespace
}  // namespace kerbside
