#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <random>
#include <thread>

#include "engine/platform/PrefStore.h"
#include "engine/platform/TemporaryFolder.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

namespace fs = std::filesystem;

constexpr int Kills = 60;
constexpr int KeysASave = 20;

/// One save's worth of values, all derived from its number, so that a mix of two saves shows.
void SetRound(PrefStore& store, int round) {
    store.Set("round", round);
    store.Set("name", fmt::format("round {} {}", round, std::string(round % 500, 'x')));
    store.Set("distance", static_cast<float>(round) / 4);
    for (int key = 0; key < KeysASave; ++key) store.Set(fmt::format("level{}.best", key), round * KeysASave + key);
}

/// Says which round the store holds, or fails when its values are not all of one round.
int CheckWhole(const PrefStore& store) {
    const int* round = std::get_if<int>(store.Find("round"));
    if (!round) return 0;
    EXPECT_EQ(*store.Find("name"), PrefValue(fmt::format("round {} {}", *round, std::string(*round % 500, 'x'))));
    EXPECT_EQ(*store.Find("distance"), PrefValue(static_cast<float>(*round) / 4));
    for (int key = 0; key < KeysASave; ++key) {
        EXPECT_EQ(*store.Find(fmt::format("level{}.best", key)), PrefValue(*round * KeysASave + key)) << key;
    }
    return *round;
}

/// Saves round after round, from the round after `first`, and writes each round's number to `out` once it is saved.
[[noreturn]] void SaveForever(const fs::path& folder, int first, int out) {
    PrefStore store(folder);
    for (int round = first + 1;; ++round) {
        SetRound(store, round);
        store.Save();
        if (write(out, &round, sizeof round) != sizeof round) std::_Exit(1);
    }
}

/// The last number that the child wrote, once it is dead.
int LastReported(int in, int previous) {
    int round = previous;
    for (int read_; ::read(in, &read_, sizeof read_) == sizeof read_;) round = read_;
    return round;
}

TEST(PrefCrashTest, AProcessKilledWhileSavingReopensWithItsLastCompletedSaveWhole) {
    const TemporaryFolder folder;
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> microseconds(0, 20'000);
    int saved = 0;
    int progressed = 0;

    for (int kill = 0; kill < Kills; ++kill) {
        int pipeEnds[2];
        ASSERT_EQ(pipe(pipeEnds), 0);
        const pid_t child = fork();
        if (child == 0) {
            close(pipeEnds[0]);
            SaveForever(folder.Path(), saved, pipeEnds[1]);
        }
        close(pipeEnds[1]);
        // The kill lands at a random moment once saving is under way, however slowly a loaded machine starts the child.
        int first = saved;
        ASSERT_EQ(::read(pipeEnds[0], &first, sizeof first), static_cast<ssize_t>(sizeof first));
        std::this_thread::sleep_for(std::chrono::microseconds(microseconds(random)));
        ::kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        const int reported = LastReported(pipeEnds[0], first);
        close(pipeEnds[0]);

        std::vector<std::string> alerts;
        const Log::Listener listener([&](Severity severity, std::string_view message) {
            if (severity == Severity::Alert) alerts.emplace_back(message);
        });
        const PrefStore reopened(folder.Path());
        const int found = CheckWhole(reopened);
        // The round after the last reported one may have been saved just before the kill, but not reported yet.
        EXPECT_TRUE(found == reported || found == reported + 1) << "found " << found << ", reported " << reported;
        EXPECT_TRUE(alerts.empty()) << alerts.front();
        progressed += found > saved;
        saved = found;
    }
    RecordProperty("rounds", saved);
    EXPECT_GT(progressed, Kills / 2) << "most kills should come after some saves";
    EXPECT_FALSE(fs::exists(folder.Path() / "prefs.db.damaged-1"));
}

}  // namespace
}  // namespace kerbside
