#include "game/gamestructure/components/ItemDisplays.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ItemDisplaysTest : public SceneTest {
protected:
    void Open(std::string_view objects) {
        Build(std::string("- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 3}}\n") +
              std::string(objects));
        Step();
    }
    std::string Shown(std::string_view name) { return The<Text>(name).GetText(); }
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
    EXPECT_EQ(Shown("Selected"), "1\nLEVEL 1");
    // A made level has no second description of its own: it falls back to the first's key.
    EXPECT_EQ(Shown("Third"), "LEVEL 3: L3.Desc");
    EXPECT_EQ(Shown("Panel/Price"), "x10 1");
    Select(2);
    EXPECT_EQ(Shown("Selected"), "2\nLEVEL 2");
    EXPECT_EQ(Shown("Panel/Price"), "x10 2");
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
        GameManager::Instance->Levels().GetItem(number)->LocalisablePrefabs = {entry};
    }
    EXPECT_FALSE(Named("Thumb").IsActiveSelf());
    Select(2);
    Select(1);
    Select(2);
    Object& shelf = Named("Shelf");
    ASSERT_EQ(shelf.ChildCount(), 2);  // one copy each for levels 2 and 1, made in that order
    EXPECT_TRUE(shelf.Child(0).IsActiveSelf());
    EXPECT_FALSE(shelf.Child(1).IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
