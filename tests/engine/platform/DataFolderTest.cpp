/*
 * Checks that one process at a time can hold a data folder and that settings are read from it at
 * the start. OtherCopy forks a child that takes the lock, and two pipes keep parent and child in
 * step: one says that the folder is held, closing the other lets the child go. The settings tests
 * put a file in the folder and call Restart() to have it read.
 */
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>

#include "engine/core/FileIo.h"
#include "engine/platform/DataFolderLock.h"
#include "engine/platform/Installation.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// Another copy of the game, in a process of its own, holding the data folder until it is told to go or is killed.
class OtherCopy {
public:
    explicit OtherCopy(const std::filesystem::path& folder) {
        int ready[2], done[2];
        if (pipe(ready) != 0 || pipe(done) != 0) throw std::runtime_error("no pipe");
        child = fork();
        if (child == 0) {
            close(ready[0]);
            // The child must give up its copy of the write end, or its read would never see the
            // end of the pipe.
            close(done[1]);
            const DataFolderLock lock(folder);
            char byte = 1;
            // Sent only once the lock is held, so the constructor returns with the folder already
            // taken.
            if (write(ready[1], &byte, 1) != 1) std::_Exit(1);
            static_cast<void>(read(done[0], &byte, 1));
            // _Exit runs no destructors, so the lock ends with the process, as it does after a
            // kill.
            std::_Exit(0);
        }
        // With this end closed, a child that dies early, or a failed fork, makes the parent's read
        // return 0 instead of blocking.
        close(ready[1]);
        close(done[0]);
        char byte = 0;
        if (read(ready[0], &byte, 1) != 1) throw std::runtime_error("the other copy did not start");
        close(ready[0]);
        release = done[1];
    }
    OtherCopy(const OtherCopy&) = delete;
    ~OtherCopy() { Stop(0); }

    /// Without a signal, lets it end on its own.
    void Stop(int signal) {
        if (child <= 0) return;
        if (signal) kill(child, signal);
        // Closing wakes the child's read. It must come before waitpid(), which without a signal
        // would otherwise wait for ever.
        close(release);
        waitpid(child, nullptr, 0);
        child = 0;
    }

private:
    pid_t child = 0;
    int release = -1;
};

class DataFolderTest : public SceneTest {};

TEST_F(DataFolderTest, ASecondCopyOnTheSameFolderIsRefusedClearly) {
    const TemporaryFolder folder;
    OtherCopy first(folder.Path());
    EXPECT_THAT([&] { DataFolderLock second(folder.Path()); },
                ThrowsMessage<StartupError>("another copy of the game is using " + folder.Path().string()));

    first.Stop(0);
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

TEST_F(DataFolderTest, ACopyThatWasKilledLetsTheNextOneIn) {
    const TemporaryFolder folder;
    OtherCopy killed(folder.Path());
    killed.Stop(SIGKILL);
    EXPECT_NO_THROW(DataFolderLock{folder.Path()});
}

TEST_F(DataFolderTest, AMissingDataFolderIsMade) {
    const TemporaryFolder folder;
    const DataFolderLock lock(folder.Path() / "deeper/kerbside");
    EXPECT_TRUE(std::filesystem::is_directory(folder.Path() / "deeper/kerbside"));
}

TEST_F(DataFolderTest, SettingsInTheDataFolderOverrideTheShippedOnes) {
    Provide("settings", "{server: https://example.invalid, ads: {enabled: true, every: 3}}");
    // Merged key by key: `every` becomes 5 while `enabled` keeps its shipped value.
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "settings.json", R"({"ads": {"every": 5}, "extra": 1})"));
    Restart();
    EXPECT_EQ(Installation::Setting("server").AsString(), "https://example.invalid");
    EXPECT_EQ(Installation::Setting("ads")["every"].AsInt(), 5);
    EXPECT_TRUE(Installation::Setting("ads")["enabled"].AsBool());
    EXPECT_EQ(Installation::Setting("extra").AsInt(), 1);
    EXPECT_TRUE(Installation::Setting("missing").IsNull());
}

TEST_F(DataFolderTest, AMalformedSettingsFileStopsTheStartNamingFileAndPlace) {
    const std::string file = (dataFolder.Path() / "settings.json").string();
    // Column 21 is the brace after the trailing comma. The last text parses, but puts a number
    // where the shipped settings hold an object.
    const std::pair<std::string_view, std::string> cases[] = {
        {"{\"ads\": {\"every\": 5,}\n}", file + ": parse error at line 1, column 21"},
        {"[1, 2]", file + ": expected settings between { and }"},
        {R"({"ads": 5})", file + ": ads: expected a value like {\"enabled\":true}"},
    };
    Provide("settings", "{ads: {enabled: true}}");
    for (const auto& [text, message] : cases) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(WriteFile(file, text));
        EXPECT_THAT([&] { Restart(); }, ThrowsMessage<StartupError>(HasSubstr(message)));
    }
    std::filesystem::remove(file);
    Restart();
}

}  // namespace
}  // namespace kerbside
