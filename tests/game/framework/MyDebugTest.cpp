/*
 * Checks where log messages end up once a level, a file or a screen limit has filtered them, and
 * which lines the debug shapes consist of. The tests listen to the log directly or build a scene
 * with a logger component, then write messages and compare the text. The debug level and the list
 * of lines are global, so they are reset around use.
 */
#include "game/framework/debugging/MyDebug.h"

#include "engine/platform/DataFiles.h"
#include "engine/ui/Text.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class MyDebugTest : public SceneTest {
protected:
    // The level would otherwise stay at Error for whatever runs next in the process.
    ~MyDebugTest() override { MyDebug::DebugLevel = MyDebug::DebugLevelType::Information; }
};

TEST_F(MyDebugTest, TheLevelHoldsBackLesserMessages) {
    std::vector<std::pair<Severity, std::string>> heard;
    const Log::Listener listener(
        [&](Severity severity, std::string_view message) { heard.emplace_back(severity, std::string(message)); });
    MyDebug::DebugLevel = MyDebug::DebugLevelType::Error;
    MyDebug::Log("hello");
    MyDebug::LogWarningF("careful {}", 1);
    MyDebug::LogError("broken");
    // Arrives as a warning, yet passes the Error level that held back the warning above, and it
    // does not throw at the caller.
    MyDebug::Throw("x");
    EXPECT_THAT(heard,
                testing::ElementsAre(testing::Pair(Severity::Error, "broken"), testing::Pair(Severity::Warning, "x")));
}

TEST_F(MyDebugTest, OnlyErrorsReachTheLogFile) {
    // Turned off so that the result does not depend on the kind of build under test.
    Build("- {name: Logger, LogToDisk: {DebugBuildsOnly: false}}");
    Log::Info("just saying");
    Log::Warning("mind the kerb");
    Log::Error("the bus left without us");
    const std::string file = *DataFiles::Read("log.txt");
    EXPECT_THAT(file, testing::HasSubstr(" - Log Desc: the bus left without us - Trace: "));
    EXPECT_THAT(file, testing::HasSubstr(" - Type: Error\n"));
    EXPECT_THAT(file, testing::StartsWith("Logged at: 2026-01-01"));
    // The word occurs in the warning, so finding it would mean that a message below an error was
    // written.
    EXPECT_THAT(file, testing::Not(testing::HasSubstr("kerb")));
}

TEST_F(MyDebugTest, TheScreenLogKeepsTheLatestEntries) {
    Build("- {name: Console, UiRect: {}, Text: {}, LogToScreen: {MaxLines: 30}}");
    // One message more than MaxLines, so the first is dropped and the log begins with message 2.
    for (int i = 1; i <= 31; ++i) Log::Info("message {}", i);
    const std::string& shown = LogToScreen::ShownLog();
    EXPECT_THAT(shown, testing::StartsWith("\n [Log] : message 2\n"));
    EXPECT_THAT(shown, testing::EndsWith("\n [Log] : message 31"));
    // Hiding also empties the label.
    The<LogToScreen>("Console").Hide();
    EXPECT_EQ(The<Text>("Console").GetText(), "");
}

TEST_F(MyDebugTest, ShapesAreMadeOfTheirEdges) {
    MyDebug::Lines().clear();
    MyDebug::DrawCube({0, 0, 0}, Colors::White, {2, 2, 2});
    EXPECT_EQ(MyDebug::Lines().size(), 12u);
    // A cube of size 2 has 12 edges, each 2 long; a diagonal would show up as a longer line.
    for (const MyDebug::Line& line : MyDebug::Lines()) EXPECT_FLOAT_EQ(Length(line.end - line.start), 2);
    // Shapes add to the list, so it is emptied before each count.
    MyDebug::Lines().clear();
    MyDebug::DrawPoint({0, 0, 0}, Colors::White, 1);
    EXPECT_EQ(MyDebug::Lines().size(), 15u);
    MyDebug::Lines().clear();
    MyDebug::DrawRect(Rect{{0, 0}, {4, 2}}, Colors::White);
    EXPECT_EQ(MyDebug::Lines().front().start, Vec3(0, 0, 0));
}

}  // namespace
}  // namespace kerbside
