#include <atomic>
#include <thread>

#include "engine/core/FileIo.h"
#include "engine/platform/DataFiles.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/VideoPlayer.h"
#include "engine/render/Picture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "game/gamestructure/GameManager.h"
#include "game/results/PromotionTile.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/DynamicAlsoPlayOld.h"
#include "game/services/MoreGamesManager.h"
#include "game/services/VeskPimocaching.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class PromotionCacheTest : public SceneTest {
protected:
    PromotionCacheTest() {
        VeskPimocaching::pimoLoaded = false;  // a run starts without promotions
        // A size of its own, so that a tile's texture shows that it came from the cache.
        picture = Picture::Filled(24, 12, Color{1, 0, 0, 1}).EncodePng();
        clip = *ReadFile(TestFiles() / "TwoColours.mp4");
        server.Server().Get(R"(/(\w+)\.png)", [this](const httplib::Request& request, httplib::Response& answer) {
            ++fetches;
            pinged.push_back(request.path);
            answer.set_content(picture, "image/png");
        });
        server.Server().Get("/clip.mp4", [this](const httplib::Request& request, httplib::Response& answer) {
            ++fetches;
            pinged.push_back(request.path);
            answer.set_content(clip, "video/mp4");
        });
        server.Server().Get("/hop/x.png", [](const httplib::Request&, httplib::Response& answer) {
            answer.set_redirect("file:///etc/hostname");
        });
        server.Server().Get(R"(/(click|campaign)/(\w+))", [this](const httplib::Request& request, httplib::Response&) {
            pinged.push_back(request.path);
        });
        server.Server().Get("/data", [this](const httplib::Request&, httplib::Response& answer) {
            answer.set_content(makersData, "application/json");
        });
        server.Start();
    }

    std::string Entry(const std::string& image, const std::string& click = "") const {
        const std::string link = click.empty() ? server.Url("/click/a") : click;
        return R"({"image_url": ")" + image + R"(", "click_url": ")" + link + R"(", "campaign": ")" +
               server.Url("/campaign/a") + R"("})";
    }
    /// Steps real time until the downloader's task has ended.
    template <class Component>
    void AwaitTasks(Component& component) {
        for (int frame = 0; frame < 1500 && component.IsFetching(); ++frame) {
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        ASSERT_FALSE(component.IsFetching()) << "the download never ended";
    }
    void FetchPromotions(const std::string& entries) {
        Vesk::SetIngame_multi_promo(entries);
        VeskPimocaching::pimo->CheckForPimo();
        AwaitTasks(*VeskPimocaching::pimo);
    }
    void FetchMoreGames(const std::string& entries) {
        Vesk::More_games.Set(entries);
        DynamicAlsoPlay::alsoPlay->FetchAlsoPlay();
        AwaitTasks(*DynamicAlsoPlay::alsoPlay);
    }

    LoopbackServer server;
    std::string picture, clip;
    std::string makersData;  ///< the older downloader's answer
    std::atomic<int> fetches = 0;
    std::vector<std::string> pinged;
};

TEST_F(PromotionCacheTest, CachesPicturesAndClipsAndRefusesLocalFiles) {
    Build("- {name: Promotions, VeskPimocaching: {}}");
    FetchPromotions(R"({"1": )" + Entry(server.Url("/a.png")) + R"(, "2": )" + Entry(server.Url("/clip.mp4")) +
                    R"(, "3": )" + Entry("file:///etc/passwd.mp4") + "}");

    EXPECT_TRUE(VeskPimocaching::pimoLoaded);
    EXPECT_EQ(Prefs::GetInt("pimoCount"), 3);
    EXPECT_EQ(Prefs::GetString("pimo_image_url0"), server.Url("/a.png"));
    EXPECT_EQ(Prefs::GetString("pimo_type1"), server.Url("/campaign/a"));
    EXPECT_FALSE(Prefs::Has("pimo_image_url2")) << "a local file was taken as a promotion";
    EXPECT_FALSE(DataFiles::Exists("pimoImg_2.mp4"));
    ASSERT_TRUE(Picture::Decode(*DataFiles::Read("pimoImg_0.pimo")));
    EXPECT_EQ(*DataFiles::Read("pimoImg_1.mp4"), clip);
    // Each cached entry's link and campaign are called once after its download.
    EXPECT_EQ(std::count(pinged.begin(), pinged.end(), "/click/a"), 2);

    // The cached clip plays.
    Build("- {name: Screen, VideoPlayer: {file: pimoImg_1.mp4}}");
    The<VideoPlayer>().Play();
    ASSERT_TRUE(The<VideoPlayer>().Output());
    EXPECT_EQ(The<VideoPlayer>().Output()->Size(), Vec2(32, 16));
}

TEST_F(PromotionCacheTest, TheEndScreenTileShowsTheCachedPictureAndThenPlaysTheCachedClip) {
    Build("- {name: Promotions, VeskPimocaching: {}}");
    FetchPromotions(R"({"1": )" + Entry(server.Url("/a.png")) + R"(, "2": )" + Entry(server.Url("/clip.mp4")) + "}");
    ASSERT_TRUE(VeskPimocaching::pimoLoaded);

    // The tile as the end screen holds it: one picture that also takes the clip's frames.
    Build(R"(
- name: Canvas
  Canvas: {}
  children:
    - {name: Panel, UiRect: {}, active: false, children: [{name: Picture, UiRect: {}, RawImage: {}, VideoPlayer: {}}]}
- {name: Tile, PromotionTile: {PimoPanel: /Canvas/Panel, pimoRawImage: /Canvas/Panel/Picture,
                               videoPlayerPimo: /Canvas/Panel/Picture}}
)",
          LoadMode::Additive);
    PromotionTile& tile = The<PromotionTile>("Tile");
    tile.ShowPimo();
    Step();
    EXPECT_TRUE(Named("Canvas/Panel").IsActive());
    ASSERT_TRUE(The<RawImage>("Canvas/Panel/Picture").GetTexture());
    EXPECT_EQ(The<RawImage>("Canvas/Panel/Picture").GetTexture()->Size(), Vec2(24, 12)) << "the cached picture";

    tile.LoadPimo();
    Step(3);
    ASSERT_TRUE(The<RawImage>("Canvas/Panel/Picture").GetTexture());
    EXPECT_EQ(The<RawImage>("Canvas/Panel/Picture").GetTexture()->Size(), Vec2(32, 16)) << "the cached clip's frames";
    EXPECT_TRUE(The<VideoPlayer>("Canvas/Panel/Picture").IsPlaying());
}

TEST_F(PromotionCacheTest, AnEntryThatTurnsIntoAPictureDropsItsClipAndAnUnchangedOneIsNotFetched) {
    Build("- {name: Promotions, VeskPimocaching: {}}");
    FetchPromotions(R"({"1": )" + Entry(server.Url("/clip.mp4")) + "}");
    ASSERT_TRUE(DataFiles::Exists("pimoImg_0.mp4"));
    FetchPromotions(R"({"1": )" + Entry(server.Url("/b.png")) + "}");
    EXPECT_FALSE(DataFiles::Exists("pimoImg_0.mp4"));
    EXPECT_TRUE(DataFiles::Exists("pimoImg_0.pimo"));
    const int before = fetches;
    FetchPromotions(R"({"1": )" + Entry(server.Url("/b.png")) + "}");
    EXPECT_EQ(fetches, before);
}

TEST_F(PromotionCacheTest, AFailedEntryIsNotCountedAsCached) {
    Build("- {name: Promotions, VeskPimocaching: {}}");
    for (const char* path : {"/missing/x.png", "/hop/x.png"}) {
        FetchPromotions(R"({"1": )" + Entry(server.Url(path)) + "}");
        EXPECT_FALSE(Prefs::Has("pimo_image_url0")) << path;
        EXPECT_FALSE(DataFiles::Exists("pimoImg_0.pimo")) << path;
        EXPECT_FALSE(VeskPimocaching::pimoLoaded) << path;
    }
}

TEST_F(PromotionCacheTest, WithoutTheRemoteListNothingIsFetched) {
    Build("- {name: Promotions, VeskPimocaching: {}}");
    FetchPromotions("");
    EXPECT_EQ(fetches, 0);
    EXPECT_FALSE(VeskPimocaching::pimoLoaded);
}

constexpr std::string_view MoreGamesScreen = R"(
- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 1, LevelSetupMode: Automatic,
   WorldLevelNumbers: [{Min: 1, Max: 3}]}}
- name: Canvas
  Canvas: {}
  MoreGamesManager: {alsoPlayImg01: ./T1, alsoPlayImg02: ./T2, alsoPlayImg03: ./T3, alsoPlayImg04: ./T4,
                     alsoPlayImg05: ./T5, alsoPlayImg06: ./T6}
  children:
    - {name: T1, UiRect: {}, RawImage: {}}
    - {name: T2, UiRect: {}, RawImage: {}}
    - {name: T3, UiRect: {}, RawImage: {}}
    - {name: T4, UiRect: {}, RawImage: {}}
    - {name: T5, UiRect: {}, RawImage: {}}
    - {name: T6, UiRect: {}, RawImage: {}}
)";

TEST_F(PromotionCacheTest, TheMoreGamesScreenShowsTheSixCachedPicturesAndOpensTheirLinks) {
    Build("- {name: Promotions, DynamicAlsoPlay: {}}");
    const std::vector<std::string> members = {"one", "two", "three", "four", "five", "six"};
    std::string entries = "{";
    for (size_t slot = 0; slot < members.size(); ++slot) {
        entries += (slot ? ", \"" : "\"") + members[slot] + "\": " +
                   Entry(server.Url("/p" + std::to_string(slot) + ".png"), "https://example.org/" + members[slot]);
    }
    FetchMoreGames(entries + "}");
    EXPECT_EQ(fetches, 6);
    EXPECT_EQ(Prefs::GetString("also_play_click_url_6"), "https://example.org/six");

    FetchMoreGames(entries + "}");
    EXPECT_EQ(fetches, 6) << "an unchanged picture was fetched again";

    Build(MoreGamesScreen);
    Step();
    for (const char* tile : {"T1", "T6"}) {
        ASSERT_TRUE(The<RawImage>(tile).GetTexture()) << tile;
        EXPECT_EQ(The<RawImage>(tile).GetTexture()->Size(), Vec2(24, 12)) << tile;
    }
    The<MoreGamesManager>().promoClick4();
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://example.org/four"});
}

TEST_F(PromotionCacheTest, ASlotWithABadLinkIsNotCachedAndATileWithoutAnyLinkIsHidden) {
    Build("- {name: Promotions, DynamicAlsoPlay: {}}");
    FetchMoreGames(R"({"one": )" + Entry(server.Url("/p.png"), "https://example.org/one") + R"(, "two": )" +
                   Entry(server.Url("/q.png"), "javascript:alert(1)") + "}");
    EXPECT_TRUE(Prefs::Has("also_play_click_url_1"));
    EXPECT_FALSE(Prefs::Has("also_play_image_url_2"));
    EXPECT_FALSE(DataFiles::Exists("alsoPlayImg_2.alsoplay"));

    Build(MoreGamesScreen);
    Step();
    EXPECT_TRUE(Named("T1").IsActive());
    EXPECT_FALSE(Named("T2").IsActive());
    // Without the sixth picture the tiles keep the scene's own.
    EXPECT_FALSE(The<RawImage>("T1").GetTexture());
}

TEST_F(PromotionCacheTest, TheOlderDownloaderCachesPicturesAndLinksFromTheMakersDataAndRefusesOtherSchemes) {
    makersData = R"({"result": {"more_games": {"one": {"image_url": ")" + server.Url("/o.png") +
                 R"(", "click_url": "https://example.org/one"}, "two": {"image_url": "file:///etc/passwd",
                 "click_url": "https://example.org/two"}}}})";
    Build("- {name: Old, DynamicAlsoPlayOld: {dynamicDataLink: " + server.Url("/data") + "}}");
    AwaitTasks(*DynamicAlsoPlayOld::alsoPlay);
    EXPECT_TRUE(DynamicAlsoPlayOld::AlsoPlay_1_Loaded());
    EXPECT_EQ(Prefs::GetString("also_play_click_url_1"), "https://example.org/one");
    EXPECT_FALSE(Prefs::Has("also_play_campaign_1")) << "the older data has no campaigns";
    EXPECT_TRUE(Picture::Decode(*DataFiles::Read("alsoPlayImg_1.alsoplay")));
    EXPECT_FALSE(Prefs::Has("also_play_image_url_2")) << "a local file was taken as a picture";
    EXPECT_FALSE(DynamicAlsoPlayOld::AlsoPlay_Loaded[1]);
    TakeFaults();
}

}  // namespace
}  // namespace kerbside
