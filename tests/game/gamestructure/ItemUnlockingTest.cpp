/*
 * Follows an unlock from the click to the stored result: the button asks for a dialog, and the
 * payment and the unlocking happen when that dialog reports that it is done. The fixture replaces
 * the function that shows dialogs with a recorder, so a test can change coins or open a second
 * dialog before it closes the first. Coins, flags and Prefs are then compared. One test drops the
 * recorder and goes through a real DialogManager in the scene.
 */
#include "engine/platform/Prefs.h"
#include "game/framework/dialogs/DialogManager.h"
#include "game/gamestructure/buttons/GameItemButtons.h"
#include "game/gamestructure/buttons/UnlockGameItemButton.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Levels 2 and 3 cost 250 coins; the dialogs wait until the test closes them.
class ItemUnlockingTest : public SceneTest {
protected:
    ItemUnlockingTest() {
        // Request and callback are stored at the same index, so shown[n] describes the dialog that
        // Close(n) finishes.
        ItemDialogs::Show = [this](const ItemDialogRequest& request, ItemDialogs::Done done) {
            shown.push_back(request);
            pending.push_back(std::move(done));
        };
    }
    // The recorder captures this fixture, so it must not outlive it: a later test would otherwise
    // call into a destroyed object.
    ~ItemUnlockingTest() override { ItemDialogs::Show = nullptr; }

    void Open(std::string_view buttons) {
        // The scene text is passed as an argument, not as the format string, so its braces need no
        // doubling.
        Build(fmt::format("{}{}", R"(
- {name: Game, GameManager: {LevelSetupMode: Automatic, NumberOfAutoCreatedLevels: 3, LevelUnlockMode: Coins,
                             CoinsToUnlockLevels: 250}}
)",
                          buttons));
        Step();
    }
    void Close(size_t dialog, DialogResult result = DialogResult::Ok) {
        // An empty callback is skipped. The stored one is not cleared, so closing the same index
        // twice would run it twice.
        if (pending[dialog]) pending[dialog](result);
    }
    Player& ThePlayer() { return *GameManager::Instance->GetPlayer(); }
    Level& LevelNumbered(int number) { return *GameManager::Instance->Levels().GetItem(number); }

    std::vector<ItemDialogRequest> shown;
    std::vector<ItemDialogs::Done> pending;
};

TEST_F(ItemUnlockingTest, ACoinUnlockChargesOnceWhenItsDialogClosesAndOnlyIfTheCoinsAreStillThere) {
    Open(R"(
- {name: Two, LevelButton: {Context: {ContextMode: ByNumber, Number: 2}, ClickToUnlock: true}}
- {name: TwoAgain, LevelButton: {Context: {ContextMode: ByNumber, Number: 2}, ClickToUnlock: true}}
- {name: Three, LevelButton: {Context: {ContextMode: ByNumber, Number: 3}, ClickToUnlock: true}}
)");
    // With 300 coins and a price of 250 either click alone is affordable, so both dialogs open.
    // The first to close pays and leaves 50; the second must neither charge again nor drive the
    // balance below zero.
    ThePlayer().SetCoins(300);
    The<LevelButton>("Two").OnClick();
    The<LevelButton>("TwoAgain").OnClick();
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].title, "Level.Unlock.Title");
    EXPECT_EQ(ThePlayer().Coins(), 300);  // nothing is taken while the dialog is open
    Close(0);
    Close(1);
    EXPECT_EQ(ThePlayer().Coins(), 50);
    EXPECT_EQ(Prefs::GetInt("coinbalance"), 50);
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsU"), 1);

    ThePlayer().SetCoins(260);
    // At the click 260 coins cover the price of 250, but the balance is checked once more on
    // closing, when only 100 are left.
    The<LevelButton>("Three").OnClick();
    ThePlayer().SetCoins(100);  // spent elsewhere before the dialog closed
    Close(2);
    EXPECT_FALSE(LevelNumbered(3).IsUnlocked);
    EXPECT_EQ(ThePlayer().Coins(), 100);
}

TEST_F(ItemUnlockingTest, AnUnlockButtonUnlocksAndStoresItsPickWithNoItemButtonListening) {
    Open(
        "- {name: Buy, UnlockLevelButton: {UnlockMode: NextLocked, ShowUnlockWindow: false, "
        "CanNotUnlockContentShowsButtons: true}}\n");
    ThePlayer().SetCoins(600);
    // With the unlock window turned off there is no dialog to wait for, so the price is taken
    // inside this call: 600 becomes 350, and the second call leaves 100.
    The<UnlockLevelButton>("Buy").Unlock();
    EXPECT_TRUE(LevelNumbered(2).IsUnlocked);
    EXPECT_EQ(Prefs::GetInt("P0.L2.IsU"), 1);
    EXPECT_EQ(ThePlayer().Coins(), 350);
    The<UnlockLevelButton>("Buy").Unlock();
    EXPECT_TRUE(LevelNumbered(3).IsUnlocked);
    EXPECT_EQ(ThePlayer().Coins(), 100);
    Step();
    The<UnlockLevelButton>("Buy").Unlock();  // nothing left: the can-not-unlock dialog
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text1, "Level.Unlock.NotEnoughCoins");
    EXPECT_EQ(shown[0].buttons, DialogButtons::Custom);  // its content brings its own
}

TEST_F(ItemUnlockingTest, ARandomPickOfAnOpenItemStillCostsAndCountsAsAFailure) {
    Open("- {name: Lucky, UnlockLevelButton: {UnlockMode: RandomAll, MaxFailedUnlocks: 1}}\n");
    // Setting the flag directly costs nothing and stores nothing, so the coins and counts below
    // come from the button alone.
    LevelNumbered(3).IsUnlocked = true;
    LevelNumbered(2).ValueToUnlock = 10000;  // only level 3 is within reach
    ThePlayer().SetCoins(300);
    The<UnlockLevelButton>("Lucky").Unlock();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].text1, "Level.Unlock.Existing.Text1");
    Close(0);
    // The draw hit an already open level, yet closing the dialog still takes its price: 300 minus
    // 250.
    EXPECT_EQ(ThePlayer().Coins(), 50);
    EXPECT_EQ(Prefs::GetInt("P0.Level.FailedUnlockAttempts"), 1);
    // With the failures at their maximum only locked items are drawn, and none is affordable.
    The<UnlockLevelButton>("Lucky").Unlock();
    EXPECT_EQ(shown.back().text1, "Level.Unlock.NotEnoughCoins");
}

TEST_F(ItemUnlockingTest, TheScenesDialogManagerShowsTheUnlockedDialogAndItsOkPays) {
    // The recorder has to go before the scene is built, so that the request reaches the scene's
    // DialogManager.
    ItemDialogs::Show = nullptr;
    Open(R"(
- {name: Dialogs, DialogManager: {}}
- {name: Two, LevelButton: {Context: {ContextMode: ByNumber, Number: 2}, ClickToUnlock: true}}
)");
    ThePlayer().SetCoins(300);
    The<LevelButton>("Two").OnClick();
    Step();
    DialogInstance& dialog = The<DialogInstance>();
    EXPECT_EQ(DialogManager::Instance->Count, 1);
    dialog.DoneOk();
    // The payment comes with the closing of the dialog, so frames must pass between DoneOk and the
    // checks.
    Step(2);
    EXPECT_EQ(ThePlayer().Coins(), 50);
    EXPECT_TRUE(LevelNumbered(2).IsUnlocked);
}

}  // namespace
}  // namespace kerbside
