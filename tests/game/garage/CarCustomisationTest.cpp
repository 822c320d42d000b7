/*
 * Exercises the customisation carried by the default car: stored choices, previews, purchases with
 * coins or videos, and the swatches that display them. Choices and unlocks live in preferences
 * under keys that begin with the car's name, while coins live in the wallet, so the tests set up
 * and inspect both. A choice passes from the preference to the model when the car is built, and
 * from a click to the model, and to the preference only when the option is open. Option numbers
 * count from zero.
 */
#include "game/garage/CarCustomisation.h"

#include "engine/platform/Prefs.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Object.h"
#include "engine/ui/Image.h"
#include "game/catalogue/CarDynamicData.h"
#include "game/garage/OptionButtons.h"
#include "game/services/VeskAdHelper.h"
#include "game/state/ScoreManager.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// Doubles as the prefix of the preference keys, with nothing in between: the chosen rim is stored
// under "ts_sed_007Rim Number". The scene object is separately named Car, which is what Find looks
// up.
constexpr std::string_view Car = "ts_sed_007";

/// The game manager (the wallet's owner), the shipped catalogue and the default car from its shipped template, which
/// carries the shared customisation.
class CarCustomisationTest : public SceneTest {
protected:
    // The catalogue and the wallet's owner run for a Step before the car is added. The closing
    // assertion stops here if no customisation registered itself, because Looks dereferences that
    // instance.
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
    // Written before Open, because the new car takes its look from the stored numbers. They count
    // from zero, so rim 2 is the third in its list.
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
    // Locked options differ by kind: a rim is fitted for the player to see without being stored,
    // while a locked colour, further down, is refused outright.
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
    // One coin short is the closest refusal, and it must leave both the balance and the lock as
    // they were.
    ScoreManager::SetCoinBalance(price - 1);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price - 1);
    EXPECT_FALSE(Looks().isOptionUnlocked(2, SPOILERS));

    // Twice the price leaves enough for a second charge, so the unchanged balance at the end shows
    // that the open option was free and not merely unaffordable.
    ScoreManager::SetCoinBalance(price * 2);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price);
    EXPECT_TRUE(Looks().isOptionUnlocked(2, SPOILERS));
    EXPECT_EQ(Looks().SpoilerNumber(), 2);
    // Clears the choice first; otherwise the final check for spoiler 2 would pass even if the
    // second call did nothing.
    Looks().SetSpoilerNumber(-1);
    Looks().SpendCoinsToSetSpoiler(2);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), price) << "an open option is chosen again for nothing";
    EXPECT_EQ(Looks().SpoilerNumber(), 2);
}

TEST_F(CarCustomisationTest, VideosCountDownAndTheLastOneWritesTheUnlock) {
    Open();
    const int videos = Looks().GetCustomOptionPricings(NEONS)[5].VideoAds;
    // With a single video the loop below would not run, and the countdown would go untested.
    ASSERT_GT(videos, 1);
    // All but the last video answer false: for a price of 3, the calls with watched at 1 and 2 are
    // refused and the third, after the loop, unlocks.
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
        // The count is also the first number outside the list: six options are numbered 0 to 5, so
        // 6 must be refused.
        const int beyond = Looks().OptionCount(kind);
        EXPECT_EQ(beyond, 6) << EnumName(kind);
        EXPECT_FALSE(Looks().isOptionUnlocked(beyond, kind));
        EXPECT_FALSE(Looks().UnlockOptionByAds(beyond, kind));
    }
    // One number far above the list and one below zero; with ample coins in the wallet, only the
    // range check keeps the balance whole.
    Looks().SpendCoinsToSetRims(99);
    Looks().SpendCoinsToSetDecal(-3);
    EXPECT_EQ(ScoreManager::GetCoinBalance(), 100000);
    // A number beyond the list is not an error for display: it removes the fitted part, so the
    // mounts end up without children and the glow is off.
    Looks().SetRims(42);
    Looks().SetSpoiler(42);
    Looks().SetNeonLights(42);
    Step();
    EXPECT_EQ(Find("WheelFL/RimMount")->ChildCount(), 0) << "the wheel's own rim";
    EXPECT_EQ(Find("SpoilerAnchor")->ChildCount(), 0);
    EXPECT_FALSE(Find("Customisation/Glow")->IsActiveSelf());
}

/// A palette of three swatches of the kind, each a segment with its picture (tinted grey to start) and its lock.
std::string Palette(std::string_view button, std::string_view picture) {
    std::string swatches;
    // Doubled braces come out as single ones, and the three arguments are the index, the button
    // type and its picture field. The first colour swatch reads "ColorCustomOptionButton:
    // {ColorImage: ./Picture, Locked: ./Lock}" under Option0. The lock starts inactive, so a
    // visible one was switched on by the button.
    for (int i = 0; i < 3; ++i)
        swatches += fmt::format(R"(
    - name: Option{0}
      UiRect: {{}}
      Segment: {{}}
      {1}: {{{2}: ./Picture, Locked: ./Lock}}
      children: [{{name: Picture, UiRect: {{}}, Image: {{color: "#808080"}}}}, {{name: Lock, active: false}}])",
                                i, button, picture);
    return "- name: Palette\n  UiRect: {}\n  SegmentedControl: {}\n  children:" + swatches;
}

TEST_F(CarCustomisationTest, EachKindOfSwatchDrawsItsOptionAndItsLockWhenItsKindIsRaised) {
    Open();
    // A faint neon colour makes the later opacity check meaningful: the swatch must show the same
    // colour with alpha 1, not 0.3.
    Looks()._neonColors.at(1) = Looks()._neonColors.at(1).WithAlpha(0.3f);
    // Two colours for three swatches, so Option2 has no colour to draw.
    Looks()._ColorPalletes.resize(2);
    Build(Palette("ColorCustomOptionButton", "ColorImage"), LoadMode::Additive);
    Step();
    const auto picture = [](int i) { return Object::Find("Palette")->FindChild(fmt::format("Option{}/Picture", i)); };
    const auto locked = [](int i) {
        return Object::Find("Palette")->FindChild(fmt::format("Option{}/Lock", i))->IsActiveSelf();
    };
    // Read before the kind is raised, so it holds the starting tint that Option2 must keep.
    const Color grey = picture(0)->Get<Image>()->GetColor();
    ASSERT_NE(grey, Looks().PaintSwatch(0));
    Looks().ColorSelected();
    EXPECT_FALSE(locked(0)) << "the first paint is never locked";
    EXPECT_TRUE(locked(1));
    EXPECT_EQ(picture(1)->Get<Image>()->GetColor(), Looks().PaintSwatch(1));
    EXPECT_EQ(picture(2)->Get<Image>()->GetColor(), grey) << "beyond the palette: its own tint";

    // Both palettes share a name, and the lookups go by name, so the first is removed and given a
    // Step before the second is built.
    Object::Find("Palette")->Destroy();
    Step();
    Build(Palette("NeonCustomOptionButton", "NeonImage"), LoadMode::Additive);
    Step();
    // Hidden before the kind is raised, so that the raise has to get past an inactive swatch and
    // still reach the other two.
    Object::Find("Palette")->FindChild("Option2")->SetActive(false);
    Looks().NeonSelected();
    EXPECT_EQ(picture(1)->Get<Image>()->GetColor(), Looks()._neonColors[1].WithAlpha(1)) << "neon shows fully opaque";
    EXPECT_EQ(picture(0)->Get<Image>()->GetColor(), Looks()._neonColors[0].WithAlpha(1))
        << "a hidden sister does not stop the others";
    EXPECT_FALSE(locked(0)) << "the first neon costs nothing";
    EXPECT_TRUE(locked(1));
}

}  // namespace
}  // namespace kerbside
