/*
 * Checks the manager at the centre of a game: launch counts, audio sources, preference settings,
 * the message bus, resource prefixes and screen changes. Each test builds a scene with the
 * settings it needs and reaches the manager through its static instance, apart from one that
 * deliberately has none. Messages wait in a queue that is emptied once a frame, so a test queues,
 * steps and then counts what its listeners heard.
 */
#include "game/gamestructure/GameManager.h"

#include <gmock/gmock.h>

#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Screen.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/gamestructure/messages/GameMessages.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Counts the messages of one kind that reach it.
template <class Message>
struct Counter : Referable {
    bool Hear(Message&) {
        ++heard;
        return true;
    }
    // The delegate refers back to this counter, so a test keeps the counter as a local variable
    // and passes the handler on.
    MessageListenerDelegate Handler() { return {*this, &Counter::Hear}; }
    int heard = 0;
};

class GameManagerTest : public SceneTest {
protected:
    GameManager& StartManager(std::string_view fields = "{}") {
        Build("- {name: Game, GameManager: " + std::string(fields) + "}");
        return *GameManager::Instance;
    }
};

TEST_F(GameManagerTest, CountsLaunchesAndSavesThemOnQuit) {
    GameManager& first = StartManager();
    EXPECT_EQ(first.TimesGamePlayed, 1);
    EXPECT_EQ(first.TimesPlayedForRatingPrompt, 1);
    EXPECT_EQ(first.TimesLevelsPlayed, 0);
    // The new count lives in memory until the game quits, so there is no key yet.
    EXPECT_FALSE(Prefs::Has("TimesGamePlayed"));
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(Prefs::GetInt("IsUnlocked", -1), 0);

    // Nothing here saves explicitly, so a count of 2 shows that quitting wrote the first one.
    Restart();
    EXPECT_EQ(StartManager().TimesGamePlayed, 2);
}

TEST_F(GameManagerTest, TakesTheMusicAndTheEffectsFromTheSourcesBelowIt) {
    Build(R"(
- name: Game
  GameManager: {}
  children:
    - {name: Music, AudioSource: {loop: true}}
    - {name: Effects, AudioSource: {}}
)");
    GameManager& manager = *GameManager::Instance;
    ASSERT_TRUE(manager.BackGroundAudioSource);
    EXPECT_EQ(manager.BackGroundAudioSource->Owner().Name(), "Music");
    ASSERT_EQ(manager.EffectAudioSources.size(), 1u);
    EXPECT_EQ(manager.EffectAudioSources[0]->Owner().Name(), "Effects");
}

TEST_F(GameManagerTest, HandsItsPreferenceChoicesToTheFacadeAndWarnsOfAMissingPassPhrase) {
    std::vector<std::string> warnings;
    // Must be in place before the manager starts, since the warning is given during start-up.
    const Log::Listener listener([&](Severity severity, std::string_view line) {
        if (severity == Severity::Warning) warnings.emplace_back(line);
    });
    StartManager("{SecurePreferences: true, AutoConvertUnsecurePrefs: true, DebugLevel: Error}");
    EXPECT_TRUE(PreferencesFactory::UseSecurePrefs());
    EXPECT_TRUE(PreferencesFactory::AutoConvertUnsecurePrefs());
    EXPECT_EQ(MyDebug::DebugLevel, MyDebug::DebugLevelType::Error);
    EXPECT_THAT(warnings, testing::Contains(testing::HasSubstr("You have not set a custom pass phrase")));
    // The debug level is static and outlives the scene, so it is put back for the tests that
    // follow.
    MyDebug::DebugLevel = MyDebug::DebugLevelType::Information;
}

TEST_F(GameManagerTest, DrainsTheBusOnceAFrameWithAnUpdateLast) {
    StartManager();
    Counter<UpdateMessage> updates;
    Counter<GameUnlockedMessage> unlocks;
    ASSERT_TRUE(GameManager::SafeAddListener<UpdateMessage>(updates.Handler()));
    GameManager::SafeAddListener<GameUnlockedMessage>(unlocks.Handler());

    GameManager::Instance->SetIsUnlocked(true);
    // The flag is already set, so the second call sends nothing. The count is still 0 before the
    // first Step because the message has only been queued.
    GameManager::Instance->SetIsUnlocked(true);
    EXPECT_EQ(unlocks.heard, 0);
    // Three frames give three updates, one each, while the single unlock message is delivered
    // once.
    Step(3);
    EXPECT_EQ(updates.heard, 3);
    EXPECT_EQ(unlocks.heard, 1);
    EXPECT_EQ(Prefs::GetInt("IsUnlocked"), 1);
}

TEST_F(GameManagerTest, StaticsDoNothingWithoutAManager) {
    // No scene is built, so there is no instance. Adding and queueing report false, and the scene
    // name comes back without a prefix.
    Counter<UpdateMessage> updates;
    EXPECT_FALSE(GameManager::SafeAddListener<UpdateMessage>(updates.Handler()));
    EXPECT_FALSE(GameManager::SafeQueueMessage(std::make_shared<UpdateMessage>()));
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Menu");
}

TEST_F(GameManagerTest, RedirectsScenesAndResourcesByItsPrefix) {
    Provide("Default/Tuning", "{speed: 1}");
    Provide("Night/Tuning", "{speed: 2}");
    StartManager("{IdentifierBase: Night}");
    EXPECT_EQ(GameManager::GetIdentifierScene("Menu"), "Night-Menu");
    EXPECT_EQ((*GameManager::LoadResourceData("Tuning", true))["speed"].AsInt(), 2);
    // Without a prefix the lookup goes to the Default folder and finds speed 1. When the last
    // argument is false that folder is not tried, and since no plain Tuning exists the result is
    // null.
    GameManager::Instance->IdentifierBase.clear();
    EXPECT_EQ((*GameManager::LoadResourceData("Tuning", true))["speed"].AsInt(), 1);
    EXPECT_FALSE(GameManager::LoadResourceData("Tuning", false));
}

TEST_F(GameManagerTest, TurningOrResizingTheScreenIsNoticedAtTheNextCheckAndRemeasured) {
    Build(R"(
- {name: Eye, position: [0, 0, -10], Camera: {}}
- {name: Game, GameManager: {DisplayChangeCheckDelay: 0.5}}
)");
    GameManager& game = *GameManager::Instance;
    // The multiplier is the aspect ratio relative to 4:3. At 1280 by 720 it is 1.778 * 0.75 =
    // 1.333, and once turned to 720 by 1280 it is 0.5625 * 0.75 = 0.422.
    EXPECT_NEAR(game.AspectRatioMultiplier, 1280.f / 720 * 0.75f, 1e-4f);
    // The camera stands at z -10, so a corner at z 0 shows that the position was projected onto
    // the XY plane.
    EXPECT_NEAR(game.WorldBottomLeftPositionXYPlane.z, 0, 1e-3f);
    Counter<ResolutionChangedMessage> resizes;
    Counter<DeviceOrientationChangedMessage> turns;
    GameManager::SafeAddListener<ResolutionChangedMessage>(resizes.Handler());
    GameManager::SafeAddListener<DeviceOrientationChangedMessage>(turns.Handler());
    std::vector<Vec2> sizes;
    game.OnResolutionChange.AddListener(nullptr, [&](Vec2 size) { sizes.push_back(size); });

    Screen::Resize(720, 1280);
    // Five frames stay below the check delay of 0.5 s. The 0.6 s that follow go past it, and one
    // check then reports both the new size and the turn.
    Step(5);
    EXPECT_EQ(resizes.heard, 0);  // not yet looked at
    StepSeconds(0.6f);
    EXPECT_EQ(resizes.heard, 1);
    EXPECT_EQ(turns.heard, 1);
    EXPECT_THAT(sizes, testing::ElementsAre(Vec2(720, 1280)));
    EXPECT_NEAR(game.AspectRatioMultiplier, 720.f / 1280 * 0.75f, 1e-4f);
    EXPECT_EQ(
        DeviceOrientationChangedMessage(DeviceOrientation::Portrait, DeviceOrientation::LandscapeRight).ToString(),
        "DeviceOrientationChangedMessage Old: Portrait, New: LandscapeRight");
}

TEST_F(GameManagerTest, AGameUnlockedSwitchFollowsTheFlagFromItsStart) {
    // Stored before the scene is built, because the manager reads the flag when it starts and the
    // switch takes its first state from it.
    Prefs::SetInt("IsUnlocked", 1);
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Full, active: true}
- {name: Trial, active: true}
- {name: Switch, EnableBasedUponGameUnlocked: {ConditionMetGameObject: /Full, ConditionNotMetGameObject: /Trial}}
)");
    EXPECT_TRUE(Named("Full").IsActiveSelf());
    EXPECT_FALSE(Named("Trial").IsActiveSelf());
    GameManager::Instance->SetIsUnlocked(false);
    // The switch learns of the change through the queue, so it needs a frame before its objects
    // swap.
    Step();
    EXPECT_FALSE(Named("Full").IsActiveSelf());
    EXPECT_TRUE(Named("Trial").IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
