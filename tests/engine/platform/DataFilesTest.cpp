/*
 * Writes, reads, lists and deletes files by name through DataFiles and looks at the data folder
 * itself to see what happened on disk. Names are relative to that folder, and the operations
 * report failure in what they return. The last test changes the network setting and reads the
 * answer back from Network.
 */
#include "engine/platform/DataFiles.h"

#include <sys/resource.h>

#include <csignal>

#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using DataFilesTest = SceneTest;
using NetworkTest = SceneTest;

namespace fs = std::filesystem;

TEST_F(DataFilesTest, FilesAreWrittenReadListedAndDeleted) {
    ASSERT_TRUE(DataFiles::Write("promo_0.png", "picture"));
    ASSERT_TRUE(DataFiles::Write("cars/taxi", "bundle"));
    EXPECT_EQ(*DataFiles::Read("cars/taxi"), "bundle");
    EXPECT_TRUE(DataFiles::Exists("cars/taxi"));
    EXPECT_FALSE(DataFiles::Exists("cars"));
    EXPECT_EQ(DataFiles::Size("promo_0.png"), 7);
    // -1 sets a missing file apart from an empty one.
    EXPECT_EQ(DataFiles::Size("nothing"), -1);
    EXPECT_EQ(DataFiles::List("cars"), std::vector<std::string>{"cars/taxi"});
    ASSERT_TRUE(DataFiles::Append("logs/log.txt", "one\n"));
    ASSERT_TRUE(DataFiles::Append("logs/log.txt", "two\n"));
    EXPECT_EQ(*DataFiles::Read("logs/log.txt"), "one\ntwo\n");

    EXPECT_TRUE(DataFiles::Delete("cars/taxi"));
    EXPECT_TRUE(DataFiles::Delete("cars/taxi")) << "deleting a missing file succeeds";
    EXPECT_FALSE(DataFiles::Exists("cars/taxi"));
    EXPECT_FALSE(DataFiles::Read("cars/taxi"));
}

TEST_F(DataFilesTest, RefuseNamesThatLeaveTheFolder) {
    const TemporaryFolder elsewhere;
    // The name elsewhere/x has no odd part as text; only following this link shows that it leads
    // out of the data folder.
    fs::create_directory_symlink(elsewhere.Path(), dataFolder.Path() / "elsewhere");
    for (const std::string_view name :
         {"../outside", "/etc/passwd", "cars/../../outside", "cars\\..\\outside", "", "cars//taxi", "elsewhere/x"}) {
        EXPECT_FALSE(DataFiles::PathOf(name)) << name;
        EXPECT_FALSE(DataFiles::Write(name, "x")) << name;
        EXPECT_FALSE(DataFiles::Append(name, "x")) << name;
        EXPECT_FALSE(DataFiles::Read(name)) << name;
        EXPECT_FALSE(DataFiles::Delete(name)) << name;
        EXPECT_FALSE(DataFiles::Exists(name)) << name;
    }
    EXPECT_FALSE(fs::exists(dataFolder.Path().parent_path() / "outside"));
    EXPECT_TRUE(fs::is_empty(elsewhere.Path()));
}

TEST_F(DataFilesTest, FreeSpaceIsThatOfTheDataFoldersDisk) {
    const fs::space_info disk = fs::space(dataFolder.Path());
    const int64_t free = DataFiles::FreeBytes();
    EXPECT_GT(free, 0);
    EXPECT_LE(free, static_cast<int64_t>(disk.capacity));
    // Other programs may write between the two measurements, hence the leeway of 64.
    EXPECT_NEAR(DataFiles::FreeMegabytes(), static_cast<double>(disk.available) / (1 << 20), 64);
}

TEST_F(DataFilesTest, AFullDiskIsAFailureThatKeepsTheEarlierFile) {
    ASSERT_TRUE(DataFiles::Write("save.json", "earlier"));
    // A process may write no file beyond this size; the system then fails the write as a full disk would.
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
    // afterwards.
    const rlimit small{4096, limit.rlim_max};
    setrlimit(RLIMIT_FSIZE, &small);
    // With the signal ignored, writing past 4096 bytes returns an error instead of ending the
    // process.
    const Status written = DataFiles::Write("save.json", std::string(100000, 'x'));
    const Status appended = DataFiles::Append("log.txt", std::string(100000, 'x'));
    // Restored before the checks, because the limit holds for the whole process, including a
    // report that the test run writes to a file.
    setrlimit(RLIMIT_FSIZE, &limit);

    EXPECT_FALSE(written);
    EXPECT_FALSE(appended);
    EXPECT_EQ(*DataFiles::Read("save.json"), "earlier");
    // The failed write must also remove its partial file, or that would go on taking space.
    EXPECT_FALSE(fs::exists(dataFolder.Path() / "save.json.partial"));
}

TEST_F(NetworkTest, TheNetworkIsReachableAsTheSettingSays) {
    EXPECT_TRUE(Network::IsReachable()) << "online is the default";
    // The override works at once, without a restart.
    Installation::Override("network", "offline");
    EXPECT_EQ(Network::Reachability(), Network::Reach::None);
    Installation::Override("network", "online");
    EXPECT_EQ(Network::Reachability(), Network::Reach::LocalArea);
    Installation::Override("network", "system");
    (void)Network::Reachability();  // depends on the machine; it must only answer
}

}  // namespace
}  // namespace kerbside
