/*
 * Checks when a component subscribed to one or two message types hears them. The two ears count
 * what reaches their handlers, and Honk puts a message in the game manager's queue and steps the
 * scene so that it is delivered. The tests switch ears off, on or destroy them between honks, then
 * compare the counts.
 */
#include "game/framework/messaging/RunOnMessage.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

struct HornMessage : BaseMessage {};
struct LightsMessage : BaseMessage {};

struct HornEar : RunOnMessage<HornMessage> {
    bool RunMethod(HornMessage&) override {
        ++heard;
        return true;
    }
    int heard = 0;
};

struct CarEar : RunOnMessage<HornMessage, LightsMessage> {
    bool RunMethod(HornMessage&) override {
        ++horns;
        return true;
    }
    bool RunMethod(LightsMessage&) override {
        ++lights;
        return true;
    }
    int horns = 0, lights = 0;
};

class RunOnMessageTest : public SceneTest {
protected:
    RunOnMessageTest() {
        Types().Add<HornEar>();
        Types().Add<CarEar>();
    }
    // The message is queued rather than sent, so nothing is counted until the step that follows.
    void Honk() {
        GameManager::SafeQueueMessage(std::make_shared<HornMessage>());
        Step();
    }
};

TEST_F(RunOnMessageTest, HearsWhileEnabledAndNeverTwice) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Ear, HornEar: {}}
)");
    HornEar& ear = The<HornEar>("Ear");
    Honk();
    ear.SetEnabled(false);
    Honk();
    ear.SetEnabled(true);
    Honk();
    // The honks add 1, 0 and 1. A total of 3 would mean that the disabled ear still heard, or that
    // enabling it again subscribed it twice.
    EXPECT_EQ(ear.heard, 2);
}

TEST_F(RunOnMessageTest, ALifelongSubscriptionOutlastsDisabling) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: FromCreate, HornEar: {SubscribeType: AwakeDestroy}}
- {name: FromStart, HornEar: {SubscribeType: StartDestroy}}
)");
    for (const char* name : {"FromCreate", "FromStart"}) The<HornEar>(name).SetEnabled(false);
    Honk();
    EXPECT_EQ(The<HornEar>("FromCreate").heard, 1);
    EXPECT_EQ(The<HornEar>("FromStart").heard, 1);

    // Ends one lifelong subscription. The other ear must go on counting, from 1 to 2.
    Named("FromCreate").Destroy();
    Step();
    Honk();
    EXPECT_EQ(The<HornEar>("FromStart").heard, 2);
}

TEST_F(RunOnMessageTest, TwoKindsEachReachTheirOwnMethod) {
    Build(R"(
- {name: Game, GameManager: {}}
- {name: Car, CarEar: {}}
)");
    GameManager::SafeQueueMessage(std::make_shared<LightsMessage>());
    // The lights message is already waiting, so the single step inside Honk delivers both kinds.
    Honk();
    The<CarEar>("Car").SetEnabled(false);
    Honk();
    EXPECT_EQ(The<CarEar>("Car").horns, 1);
    EXPECT_EQ(The<CarEar>("Car").lights, 1);
}

TEST_F(RunOnMessageTest, WithoutAGameManagerNothingIsSubscribedOrUndone) {
    Build("- {name: Ear, HornEar: {}}");
    The<HornEar>("Ear").SetEnabled(false);
    Named("Ear").Destroy();
    Step();
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

}  // namespace
}  // namespace kerbside
