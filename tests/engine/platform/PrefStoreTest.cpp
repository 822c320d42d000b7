/*
 * Tests saved preferences against real files: values after reopening, files damaged on purpose, a
 * full disk, a read-only folder, and finally the Prefs calls across a restart. The store tests
 * share a folder and a listener that gathers alerts, so that they can count how often a problem is
 * reported. Tests that shrink the file limit or give up privileges do so in the child process of
 * an exit test, which passes its verdict back as an exit code. The parent then reopens the same
 * folder to see what reached the file.
 */
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <fstream>

#include "engine/core/FileIo.h"
#include "engine/platform/PrefStore.h"
#include "engine/platform/Prefs.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace fs = std::filesystem;

/// A store on a folder of its own, and the alerts that it raises.
class PrefStoreTest : public testing::Test {
protected:
    fs::path File() const { return folder.Path() / "prefs.db"; }
    std::unique_ptr<PrefStore> Open() const { return std::make_unique<PrefStore>(folder.Path()); }

    /// Saves enough to fill several pages of the file.
    void SaveSeveralPages() const {
        const auto store = Open();
        // 300 texts of 40 letters make 12,000 bytes of values alone, which carries the file well
        // past offset 4096, where the damage tests strike.
        for (int i = 0; i < 300; ++i) store->Set(fmt::format("level{}.stars", i), std::string(40, 'a' + i % 26));
        store->Set("coins", 1250);
        store->Save();
    }

    /// Lets this process grow no file beyond the size of the saves, as a full disk would, and gives the old limit.
    rlimit FillDisk() const {
        // By default the signal for exceeding the limit ends the process. Once it is ignored, the
        // write itself fails and the store gets the chance to report it.
        std::signal(SIGXFSZ, SIG_IGN);
        rlimit room{};
        getrlimit(RLIMIT_FSIZE, &room);
        // The file must exist already, because its present size becomes the limit. Only the soft
        // limit drops; with the hard one unchanged, the caller can raise it again.
        const rlimit full{static_cast<rlim_t>(fs::file_size(File())), room.rlim_max};
        setrlimit(RLIMIT_FSIZE, &full);
        return room;
    }

    TemporaryFolder folder;
    std::vector<std::string> alerts;
    // Declared after the list that it fills, so that it is destroyed first and never writes to a
    // list that is gone.
    Log::Listener listener{[this](Severity severity, std::string_view message) {
        if (severity == Severity::Alert) alerts.emplace_back(message);
    }};
};

TEST_F(PrefStoreTest, SavedValuesComeBackWithTheirTypes) {
    {
        const auto store = Open();
        store->Set("coins", 1250);
        store->Set("volume", 0.75f);
        store->Set("name", std::string("Sam"));
        store->Set("gone", 1);
        store->Save();
        // Deleted after the save, so its absence below shows that the save made when the store
        // goes carries deletions as well as new values.
        store->Delete("gone");
        store->Set("unsaved", 3);  // saved when the store goes
    }
    const auto store = Open();
    EXPECT_EQ(*store->Find("coins"), PrefValue(1250));
    EXPECT_EQ(*store->Find("volume"), PrefValue(0.75f));
    EXPECT_EQ(*store->Find("name"), PrefValue(std::string("Sam")));
    EXPECT_EQ(*store->Find("unsaved"), PrefValue(3));
    EXPECT_EQ(store->Find("gone"), nullptr);
    EXPECT_THAT(alerts, IsEmpty());
}

TEST_F(PrefStoreTest, ADamagedFileIsSetAsideUnderAnotherNameAndNeverOverwritten) {
    // Changes bytes 4096 to 4395 and leaves the start of the file as it was, so the damage lies
    // behind an intact beginning.
    const auto scrambled = [](std::string bytes) {
        for (size_t i = 4096; i < 4096 + 300; ++i) bytes[i] = static_cast<char>(0xA5);
        return bytes;
    };
    const auto headerless = [](std::string bytes) { return std::string(16, 'x') + bytes.substr(16); };
    const auto truncated = [](std::string bytes) { return bytes.substr(0, 4096 + 1000); };
    const auto notADatabase = [](std::string) { return std::string(5000, 'w'); };
    // Lambdas that capture nothing convert to plain function pointers, which lets four different
    // ones share an array.
    const std::pair<const char*, std::string (*)(std::string)> cases[] = {
        {"scrambled", scrambled}, {"headerless", headerless}, {"truncated", truncated}, {"words", notADatabase}};

    int aside = 0;
    for (const auto& [name, damage] : cases) {
        SCOPED_TRACE(name);
        SaveSeveralPages();
        const std::string damaged = damage(*ReadFile(File()));
        ASSERT_TRUE(WriteFile(File(), damaged));
        // Forgets the alerts of earlier rounds, so that the count below covers this one opening.
        alerts.clear();

        const auto store = Open();
        // The number grows with each round because the files set aside earlier stay in the folder:
        // the first case leaves prefs.db.damaged-1 and the last prefs.db.damaged-4.
        const fs::path kept = fmt::format("{}.damaged-{}", File().string(), ++aside);
        ASSERT_THAT(alerts, SizeIs(1));
        EXPECT_THAT(alerts[0], HasSubstr("damaged"));
        EXPECT_THAT(alerts[0], HasSubstr(kept.string()));
        EXPECT_EQ(*ReadFile(kept), damaged);
        EXPECT_EQ(store->Find("coins"), nullptr) << "the game starts afresh";

        store->Set("coins", 5);
        store->Save();
        // Compared a second time because the new store has now written its own file, which must
        // not touch the one set aside.
        EXPECT_EQ(*ReadFile(kept), damaged);
    }
    EXPECT_EQ(*Open()->Find("coins"), PrefValue(5));
    // The one alert is from the last damaged file; opening the fresh file added none.
    EXPECT_THAT(alerts, SizeIs(1));
}

TEST_F(PrefStoreTest, AFullDiskIsReportedOnceAndLosesNothingSaved) {
    SaveSeveralPages();
    const auto saveOnAFullDisk = [&] {
        // Opened while there is still room, so that the saves are what fails and not the opening.
        const auto store = Open();
        FillDisk();
        store->Set("coins", 9999);
        store->Set("essay", std::string(200'000, 'e'));
        store->Save();
        // Fails like the one before it, but must not raise a second alert.
        store->Save();
        const bool kept = *store->Find("coins") == PrefValue(9999);
        store->Set("coins", 7);
        store->Save();
        // Leaves without running destructors, so the store makes no closing save. Failed
        // expectations in this child would not reach the parent, hence the exit code: 0 when the
        // value stayed in memory and exactly one alert came.
        std::_Exit(kept && alerts.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(saveOnAFullDisk(), testing::ExitedWithCode(0), "Progress cannot be saved to .*prefs.db");

    EXPECT_EQ(*Open()->Find("coins"), PrefValue(1250)) << "what was saved before is whole";
    EXPECT_EQ(Open()->Find("essay"), nullptr);
}

TEST_F(PrefStoreTest, ChangesKeptAfterAFailedSaveGoInTheNextOne) {
    SaveSeveralPages();
    const auto saveWhenThereIsRoomAgain = [&] {
        const auto store = Open();
        const rlimit room = FillDisk();
        store->Set("essay", std::string(200'000, 'e'));
        store->Save();
        setrlimit(RLIMIT_FSIZE, &room);
        // Nothing was set since the failed save, so the essay can only reach the file if the store
        // still counts it as unsaved.
        store->Save();
        std::_Exit(0);
    };
    EXPECT_EXIT(saveWhenThereIsRoomAgain(), testing::ExitedWithCode(0), "");
    EXPECT_EQ(*Open()->Find("essay"), PrefValue(std::string(200'000, 'e')));
}

/// Goes on as an unprivileged user, as a player runs the game, so that file permissions count.
void DropPrivileges() {
    // The group goes first, because a process that has given up root may no longer change it.
    // Without root at the start nothing happens; exit code 2 makes the waiting test fail instead
    // of running on with root's rights.
    if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) std::_Exit(2);
}

TEST_F(PrefStoreTest, AReadOnlyFolderIsReportedAndItsSavesStillRead) {
    SaveSeveralPages();
    const std::string before = *ReadFile(File());
    // Without write permission on the folder no file can be created, renamed or deleted in it,
    // whatever the permissions of the file itself.
    fs::permissions(folder.Path(), fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                       fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    fs::permissions(File(), fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    const auto saveAsPlayer = [&] {
        DropPrivileges();
        const auto store = Open();
        const bool read = store->Find("coins") && *store->Find("coins") == PrefValue(1250);
        store->Set("coins", 1);
        store->Save();
        store->Save();
        std::_Exit(read && alerts.size() == 1 ? 0 : 1);
    };
    EXPECT_EXIT(saveAsPlayer(), testing::ExitedWithCode(0), "Progress cannot be saved to .*prefs.db");
    // Deleting files needs write permission on their folder, so it is given back before the test
    // ends.
    fs::permissions(folder.Path(), fs::perms::owner_all);
    EXPECT_EQ(*ReadFile(File()), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.Path()), {}), 1) << "nothing was set aside";
}

class PrefsTest : public SceneTest {};

TEST_F(PrefsTest, AReadOfTheWrongTypeGivesTheDefault) {
    Prefs::SetInt("coins", 12);
    Prefs::SetFloat("volume", 0.5f);
    Prefs::SetString("name", "Sam");
    Prefs::Save();
    Restart();
    EXPECT_EQ(Prefs::GetInt("coins"), 12);
    // The stored 12 is not converted: a whole number read as a float counts as the wrong type and
    // gives the default, as does the float read as a whole number below.
    EXPECT_EQ(Prefs::GetFloat("coins", -1), -1);
    EXPECT_EQ(Prefs::GetString("coins", "none"), "none");
    EXPECT_EQ(Prefs::GetFloat("volume"), 0.5f);
    EXPECT_EQ(Prefs::GetInt("volume", 3), 3);
    EXPECT_EQ(Prefs::GetString("name"), "Sam");
    EXPECT_EQ(Prefs::GetInt("missing", 4), 4);
    EXPECT_TRUE(Prefs::Has("name"));

    Prefs::DeleteAll();
    Prefs::Save();
    Restart();
    EXPECT_FALSE(Prefs::Has("name"));
}

}  // namespace
}  // namespace kerbside
