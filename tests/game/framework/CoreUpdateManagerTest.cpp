/*
 * Checks the order and membership rules of the central update loop with a small component that
 * writes its name into a shared list on each call. The scene text gives each member its order, a
 * stepped frame runs the queues, and the list is compared with the expected sequence. Since the
 * list only grows, a test that looks at a later frame clears it first. The last test watches a
 * shipped component's values instead.
 */
#include "game/framework/loop/CoreUpdateManager.h"

#include "game/framework/loop/TestBehaviour.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

std::vector<std::string> calls;

/// Joins the update queue with the order in its name's digits, and the fixed queue when asked.
class Member : public CoreMonoBeh {
public:
    // Makes the private fields settable from scene text, as in "Member: {order: 210}".
    static void Describe(Type<Member>& type) {
        type.Field("order", &Member::order).Field("fixed", &Member::fixed).Field("fails", &Member::fails);
    }
    void CoreUpdate() override {
        // Recorded before the throw, so a failing member still shows that it was called.
        calls.push_back(Name());
        if (fails) throw std::runtime_error("broken");
    }
    void CoreFixedUpdate() override { calls.push_back("fixed " + Name()); }

protected:
    void CoreInitSetup() override {
        // Set here because the fields already hold the scene's values and the member has not yet
        // joined a queue. The order is narrowed to a byte, so it must stay within 0 to 255; 256
        // would become 0.
        UM_SETTINGS_UPDATE = {static_cast<uint8_t>(order), true, true};
        if (fixed) UM_SETTINGS_FIXEDUPDATE = {0, true, true};
    }

private:
    int order = 128;
    bool fixed = false;
    bool fails = false;
};

class CoreUpdateManagerTest : public SceneTest {
protected:
    CoreUpdateManagerTest() {
        calls.clear();
        // The type must be known before any scene text names it, so this comes ahead of the tests'
        // own builds.
        Types().Add<Member>();
        Build("- {name: Scene}");
        CoreUpdateManager::Init();
    }
};

TEST_F(CoreUpdateManagerTest, CallsByOrderAndEqualOrdersByRegistration) {
    Build(R"(
- {name: Car, Member: {order: 210}}
- {name: Walker, Member: {order: 150}}
- {name: Ghost, Member: {order: 204}}
- {name: Twin, Member: {order: 150}}
)",
          LoadMode::Additive);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"Walker", "Twin", "Ghost", "Car"}));
}

TEST_F(CoreUpdateManagerTest, ADisabledMemberKeepsItsPlaceAndAFailureStopsNobody) {
    Build(R"(
- {name: First, Member: {order: 1, fails: true}}
- {name: Second, Member: {order: 2}}
- {name: Third, Member: {order: 3}}
)",
          LoadMode::Additive);
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Second", "Third"}));
    // One throw in one frame leaves one fault, and the two members after it still ran.
    EXPECT_EQ(TakeFaults().size(), 1u);

    The<Member>("Second").SetEnabled(false);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Third"}));
    // Enabled again, it returns between First and Third rather than at the end of the queue.
    The<Member>("Second").SetEnabled(true);
    calls.clear();
    Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"First", "Second", "Third"}));
    TakeFaults();
}

TEST_F(CoreUpdateManagerTest, MembersJoinAndLeaveAtTheNextFrame) {
    Build("- {name: Early, Member: {fixed: true}}", LoadMode::Additive);
    Step();
    // Within one frame the fixed queue runs before the update queue.
    EXPECT_EQ(calls, (std::vector<std::string>{"fixed Early", "Early"}));

    Named("Early").Destroy();  // at the end of this frame
    Step();
    // The step above may still call the member while the destruction takes effect, so only the
    // step after this counts.
    calls.clear();
    Step();
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(CoreUpdateManager::instance->UpdateQueue().HasEntries());
}

TEST_F(CoreUpdateManagerTest, HoldsMoreThanItsFirstCapacityInOrder) {
    std::string scene;
    // Orders repeat as 255, 254, 253. M2 is the first with the lowest, 253, and so leads; M597 is
    // the last registered with 255, as 597 divides by 3, and so closes.
    for (int i = 0; i < 600; ++i) scene += fmt::format("- {{name: M{}, Member: {{order: {}}}}}\n", i, 255 - i % 3);
    Build(scene, LoadMode::Additive);
    Step();
    ASSERT_EQ(calls.size(), 600u);
    EXPECT_EQ(calls.front(), "M2");
    EXPECT_EQ(calls.back(), "M597");
}

TEST_F(CoreUpdateManagerTest, TheLoopCheckMovesOnBothQueuesAtItsOwnRates) {
    Build("- {name: Check, TestBehaviour: {}}", LoadMode::Additive);
    const TestBehaviour& check = *Object::Find("Check")->Get<TestBehaviour>();
    EXPECT_GE(check.UpdateRand, 5.f);
    EXPECT_LE(check.FixedRand, 10.f);
    Step(30);
    EXPECT_GT(check.UpdateValue, 0.f);
    // With a rate of 6, thirty frames must add up to 6 times 30 fixed steps, within a thousandth.
    EXPECT_NEAR(check.FixedValue, check.FixedRand * Time::FixedDelta * 30, 0.001f)
        << "once a frame, not once a physics step";
}

}  // namespace
}  // namespace kerbside
