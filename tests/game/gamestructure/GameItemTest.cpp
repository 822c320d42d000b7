/*
 * Checks players, levels, worlds and characters as the manager creates them: their stored state,
 * selection, counters, coin unlocking and loaded assets. Tests start a manager from a line of
 * settings and fetch items by number. State moves from an item to the preferences under keys made
 * of the player and item number, and is read back after a restart. Messages go through a queue, so
 * a test that listens for them steps a frame before looking at what was heard.
 */
#include "game/gamestructure/GameManager.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "game/gamestructure/managers/GameItemManagers.h"
#include "game/gamestructure/messages/GameItemMessages.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Every message that reaches the bus, by its text.
struct Tap : Referable {
    template <class Message>
    void Listen() {
        // Needs a running manager, so a Tap starts listening after StartGame and does not hear
        // what was sent while the game was being set up.
        GameManager::SafeAddListener<Message>({*this, &Tap::Hear<Message>});
    }
    template <class Message>
    bool Hear(Message& message) {
        // Different message types land in one list, which lets a test check their order relative
        // to each other.
        heard.push_back(message.Name() + ": " + message.ToString());
        return true;
    }
    std::vector<std::string> heard;
};

class GameItemTest : public SceneTest {
protected:
    GameManager& StartGame(std::string_view fields = "{LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 12}") {
        Build("- {name: Game, GameManager: " + std::string(fields) + "}");
        return *GameManager::Instance;
    }
    // The number must be one the current level manager holds, since the result is dereferenced
    // unchecked.
    Level& LevelNumbered(int number) { return *GameManager::Instance->Levels().GetItem(number); }
};

TEST_F(GameItemTest, KeepsItsStateUnderItsPlayersKeys) {
    StartGame();
    Level& level = LevelNumbered(12);
    // Stars are stored as bits: star 1 sets 1 and star 2 sets 2, so SW becomes 3.
    level.StarWon(1, true);
    level.StarWon(2, true);
    level.TimeBest = 42.5f;
    level.UpdatePlayerPrefs();
    EXPECT_EQ(Prefs::GetInt("P0.L12.SW"), 3);
    EXPECT_EQ(Prefs::GetFloat("P0.L12.TimeBest"), 42.5f);
    // A value that matches its default is not stored. The tolerance scales with the size of the
    // numbers: 10.000001 is about 1e-6 away from 10 and counts as the default, while 1e-7 against
    // 0 is closer in absolute terms and is still stored.
    level.SetSettingFloat("Near", 10.000001f, 10);
    EXPECT_FALSE(Prefs::Has("P0.L12.Near"));
    level.SetSettingFloat("Tiny", 0.0000001f, 0);
    EXPECT_TRUE(Prefs::Has("P0.L12.Tiny"));

    // Going back to the default removes the key rather than writing a 0.
    level.SetStarsWon(0);
    level.UpdatePlayerPrefs();
    EXPECT_FALSE(Prefs::Has("P0.L12.SW"));
    EXPECT_EQ(level.Name(), "Level 12");
}

TEST_F(GameItemTest, TheFirstAutomaticLevelStartsUnlockedAndSelected) {
    StartGame();
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    EXPECT_TRUE(levels.GetItem(1)->IsUnlocked);
    // The animation flag is set as well, so the level that is open from the start does not count
    // as newly unlocked.
    EXPECT_TRUE(levels.GetItem(1)->IsUnlockedAnimationShown);
    EXPECT_FALSE(levels.GetItem(2)->IsUnlocked);
    EXPECT_EQ(levels.Selected()->Number, 1);
    EXPECT_EQ(Prefs::GetInt("P0.L1.IsU"), 1);
}

TEST_F(GameItemTest, SelectionChangesAreAnnouncedAndStored) {
    StartGame();
    Tap tap;
    tap.Listen<LevelChangedMessage>();
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    // Neither this call nor SelectPrevious changes anything, as level 1 is already selected and is
    // the first. Just the move to 5 may produce a message.
    levels.SetSelected(1);
    levels.SelectPrevious();
    levels.SetSelected(5);
    Step();
    EXPECT_EQ(tap.heard, std::vector<std::string>{"LevelChangedMessage: New Level Level 5, Old Level Level 1"});
    EXPECT_EQ(Prefs::GetInt("P0.SelectedLevel"), 5);
    levels.SetSelected(12);
    // Selection stops at the last level and does not wrap round to 1.
    levels.SelectNext();
    EXPECT_EQ(levels.Selected()->Number, 12);
    EXPECT_EQ(levels.GetNextItem(99), nullptr);
}

TEST_F(GameItemTest, CounterChangesAfterInitialisationSendTheirMessagesInOrder) {
    StartGame();
    Tap tap;
    tap.Listen<PlayerScoreChangedMessage>();
    tap.Listen<PlayerHighScoreChangedMessage>();
    tap.Listen<CounterIntAmountChangedMessage>();
    tap.Listen<CounterIntAmountBestChangedMessage>();
    tap.Listen<LivesChangedMessage>();
    tap.Listen<HealthChangedMessage>();
    Player& player = *GameManager::Instance->GetPlayer();
    // Brings score and high score to 10 first, so the messages under test carry a known old value.
    // What this step produced is then cleared.
    player.SetScore(10);
    Step();
    tap.heard.clear();
    player.SetScore(25);
    player.SetLives(player.Lives() - 1);
    Step();
    // The specific message comes before the general counter message, and the score pair before the
    // high score pair. Health did not change, so its listener adds nothing. Lives went down from 3
    // to 2, which sends no message about a best value.
    EXPECT_EQ(tap.heard, (std::vector<std::string>{
                             "PlayerScoreChangedMessage: New Score 25, Old Score 10",
                             "CounterIntAmountChangedMessage: GameItem Type Player, GameItem Number 0, Counter Score, "
                             "New Amount 25, Old Amount 10",
                             "PlayerHighScoreChangedMessage: New High Score 25, Old High Score 10",
                             "CounterIntAmountBestChangedMessage: GameItem Type Player, GameItem Number 0, Counter "
                             "Score, New Amount 25, Old Amount 10",
                             "LivesChangedMessage: New Lives 2, Old Lives 3",
                             "CounterIntAmountChangedMessage: GameItem Type Player, GameItem Number 0, Counter Lives, "
                             "New Amount 2, Old Amount 3",
                         }));
}

TEST_F(GameItemTest, APlayerComesBackAfterARestart) {
    StartGame();
    Player& player = *GameManager::Instance->GetPlayer();
    EXPECT_EQ(player.Lives(), 3);
    EXPECT_EQ(player.Health(), 1);
    player.SetCustomName("Ada");
    player.MaximumLevel = 7;
    player.AddCoins(40);
    // Writes the player's fields to the preferences. Save then has to put them in storage before
    // Restart, so that the next manager finds them.
    player.UpdatePlayerPrefs();
    Prefs::Save();

    Restart();
    Player& again = *StartGame().GetPlayer();
    EXPECT_EQ(again.CustomName(), "Ada");
    EXPECT_EQ(again.MaximumLevel, 7);
    EXPECT_EQ(again.Coins(), 40);
    EXPECT_EQ(Prefs::GetInt("P0.TotalCoins"), 40);
}

TEST_F(GameItemTest, WorldsOwnTheirLevelRanges) {
    StartGame(R"({WorldSetupMode: Automatic, NumberOfAutoCreatedWorlds: 2, LevelSetupMode: Automatic,
                 WorldLevelNumbers: [{Min: 1, Max: 150}, {Min: 151, Max: 160}]})");
    WorldGameItemManager& worlds = GameManager::Instance->Worlds();
    ASSERT_EQ(worlds.Items().size(), 2u);
    EXPECT_EQ(worlds.GetItem(2)->Levels().Items().size(), 10u);
    // Items are found by their own number, not by position: world 2 has ten levels, and they are
    // numbered from 151.
    EXPECT_EQ(worlds.GetItem(2)->Levels().GetItem(155)->Number, 155);
    // The game's level manager is the one belonging to the selected world, not a copy.
    EXPECT_EQ(&GameManager::Instance->Levels(), &worlds.GetItem(1)->Levels());

    Level& first = *worlds.GetItem(1)->Levels().GetItem(1);
    // The values are star bits: 1 is one star, 3 is two, and 15 has four bits set of which three
    // count, so the total is 1 + 2 + 3 = 6.
    first.SetStarsWon(1);
    worlds.GetItem(1)->Levels().GetItem(2)->SetStarsWon(3);
    worlds.GetItem(1)->Levels().GetItem(3)->SetStarsWon(15);  // star 4 of a three-star level does not count
    EXPECT_EQ(worlds.GetItem(1)->LevelStarCountTotal(), 6);
}

TEST_F(GameItemTest, CoinUnlockingPicksFromLockedAndAffordableItems) {
    StartGame(
        "{LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 4, LevelUnlockMode: Coins, CoinsToUnlockLevels: "
        "100}");
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), 100);
    // The cheapest locked level costs 100, so 30 coins leave 70 to find.
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(30), 70);
    EXPECT_FALSE(levels.CanTryCoinUnlocking(ItemUnlockMode::RandomLocked, 30));
    EXPECT_TRUE(levels.CanTryCoinUnlocking(ItemUnlockMode::NextLocked, 100));
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(ItemUnlockMode::NextLocked, 100, 0, 3)->Number, 2);
    // With nothing left to unlock, the coin queries answer -1 instead of 0, which keeps "nothing
    // for sale" apart from "already affordable".
    for (int number = 2; number <= 4; ++number) levels.GetItem(number)->IsUnlocked = true;
    EXPECT_EQ(levels.MinimumCoinsNeededToUnlock(), -1);
    EXPECT_EQ(levels.ExtraCoinsNeededToUnlock(1000), -1);
    // RandomAll may pick items that are already unlocked, so it can still return one here. It
    // gives null when the third argument has reached the fourth, as with 3 and 3, but not with 0
    // and 3.
    EXPECT_EQ(levels.GetItemToTryCoinUnlocking(ItemUnlockMode::RandomAll, 1000, 3, 3), nullptr);
    EXPECT_NE(levels.GetItemToTryCoinUnlocking(ItemUnlockMode::RandomAll, 1000, 0, 3), nullptr);
}

}  // namespace
}  // namespace kerbside

namespace kerbside {
namespace {

TEST_F(GameItemTest, SelectingANumberNotHeldChangesNothing) {
    StartGame();
    LevelGameItemManager& levels = GameManager::Instance->Levels();
    levels.SetSelected(3);
    // The game has 12 levels, so 99 finds nothing and the selection must stay on 3 rather than
    // become empty.
    levels.SetSelected(99);
    EXPECT_EQ(levels.Selected()->Number, 3);
    EXPECT_EQ(levels.GetItem(2)->Description2(), levels.GetItem(2)->Description());
}

TEST_F(GameItemTest, PicturesComeByPurposeOrNameAndTheMainOneFromBesideTheAsset) {
    // The two pictures differ in size, so the width of 4 checked below proves that level 2 got its
    // own file and not the badge.
    ProvideBytes("Level/Level_2.png", Picture::Filled(4, 4, Colors::White).EncodePng());
    ProvideBytes("ui/Badge.png", Picture::Filled(2, 2, Colors::White).EncodePng());
    Provide("Level/Level_1", R"(
type: Level
StartUnlocked: true
LocalisableSprites:
  - {LocalisableSpriteType: UnlockWindow, LocalisableSprite: {Default: {texture: ui/Badge}}}
  - {Name: Medal, LocalisableSprite: {Default: {texture: ui/Badge}}}
)");
    StartGame(
        "{LevelSetupMode: FromResources, NumberOfAutoCreatedLevels: 2, CharacterSetupMode: Automatic, "
        "NumberOfAutoCreatedCharacters: 1}");
    Level& first = LevelNumbered(1);
    EXPECT_TRUE(first.GetSpriteUnlockWindow());
    EXPECT_TRUE(first.GetSprite(GameItem::LocalisableSpriteType::Custom, "Medal"));
    // The asset lists no picture for this purpose, and the getter returns an empty one instead of
    // falling back to another entry. Sprite() is empty too, because no Level_1.png was provided.
    EXPECT_FALSE(first.GetSpriteSelectionMenu());
    EXPECT_FALSE(first.Sprite());
    ASSERT_TRUE(LevelNumbered(2).Sprite());
    EXPECT_EQ(LevelNumbered(2).Sprite()->texture->Width(), 4);

    // A level's own asset counts as its data; a made character has none at all.
    first.LoadData();
    EXPECT_TRUE(first.JsonData);
    Character& made = *GameManager::Instance->Characters().GetItem(1);
    std::vector<std::string> warnings;
    // Listens from here until the end of the test, so the list holds what loading the character
    // reports. ElementsAre demands that it be exactly one warning.
    const Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Warning) warnings.emplace_back(message);
    });
    made.LoadData();
    EXPECT_FALSE(made.JsonData);
    EXPECT_FALSE(made.GameItemExtensionData);
    EXPECT_THAT(warnings, testing::ElementsAre(
                              "When loading game item from resources, corresponding JSON or GameItemExtension should "
                              "be present. Either disable the Load From Resources option or check the file exists : "
                              "Character\\Character_1[_Extension]"));
}

TEST_F(GameItemTest, AnItemsGameDataComesFromItsOwnFileBesideTheAsset) {
    Provide("Level/Level_GameData_2", "{par: 95}");
    // The second file has a number that also ends in 2, with another value, so picking the wrong
    // file would give 40 instead of 95.
    Provide("Level/Level_GameData_12", "{par: 40}");
    StartGame();
    const std::shared_ptr<const Node> data = LevelNumbered(2).LoadJsonGameData();
    ASSERT_TRUE(data);
    EXPECT_EQ((*data)["par"].AsInt(), 95);
    // Loading also keeps the result on the item, and both pointers refer to the same node.
    EXPECT_EQ(LevelNumbered(2).JsonGameData, data);
    // A level without a data file gets a null pointer.
    EXPECT_FALSE(LevelNumbered(1).LoadJsonGameData());
}

}  // namespace
}  // namespace kerbside
