#include "game/garage/CarCustomisation.h"

#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/ScoreManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr std::string_view Car = "ts_sed_007";

/// The game manager (the wallet's owner), the shipped catalogue and the default car from its shipped template, which
/// carries the shared customisation.
class CarCustomisationTest : public SceneTest {
protected:
    void Open() {
        Build(R"(
- {name: Catalogue, CarDynamicData: {}}
- name: Game
  GameManager: {WorldSetupMode: FromResources, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: FromResources,
                WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 151}]}
)");
        Step();
        Build("- {name: Car, from: CarsPrefab/ts_sed_007}", LoadMode::Additive);
        Step();
        ASSERT_TRUE(CarCustomisation::instance);
    }
    CarCustomisation& Looks() { return *CarCustomisation::instance; }
    Ref<Object> Find(std::string_view path) { return Object::Find("Car")->FindChild(path); }
    std::string Key(std::string_view rest) { return std::string(Car) + std::string(rest); }
};

TEST_F(CarCustomisationTest, StoredChoicesShowOnEveryNewCopyOfTheCar) {
    Prefs::SetInt(Key("Rim Number"), 2);
    Prefs::SetInt(Key("Spoiler Number"), 3);
    Prefs::SetInt(Key("Neon Number"), 1);
    Prefs::SetInt(Key("Color Number"), 2);
    Open();
    Step();
    EXPECT_TRUE(Find("WheelFL/RimMount/TurbineRim(Clone)"));
    EXPECT_TRUE(Find("WheelRR/RimMount/TurbineRim(Clone)"));
    EXPECT_TRUE(Find("SpoilerAnchor/RaceSpoiler(Clone)"));
    EXPECT_TRUE(Find("Customisation/Glow")->IsActiveSelf());
    const Ref<MeshRenderer> body = Find("Body")->Get<MeshRenderer>();
    EXPECT_EQ(body->SlotMaterial("Paint")->color, Looks().PaintSwatch(2)) << "the third palette colour";
    EXPECT_EQ(body->SlotMaterial("Decal")->color, Looks().PaintSwatch(2)) << "a plain car's decal band goes with it";
}

TEST_F(CarCustomisationTest, ALockedOptionIsOnlyAPreviewAndAFreeOneIsOpen) {
    Open();
    Looks().RimOptionClicked(3);
    Step();
    EXPECT_TRUE(Find("WheelFL/RimMount/DishRim(Clone)")) << "previewed";
    EXPECT_FALSE(Prefs::Has(Key("Rim Number"))) << "but not stored";
    EXPECT_TRUE(Looks().isOptionUnlocked(0, RIMS)) << "the first rim costs nothing";
    EXPECT_TRUE(Looks().isOptionUnlocked(0, COLORS));
    EXPECT_FALSE(Looks().isOptionUnlocked(1, COLORS));
    Looks().ColorOptionClicked(1);
    EXPECT_EQ(Prefs::GetInt(Key("Color Number"), 0), 0) << "a locked colour is neither shown nor stored";
}

TEST_F(CarCustomisationTest, CoinsBuyAnOptionOnceAndOnlyWithEnoughOfThem) {
    Open();
    const int price = Looks().GetCustomOptionPricings(SPOILERS)[2].Coins;
    ScoreManager::SetCoinBalance(price - 1);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price - 1);
    EXPECT_FALSE(Looks().isOptionUnlocked(2, SPOILERS));

    ScoreManager::SetCoinBalance(price * 2);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price);
    EXPECT_TRUE(Looks().isOptionUnlocked(2, SPOILERS));
    EXPECT_EQ(Looks().SpoilerNumber(), 2);
    Looks().SetSpoilerNumber(-1);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price) << "an open option is chosen again for nothing";
    EXPECT_EQ(Looks().SpoilerNumber(), 2);
}

TEST_F(CarCustomisationTest, VideosCountDownAndTheLastOneWritesTheUnlock) {
    Open();
    const int videos = Looks().GetCustomOptionPricings(NEONS)[5].VideoAds;
    ASSERT_GT(videos, 1);
    for (int watched = 1; watched < videos; ++watched) EXPECT_FALSE(Looks().UnlockOptionByAds(5, NEONS));
    EXPECT_TRUE(Looks().UnlockOptionByAds(5, NEONS));
    EXPECT_TRUE(Looks().isOptionUnlocked(5, NEONS));

    // An option whose count is already used up is answered as unlocked, and is written so.
    Prefs::SetInt(CustomisationKeys::VideosLeft(std::string(Car), DECALS, 4), 0);
    EXPECT_TRUE(Looks().UnlockOptionByAds(4, DECALS));
    EXPECT_TRUE(Looks().isOptionUnlocked(4, DECALS));
}

TEST_F(CarCustomisationTest, NumbersOutsideTheListsShowTheCarsOwnLookAndCannotBeBought) {
    Open();
    ScoreManager::SetCoinBalance(100000);
    for (const CustomiseOptions kind : {DECALS, RIMS, SPOILERS, NEONS}) {
        const int beyond = Looks().OptionCount(kind);
        EXPECT_EQ(beyond, 6) << EnumName(kind);
        EXPECT_FALSE(Looks().isOptionUnlocked(beyond, kind));
        EXPECT_FALSE(Looks().UnlockOptionByAds(beyond, kind));
    }
    Looks().SpendCoinsToSetRims(99);
    Looks().SpendCoinsToSetDecal(-3);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100000);
    Looks().SetRims(42);
    Looks().SetSpoiler(42);
    Looks().SetNeonLights(42);
    Step();
    EXPECT_EQ(Find("WheelFL/RimMount")->ChildCount(), 0) << "the wheel's own rim";
    EXPECT_EQ(Find("SpoilerAnchor")->ChildCount(), 0);
    EXPECT_FALSE(Find("Customisation/Glow")->IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
