/*
 * Checks the switches that show one of two child objects depending on the played game mode or on
 * whether the matching world is unlocked. The fixture builds one switch for each pairing of kind
 * and mode, and a helper turns their state into a four-digit string. The switches evaluate when
 * they are enabled, so a change of mode or lock state shows up in the children after a switch has
 * been turned off and on again.
 */
#include "game/gamestructure/components/EnableOnChapter.h"

#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/World.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class EnableOnChapterTest : public SceneTest {
protected:
    // One switch of each kind per chapter, each showing "On" or "Off" below it.
    void Open() {
        std::string yaml =
            "- {name: Game, GameManager: {WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2, "
            "LevelSetupMode: Automatic, WorldLevelNumbers: [{Min: 1, Max: 5}, {Min: 6, Max: 10}]}}\n";
        for (const char* kind : {"Selected", "Unlocked"}) {
            for (const char* mode : {"Academy", "Open_World"}) {
                // Doubled braces come out of fmt as single ones, while {0} and {1} take the kind
                // and the mode. The first pass yields SelectedAcademy with an
                // EnableOnChapterSelected component.
                yaml += fmt::format(
                    "- name: {0}{1}\n"
                    "  EnableOnChapter{0}: {{GameModeToCheck: {1}, Run: OnEnabled, ConditionMetGameObject: On, "
                    "ConditionNotMetGameObject: Off}}\n"
                    "  children: [{{name: On}}, {{name: Off}}]\n",
                    kind, mode);
            }
        }
        Build(yaml);
        Step();
    }
    // Re-evaluates every switch and tells which show their condition-met object.
    std::string Met() {
        // One digit per switch, in the order of the name list: the two Selected switches first,
        // then the two Unlocked ones.
        std::string met;
        for (const char* name : {"SelectedAcademy", "SelectedOpen_World", "UnlockedAcademy", "UnlockedOpen_World"}) {
            Object& object = Named(name);
            object.SetActive(false);
            object.SetActive(true);
            const bool on = Named(std::string(name) + "/On").IsActiveSelf();
            // Exactly one of the two children must show. Both on or both off fails here, even
            // though the digit looks only at On.
            EXPECT_NE(on, Named(std::string(name) + "/Off").IsActiveSelf()) << name;
            met += on ? '1' : '0';
        }
        return met;
    }
};

TEST_F(EnableOnChapterTest, SwitchesFollowThePlayedModeAndTheUnlockedWorlds) {
    VeskGameConstants::gameMode.Set(GameMode::Academy);
    Open();
    ASSERT_EQ(GameManager::Instance->Worlds().Items().size(), 2u);
    EXPECT_EQ(Met(), "1010");  // the first world is open from the start
    VeskGameConstants::gameMode.Set(GameMode::Open_World);
    // World 2 stands for Open_World, so its switch turns on while world 1 stays unlocked. With the
    // mode changed too, the digits go from 1010 to 0111.
    GameManager::Instance->Worlds().GetItem(2)->IsUnlocked = true;
    EXPECT_EQ(Met(), "0111");
}

TEST_F(EnableOnChapterTest, AChapterWithoutAWorldIsLocked) {
    // The scene holds no GameManager, so there is no world to ask, and the switch must settle on
    // its not-met object.
    Build(R"(
- name: Switch
  EnableOnChapterUnlocked: {GameModeToCheck: Open_World, ConditionMetGameObject: Open, ConditionNotMetGameObject: Shut}
  children: [{name: Open}, {name: Shut}]
)");
    Step();
    EXPECT_FALSE(Named("Switch/Open").IsActiveSelf());
    EXPECT_TRUE(Named("Switch/Shut").IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
