/*
 * Drives scene components that display the selected level: formatted texts, prefab copies, a
 * picture and a two-colour gradient. A fixture builds a small scene around a GameManager with
 * three automatic levels, and moving the selection followed by one frame is what makes the
 * displays change. Data given to a level after the scene is open, such as prefabs or colours,
 * shows up at the next selection, so the order of opening, filling in and selecting matters in
 * these tests. The last test covers components that choose their level once, at creation, and then
 * ignore the selection.
 */
#include "game/gamestructure/components/ItemDisplays.h"

#include "engine/ui/UiMesh.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ItemDisplaysTest : public SceneTest {
protected:
    // The manager's entry goes in front of the test's own objects, and the frame afterwards lets
    // the displays fill in before the first check.
    void Open(std::string_view objects) {
        Build(std::string("- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 3}}\n") +
              std::string(objects));
        Step();
    }
    std::string Shown(std::string_view name) { return The<Text>(name).GetText(); }
    // Without the frame after the change a check would come too early, so tests go through here
    // instead of calling SetSelected themselves.
    void Select(int number) {
        GameManager::Instance->Levels().SetSelected(number);
        Step();
    }
};

TEST_F(ItemDisplaysTest, InfoFollowsTheSelectionDirectlyOrThroughAReferenceButNotByNumber) {
    Open(R"(
- {name: Selected, UiRect: {}, Text: {}, ShowLevelInfo: {Text: {data: '{0}\n{1}'}, description1: true}}
- {name: Third, UiRect: {}, Text: {}, ShowLevelInfo: {Text: {data: '{1}: {2}'}, description2: true,
                                                      Context: {ContextMode: ByNumber, Number: 3}}}
- name: Panel
  LevelGameItemContext: {}
  children:
    - {name: Price, UiRect: {}, Text: {}, ShowLevelInfo: {Text: {data: 'x{3} {0}'}, description1: true,
                                                          Context: {ContextMode: Reference, ReferencedGameItemContextBase: ..}}}
)");
    // The raw string holds a backslash followed by an n, while the shown text has a real line
    // break, so the escape is resolved on the way from scene text to display.
    EXPECT_EQ(Shown("Selected"), "1\nLEVEL 1");
    // A made level has no second description of its own: it falls back to the first's key.
    EXPECT_EQ(Shown("Third"), "LEVEL 3: L3.Desc");
    // Price names its parent through "..", and Panel's context has no settings of its own and
    // follows the selection. The chain therefore ends at level 1 here and at level 2 after the
    // next Select.
    EXPECT_EQ(Shown("Panel/Price"), "x10 1");
    Select(2);
    EXPECT_EQ(Shown("Selected"), "2\nLEVEL 2");
    EXPECT_EQ(Shown("Panel/Price"), "x10 2");
    // Pinned to number 3 by its context, so the selection moving from 1 to 2 leaves it alone.
    EXPECT_EQ(Shown("Third"), "LEVEL 3: L3.Desc");
}

TEST_F(ItemDisplaysTest, APrefabIsMadeOncePerItemAndSwappedAndAMissingPictureHidesItsImage) {
    Provide("ui/Trophy", "{name: Trophy}");
    Open(R"(
- name: Shelf
  ShowLevelPrefab: {PrefabType: SelectionPreview}
- {name: Thumb, UiRect: {}, Image: {}, SetImageToLevelSpriteX: {SpriteType: SelectionMenu}}
)");
    for (int number : {1, 2, 3}) {
        GameItem::LocalisablePrefabEntry entry;
        entry.LocalisablePrefabType = GameItem::LocalisablePrefabType::SelectionPreview;
        entry.LocalisablePrefab.Default = Resources::LoadTemplate("ui/Trophy");
        // The assignment replaces the level's whole prefab list. It happens after Open, so level
        // 1, though already selected, has put nothing on the shelf yet.
        GameManager::Instance->Levels().GetItem(number)->LocalisablePrefabs = {entry};
    }
    // No level has a SelectionMenu sprite, and the component answers by switching off its own
    // object, not just the Image.
    EXPECT_FALSE(Named("Thumb").IsActiveSelf());
    // Selecting 2 makes the first copy, going back to 1 makes the second, and the return to 2 must
    // find its earlier copy instead of making a third.
    Select(2);
    Select(1);
    Select(2);
    Object& shelf = Named("Shelf");
    ASSERT_EQ(shelf.ChildCount(), 2);  // one copy each for levels 2 and 1, made in that order
    // Child 0 belongs to level 2, which is selected. Level 1's copy is kept but switched off,
    // ready for the next visit.
    EXPECT_TRUE(shelf.Child(0).IsActiveSelf());
    EXPECT_FALSE(shelf.Child(1).IsActiveSelf());
}

TEST_F(ItemDisplaysTest, AGradientTakesItsColoursFromTheSelectedLevelsVariables) {
    Open(R"(
- name: Canvas
  Canvas: {referenceResolution: [1280, 720]}
  children:
    - name: Backdrop
      UiRect: {sizeDelta: [100, 40]}
      GradientBackground: {}
      SetGradientBackgroundFromLevelVariable: {TagTopColor: Sky, TagBottomColor: Ground}
)");
    const auto paint = [](int number, Color sky, Color ground) {
        Variables& variables = GameManager::Instance->Levels().GetItem(number)->Variables;
        variables.ColorVariables = {{.Tag = "Sky", .Value = sky}, {.Tag = "Ground", .Value = ground}};
    };
    // Filling in variables sends no news to the gradient, so the red given to level 1 is not
    // picked up although that level is selected; the next check still sees blue.
    paint(1, Colors::Red, Colors::Green);
    paint(2, Colors::Yellow, Colors::Black);
    GradientBackground& gradient = The<GradientBackground>("Canvas/Backdrop");
    EXPECT_EQ(gradient.TopColor, Colors::Blue);  // level 1 had no colours yet when the screen opened
    Select(2);
    EXPECT_EQ(gradient.TopColor, Colors::Yellow);
    EXPECT_EQ(gradient.BottomColor, Colors::Black);

    // The top edge of the box carries the top colour, the bottom edge the bottom one, both tinted.
    gradient.SetColor({1, 1, 1, 0.5f});
    UiMesh mesh;
    gradient.Build(mesh, 1);
    ASSERT_FALSE(mesh.IsEmpty());
    for (const UiVertex& vertex : mesh.Vertices()) {
        // The sign of y tells the two edges apart, which works because the 40 unit high box
        // straddles zero.
        const Color base = vertex.position.y > 0 ? Colors::Yellow : Colors::Black;
        // The tint multiplies: white leaves red, green and blue as they are, and its alpha of 0.5
        // becomes the vertex alpha.
        EXPECT_EQ(vertex.color, Color(base.r, base.g, base.b, 0.5f)) << vertex.position.y;
    }

    // A level without the colours is reported and leaves the last ones.
    std::vector<std::string> errors;
    // Declared after the vector it writes to, so it is destroyed first and cannot write into a
    // dead one. It starts listening just before the selection of interest, which keeps earlier
    // messages out.
    Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Error) errors.emplace_back(message);
    });
    Select(3);
    // ElementsAre demands exactly two errors in this order: the top colour is looked up before the
    // bottom one, and a missing top colour does not stop the second lookup.
    EXPECT_THAT(errors, testing::ElementsAre(testing::HasSubstr("Level 3 has no colour variable \"Sky\""),
                                             testing::HasSubstr("\"Ground\"")));
    EXPECT_EQ(gradient.TopColor, Colors::Yellow);
}

// Copies the template of a fixed level rather than the selected one.
class InstantiateThirdLevelPrefab : public InstantiateLevelPrefab {
protected:
    // This override is the single point where the base class learns which item to copy, so the
    // rest of its behaviour is tested unchanged.
    Ref<Level> GetCurrentItem() override { return Ref<Level>(GameManager::Instance->Levels().GetItem(3)); }
};

TEST_F(ItemDisplaysTest, InstantiatingCopiesTheTemplateOfTheItemItChoseAtCreationEachRun) {
    // The type has to be registered before a scene text can name it.
    engine->Types().Add<InstantiateThirdLevelPrefab>();
    Provide("ui/Trophy", "{name: Trophy}");
    Provide("ui/Cup", "{name: Cup}");
    // Only the manager is built at first: the levels must exist and own their templates before the
    // instantiating components are created, because those choose their item at creation.
    Open("");
    const auto give = [](int number, const char* path) {
        GameItem::LocalisablePrefabEntry entry;
        entry.LocalisablePrefabType = GameItem::LocalisablePrefabType::InGame;
        entry.LocalisablePrefab.Default = Resources::LoadTemplate(path);
        GameManager::Instance->Levels().GetItem(number)->LocalisablePrefabs = {entry};
    };
    give(1, "ui/Trophy");
    give(3, "ui/Cup");
    // Additive loading keeps the Game object and the templates just handed to its levels.
    Build(R"(
- {name: Selected, InstantiateLevelPrefab: {PrefabType: InGame, Run: OnEnabled}}
- {name: Third, InstantiateThirdLevelPrefab: {PrefabType: InGame}}
)",
          LoadMode::Additive);
    Step();
    Object& selected = Named("Selected");
    ASSERT_EQ(selected.ChildCount(), 1);
    EXPECT_EQ(selected.Child(0).Name(), "Trophy(Clone)");
    Select(2);  // the choice was made at creation
    // Switching off and on triggers the OnEnabled run again. The earlier copy stays, so there are
    // two, and both are trophies although level 2, now selected, has no template.
    selected.SetActive(false);
    selected.SetActive(true);
    ASSERT_EQ(selected.ChildCount(), 2);
    EXPECT_EQ(selected.Child(1).Name(), "Trophy(Clone)");
    ASSERT_EQ(Named("Third").ChildCount(), 1);
    EXPECT_EQ(Named("Third").Child(0).Name(), "Cup(Clone)");

    // The shortcuts by purpose: the in-game template is there, the selection menu's is not.
    const GameItem& first = *GameManager::Instance->Levels().GetItem(1);
    EXPECT_TRUE(first.GetPrefabInGame());
    EXPECT_FALSE(first.GetPrefabSelectionMenu());
    // The object passed in becomes the parent of the copy, which the check on Parent confirms.
    const Ref<Object> copy = first.InstantiatePrefabInGame(&Named("Third"));
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->Parent(), &Named("Third"));
    // With no template for the purpose the result is an empty reference, not an error or an empty
    // object.
    EXPECT_FALSE(first.InstantiatePrefabSelectionMenu());
}

}  // namespace
}  // namespace kerbside
