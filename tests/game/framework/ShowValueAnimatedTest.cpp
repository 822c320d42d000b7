/*
 * Checks how a displayed number follows a changing value, with and without an animation. One
 * display learns of changes from messages and the other polls the shared coins variable, which
 * Announce also keeps up to date. With an Animator the text changes when the clip raises
 * UpdateDisplay, so the tests use Watch to record the sequence of texts over time instead of
 * looking once. Start has to run before Announce or Watch, since it builds the game manager and
 * the Coins object they use.
 */
#include "game/framework/display/ShowValueAnimated.h"

#include "engine/platform/Prefs.h"
#include "engine/ui/UiRect.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

struct CoinsMessage : BaseMessage {
    explicit CoinsMessage(int coins) : coins(coins) {}
    int coins;
};

/// The coins the test has announced; the polled display reads them too.
int coins = 10;

class CoinsDisplay : public ShowValueAnimatedMessaging<int, CoinsMessage> {
    // With no message in hand the display falls back on the shared variable.
    int GetValueFromMessage(const CoinsMessage* message) override { return message ? message->coins : coins; }
};

class PolledCoins : public ShowValueAnimated<int> {
    int GetLatestValue() override { return coins; }
};

/// Each change plays for 0.3 s and swaps the number a third of the way in.
constexpr std::string_view Controller = R"(
parameters: [{name: Increased, kind: Trigger}, {name: Decreased, kind: Trigger}]
states:
  - name: Idle
    clip: {length: 1, wrap: Loop}
    transitions: [{to: Up, when: [{parameter: Increased}]}, {to: Down, when: [{parameter: Decreased}]}]
  - name: Up
    clip: {length: 0.3, events: [{time: 0.1, call: UpdateDisplay}, {time: 0.29, call: UpdateCompleted}]}
    transitions: [{to: Idle, exitTime: 1}]
  - name: Down
    clip: {length: 0.3, events: [{time: 0.1, call: UpdateDisplay}, {time: 0.29, call: UpdateCompleted}]}
    transitions: [{to: Idle, exitTime: 1}]
)";

class ShowValueAnimatedTest : public SceneTest {
protected:
    ShowValueAnimatedTest() {
        // The variable is global and keeps its value between tests, so each one starts again from
        // 10.
        coins = 10;
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", "English");
        Types().Add<CoinsDisplay>();
        Types().Add<PolledCoins>();
        Provide("anim/Coins", Controller);
        Provide("Localisation", R"(
languages: [{Name: English}, {Name: Russian}]
entries: [{Key: Hud.Coins, Languages: ["{0} coins", "{0} монет"]}]
)");
    }
    void Start(std::string_view display, std::string_view fields) {
        Build(
            "- {name: Game, GameManager: {}}\n- {name: Coins, UiRect: {}, Text: {}, Animator: {controller: "
            "anim/Coins}, " +
            std::string(display) + ": " + std::string(fields) + "}");
    }
    void Announce(int value) {
        // Set before the message is queued, so that a read made without a message agrees with the
        // latest announcement.
        coins = value;
        GameManager::SafeQueueMessage(std::make_shared<CoinsMessage>(value));
    }
    /// The numbers shown, one entry each time the text changes, over `seconds`.
    std::vector<std::string> Watch(float seconds) {
        // Seeded with the text already on show, so the first entry is the old value and back()
        // always has an element.
        std::vector<std::string> seen{The<Text>("Coins").GetText()};
        for (int frame = 0; frame < CeilToInt(seconds / FrameSeconds); ++frame) {
            Step();
            if (The<Text>("Coins").GetText() != seen.back()) seen.push_back(The<Text>("Coins").GetText());
        }
        return seen;
    }
};

TEST_F(ShowValueAnimatedTest, FastChangesAreAggregatedOrPlayedInTurn) {
    const struct {
        std::string_view mode;
        std::vector<std::string> seen;
    } cases[] = {
        {"Aggregated", {"10", "20"}},
        {"Queued", {"10", "15", "20"}},
    };
    // 20 arrives one step after 15, well before the clip swaps the number at 0.1 s. Aggregated
    // therefore goes straight from 10 to 20, while Queued shows 15 first. The 1.5 s watched leave
    // room for two clips of 0.3 s.
    for (const auto& c : cases) {
        coins = 10;
        Start("CoinsDisplay", "{Animator: ., UpdateMode: " + std::string(c.mode) + "}");
        Announce(15);
        Step();
        Announce(20);
        EXPECT_EQ(Watch(1.5f), c.seen) << c.mode;
    }
}

TEST_F(ShowValueAnimatedTest, AnEqualValueInTheQueueDoesNotHoldBackTheNext) {
    Start("CoinsDisplay", "{Animator: ., UpdateMode: Queued}");
    // Neither this 10 nor the second 12 below changes the number shown. Both must be passed over
    // so that the 11 behind them is still reached.
    Announce(10);
    Step();
    Announce(12);
    Announce(12);
    Announce(11);
    EXPECT_EQ(Watch(2), (std::vector<std::string>{"10", "12", "11"}));
}

TEST_F(ShowValueAnimatedTest, WithoutAnAnimatorChangesShowAtOnceInTheLanguagesFormat) {
    Start("CoinsDisplay", "{LocalisationKey: Hud.Coins}");
    EXPECT_EQ(The<Text>("Coins").GetText(), "10 coins");
    Announce(7);
    Step();
    EXPECT_EQ(The<Text>("Coins").GetText(), "7 coins");
    // No new amount is announced here: the same 7 has to be written again in the new language's
    // format.
    GlobalLocalisation::SetLanguage("Russian");
    Step();
    EXPECT_EQ(The<Text>("Coins").GetText(), "7 монет");
}

TEST_F(ShowValueAnimatedTest, APolledDisplayPlaysEachChangeAndNeverFreezes) {
    Start("PolledCoins", "{Animator: ., UpdateMode: Queued}");
    coins = 4;
    EXPECT_EQ(Watch(0.5f), (std::vector<std::string>{"10", "4"}));
    coins = 9;  // queued again on every frame of its animation
    EXPECT_EQ(Watch(1), (std::vector<std::string>{"4", "9"}));
    coins = 6;
    EXPECT_EQ(Watch(1), (std::vector<std::string>{"9", "6"}));
}

}  // namespace
}  // namespace kerbside
