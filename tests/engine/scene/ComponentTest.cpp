/*
 * Shows a component from its description to its use: the described names let scene text set fields
 * and wire events, and a task spreads the work over time. The test rings one bell and steps the
 * clock until its event has rung the other.
 */
#include "support/SceneTest.h"

namespace kerbside {
namespace {

/// Rings when the player's car passes. The shape that docs/architecture.md shows for a component.
class Bell : public Component {
public:
    static void Describe(Type<Bell>& type) {
        type.Field("rings", &Bell::rings)
            .Field("lamp", &Bell::lamp, Required)
            .Field("onRung", &Bell::onRung)
            .Method("Ring", &Bell::Ring);
    }
    void Ring() { Start(Flash()); }
    int Rung() const { return rung; }

private:
    // Runs up to the first wait as soon as it is started, so the lamp is already lit when Ring
    // returns. Listeners are told last, after the lamp is off.
    Task Flash() {
        lamp->SetActive(true);
        for (int i = 0; i < rings; ++i) {
            co_await Seconds(0.5f);
            ++rung;
        }
        lamp->SetActive(false);
        onRung();
    }

    int rings = 1;
    int rung = 0;
    Ref<Object> lamp;
    Event<> onRung;
};

class BellTest : public SceneTest {
protected:
    BellTest() { Types().Add<Bell>(); }
};

TEST_F(BellTest, LightsItsLampWhileItRingsAndThenTellsItsListeners) {
    Build(R"(
- name: Church
  Bell: {rings: 2, lamp: ./Lamp, onRung: [{target: /Chapel, call: Bell.Ring}]}
  children: [{name: Lamp, active: false}]
- {name: Chapel, Bell: {lamp: ./Lamp}, children: [{name: Lamp, active: false}]}
)");
    The<Bell>("Church").Ring();
    EXPECT_TRUE(Named("Church/Lamp").IsActiveSelf());
    // Two rings of 0.5 s each fill this second exactly. The chapel's bell keeps the default of one
    // ring, so half a second more is enough for it.
    StepSeconds(1);
    EXPECT_EQ(The<Bell>("Church").Rung(), 2);
    EXPECT_FALSE(Named("Church/Lamp").IsActiveSelf());
    EXPECT_TRUE(Named("Chapel/Lamp").IsActiveSelf()) << "the scene wired the chapel's bell to the church's";
    StepSeconds(0.5f);
    EXPECT_EQ(The<Bell>("Chapel").Rung(), 1);
}

}  // namespace
}  // namespace kerbside
