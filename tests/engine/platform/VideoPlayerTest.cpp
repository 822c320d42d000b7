/*
 * Plays a tiny two-colour clip and reads single pixels of the output to tell which frame is on
 * show. The fixture copies the clip into the data folder and builds a scene with one player; the
 * tests then advance time in fixed steps and compare colours, position and state. The later tests
 * point the same player at broken, foreign or absent files and expect an error. The last one asks
 * the loader directly for a library that does not exist.
 */
#include "engine/platform/VideoPlayer.h"

#include "engine/core/FileIo.h"

#include <fstream>
#include <sstream>
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/VideoLibrary.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// TwoColours.mp4: 32 x 16 pixels, 8 frames at 10 a second, mpeg4 in an mp4 of 1021 bytes whose index comes first and
// fills bytes 28 to 901. The right half is blue throughout; the left half is red for frames 0 to 3 and green for
// frames 4 to 7.
constexpr Color Red{1, 0, 0}, Green{0, 1, 0}, Blue{0, 0, 1};

// The system lists in this file what is mapped into the process, so a shared library shows up by
// name once it is loaded.
bool VideoLibrariesAreLoaded() {
    std::stringstream maps;
    maps << std::ifstream("/proc/self/maps").rdbuf();
    return Contains(maps.str(), VideoLibrary::FileNames()[1]);
}

// Allows each colour channel to be off by almost 0.12, since lossy compression does not give back
// exact colours. Alpha is not compared.
MATCHER_P(LooksLike, expected, "") {
    const Vec4 difference = glm::abs(arg.ToVector() - expected.ToVector());
    return std::max({difference.r, difference.g, difference.b}) < 0.12f;
}

class VideoPlayerTest : public SceneTest {
protected:
    VideoPlayerTest() {
        EXPECT_TRUE(WriteFile(dataFolder.Path() / "promo.mp4", *ReadFile(TestFiles() / "TwoColours.mp4")));
        Build("- {name: Screen, VideoPlayer: {file: promo.mp4}}");
        player = &The<VideoPlayer>();
    }

    // The halves meet at column 16. Columns 4 and 28 lie well inside them, away from the edge
    // where compression blends the colours.
    Color Left() const { return player->Output()->Pixels().At(4, 8); }
    Color Right() const { return player->Output()->Pixels().At(28, 8); }

    VideoPlayer* player;
};

TEST_F(VideoPlayerTest, ShowsEachFrameWhenItIsDueAndThenFinishes) {
    EXPECT_FALSE(VideoLibrariesAreLoaded()) << "the game loaded the video libraries before a clip played";
    int finishings = 0;
    player->OnFinished().AddListener(nullptr, [&] { ++finishings; });
    player->Play();
    EXPECT_TRUE(VideoLibrariesAreLoaded());
    ASSERT_TRUE(player->IsPlaying()) << player->Error();
    ASSERT_EQ(player->Output()->Size(), Vec2(32, 16));
    EXPECT_THAT(Left(), LooksLike(Red));
    EXPECT_THAT(Right(), LooksLike(Blue));

    // A frame lasts 0.1 s, so at 0.3 s frame 3 is due, the last red one. The next step leads to
    // 0.5 s and frame 5, which is green.
    StepSeconds(0.3f);
    EXPECT_THAT(Left(), LooksLike(Red));
    StepSeconds(0.2f);
    EXPECT_THAT(Left(), LooksLike(Green));
    EXPECT_THAT(Right(), LooksLike(Blue));
    EXPECT_EQ(finishings, 0);

    StepSeconds(0.25f);
    EXPECT_TRUE(player->IsPlaying()) << "the last frame is due at 0.7 s and stays for its 0.1 s";
    // The clock now stands at 0.85 s, past the clip's 0.8 s.
    StepSeconds(0.1f);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_TRUE(player->IsFinished());
    EXPECT_EQ(finishings, 1);
    EXPECT_THAT(Left(), LooksLike(Green)) << "the last frame stays on show";
}

TEST_F(VideoPlayerTest, LoopsAndStops) {
    player->SetLooping(true);
    player->Play();
    // One pass takes 0.8 s, so after 1.0 s the second pass stands at 0.2 s, on a red frame. A
    // further 0.3 s brings it to 0.5 s, on a green one.
    StepSeconds(1.0f);
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_FALSE(player->IsFinished());
    EXPECT_LT(player->Position(), 0.4);
    EXPECT_THAT(Left(), LooksLike(Red));

    StepSeconds(0.3f);
    EXPECT_THAT(Left(), LooksLike(Green));
    player->Stop();
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_EQ(player->Position(), 0);
    EXPECT_THAT(Left(), LooksLike(Red));
}

TEST_F(VideoPlayerTest, AHostileClipOrOneCutOffInItsIndexDoesNotOpen) {
    const std::string clip = *ReadFile(TestFiles() / "TwoColours.mp4");
    // Byte 400 lies inside the index, so the clip lacks part of what is needed to find its frames.
    // The 40 bytes of header.mp4 end just after the index begins.
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "index.mp4", clip.substr(0, 400)));
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "junk.mp4", std::string(5000, '\x42')));
    // A playlist under a clip's name must be refused, not followed to the local file that it
    // points to.
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "playlist.mp4", "#EXTM3U\n#EXTINF:1,\nfile:///etc/passwd\n"));
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "header.mp4", clip.substr(0, 40)));
    for (const std::string file : {"index.mp4", "junk.mp4", "playlist.mp4", "header.mp4", "missing.mp4", "../x.mp4"}) {
        player->SetFile(file);
        EXPECT_FALSE(player->Prepare()) << file;
        player->Play();
        EXPECT_FALSE(player->IsPlaying()) << file;
        EXPECT_FALSE(player->Error().empty()) << file;
        EXPECT_FALSE(player->Output()) << file;
        Step();
    }
}

TEST_F(VideoPlayerTest, AClipCutOffInItsFramesStopsWithAnError) {
    const std::string clip = *ReadFile(TestFiles() / "TwoColours.mp4");
    // The index ends at byte 901 and is whole, so the clip opens; what is missing is the last 61
    // of its 1021 bytes, which belong to the frames.
    ASSERT_TRUE(WriteFile(dataFolder.Path() / "cut.mp4", clip.substr(0, 960)));
    player->SetFile("cut.mp4");
    player->Play();
    StepSeconds(1);
    EXPECT_FALSE(player->IsPlaying());
    // Stopping on an error must stay distinct from reaching the end.
    EXPECT_FALSE(player->IsFinished());
    EXPECT_THAT(player->Error(), testing::HasSubstr("cut off"));
}

TEST(VideoLibraryTest, MissingLibrariesAreAFailure) {
    const auto loaded = VideoLibrary::Load({"libavcodec-that-is-not-installed.so.59"});
    ASSERT_FALSE(loaded);
    EXPECT_THAT(loaded.Error(), testing::HasSubstr("libavcodec-that-is-not-installed"));
}

}  // namespace
}  // namespace kerbside
