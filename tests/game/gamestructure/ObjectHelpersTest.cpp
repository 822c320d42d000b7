/*
 * Exercises small helpers on objects: number ranges, a target shown in one run only, lookups by
 * name or by interface, and a holder that removes itself. Most tests build a tiny scene and
 * compare what a helper finds with the objects in it. The once-only test also relies on Prefs
 * outliving a restart, and the holder test on frames passing after a destruction.
 */
#include "engine/platform/Prefs.h"
#include "game/gamestructure/MinMax.h"
#include "game/gamestructure/objects/GameObjectHelper.h"
#include "game/gamestructure/objects/ObjectComponents.h"
#include "game/gamestructure/objects/RunOnce.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ObjectHelpersTest : public SceneTest {};

// A plain interface with no tie to Component, so finding it on an object takes a cast from each
// component and not a lookup by registered type.
class Tappable {
public:
    virtual ~Tappable() = default;
    virtual int Id() const = 0;
};

class Tap : public Component, public Tappable {
public:
    // Binds the id in the scene text to the member, which is how each object gets its own number.
    static void Describe(Type<Tap>& type) { type.Field("id", &Tap::id); }
    int Id() const override { return id; }
    int id = 0;
};

TEST_F(ObjectHelpersTest, RangesIncludeBothEnds) {
    const MinMax range{2, 5};
    EXPECT_EQ(range.Difference(), 3);
    EXPECT_TRUE(range.IsWithinRange(5));
    EXPECT_FALSE(range.IsWithinRange(6));
    // Sharing the single value 5 counts as overlapping, while {6, 9} starts one past the end and
    // does not.
    EXPECT_TRUE(range.Overlaps({5, 9}));
    EXPECT_TRUE(range.Overlaps({0, 9}));
    EXPECT_FALSE(range.Overlaps({6, 9}));
    bool sawMax = false;
    // Four values can be drawn, so if they are equally likely the chance of missing 5 in 200 draws
    // is 0.75 to the power of 200, practically nil.
    for (int i = 0; i < 200; ++i) {
        const float drawn = range.RandomValue();
        ASSERT_TRUE(range.IsWithinRange(static_cast<int>(drawn)));
        sawMax |= drawn == 5;
    }
    EXPECT_TRUE(sawMax);
    EXPECT_TRUE((MinMaxf{0.5f, 1}).Overlaps({1, 2}));
}

TEST_F(ObjectHelpersTest, AOnceOnlyTargetWaitsForItsPredecessorAndThenShowsInOneRunOnly) {
    const std::string scene = R"(
- {name: Tip, active: true}
- {name: Once, EnableGameObjectOnce: {Key: TipShown, EnableAfterKey: IntroDone, Target: /Tip}}
)";
    // Run one: IntroDone is missing, so the tip is switched off although the scene has it active,
    // and TipShown stays unset so that its one showing is not used up.
    Build(scene);
    EXPECT_FALSE(Named("Tip").IsActiveSelf());
    EXPECT_FALSE(Prefs::Has("TipShown"));

    Prefs::SetInt("IntroDone", 1);
    Restart();
    Build(scene);
    EXPECT_TRUE(Named("Tip").IsActiveSelf());
    EXPECT_EQ(Prefs::GetInt("TipShown"), 1);

    // Run three: TipShown was stored in the run before, so the tip stays hidden even though
    // IntroDone still holds.
    Restart();
    Build(scene);
    EXPECT_FALSE(Named("Tip").IsActiveSelf());
}

TEST_F(ObjectHelpersTest, NamedLookupsCountTheObjectItselfAndPathsRunFromTheRoot) {
    Build(R"(
- name: City
  children:
    - name: Car
      children:
        - {name: Wheel, active: false}
)");
    Object& car = Named("City/Car");
    EXPECT_EQ(GameObjectHelper::GetChildNamedGameObject(car, "Car", false).Get(), &car);
    // The last argument decides whether inactive children count; Wheel is inactive, so it is found
    // only with true.
    EXPECT_FALSE(GameObjectHelper::GetChildNamedGameObject(car, "Wheel", false));
    EXPECT_TRUE(GameObjectHelper::GetChildNamedGameObject(car, "Wheel", true));
    EXPECT_EQ(GameObjectHelper::GetParentNamedGameObject(Named("City/Car/Wheel"), "City").Get(), &Named("City"));
    EXPECT_FALSE(GameObjectHelper::GetParentNamedGameObject(Named("City"), "Town"));
    EXPECT_EQ(GameObjectExtensions::GetPath(Named("City/Car/Wheel")), "/City/Car/Wheel");
    // A null object is accepted and answered with false.
    EXPECT_FALSE(GameObjectHelper::SafeSetActive(nullptr, true));
}

TEST_F(ObjectHelpersTest, InterfaceLookupsFindComponentsByWhatTheyOfferInOrderAndSkipInactiveChildren) {
    engine->Types().Add<Tap>();
    Build(R"(
- name: Panel
  UiRect: {}
  Tap: {id: 1}
  children:
    - {name: Shown, Tap: {id: 2}}
    - {name: Hidden, active: false, Tap: {id: 3}}
    - {name: Plain, UiRect: {}}
)");
    // Turns the found interfaces into their numbers, so that one comparison checks both the
    // selection and its order.
    const auto ids = [](const std::vector<Tappable*>& found) {
        std::vector<int> result;
        for (const Tappable* each : found) result.push_back(each->Id());
        return result;
    };
    Object& panel = Named("Panel");
    EXPECT_THAT(ids(GameObjectExtensions::GetInterfaces<Tappable>(panel)), testing::ElementsAre(1));
    // The object itself comes first, then its children. Hidden is left out for being inactive, and
    // Plain because its UiRect does not offer the interface.
    EXPECT_THAT(ids(GameObjectExtensions::GetInterfacesInChildren<Tappable>(panel)), testing::ElementsAre(1, 2));
    EXPECT_EQ(GameObjectExtensions::GetInterfaceInChildren<Tappable>(Named("Shown"))->Id(), 2);
    // Asking an inactive object directly still works; only the search through children skips it.
    EXPECT_EQ(GameObjectExtensions::GetInterface<Tappable>(Named("Hidden"))->Id(), 3);
    EXPECT_FALSE(GameObjectExtensions::GetInterface<Tappable>(Named("Plain")));
}

TEST_F(ObjectHelpersTest, AHolderGoesInTheFrameItsLastChildHasGone) {
    Build(R"(
- name: Holder
  AutoDestructWhenNoChildren: {}
  children: [{name: Coin}]
)");
    // Two frames with the coin still there show that the holder does not go too early.
    Step(2);
    EXPECT_TRUE(Object::Find("Holder"));
    GameObjectExtensions::DestroyChildren(Named("Holder"));
    // The children are detached at once, while the holder itself needs frames to notice and go.
    EXPECT_EQ(Named("Holder").ChildCount(), 0);
    Step(2);
    EXPECT_FALSE(Object::Find("Holder"));
}

}  // namespace
}  // namespace kerbside
