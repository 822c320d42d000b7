/*
 * Checks that the garage welcome dialog opens once, and that turning it down keeps the default car
 * and counts as having seen it.
 */
#include "game/garage/GarageWelcome.h"

#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "game/framework/dialogs/DialogInstance.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using GarageWelcomeTest = SceneTest;

TEST_F(GarageWelcomeTest, TheWelcomeShowsOnceEvenWhenTurnedDown) {
    Build("- {from: garage/Welcome, name: Welcome}");
    Step();
    const Ref<Object> dialog = Object::Find("Welcome")->FindChild("Dialog");
    ASSERT_TRUE(dialog->IsActiveSelf());
    // Already stored while the dialog is open and unanswered, so the record does not depend on the
    // player's choice.
    EXPECT_TRUE(Prefs::Has("FTUE_GarageWelcome"));
    Object::Find("Welcome")->Get<DialogInstance>()->DoneCancel();
    Step(2);
    EXPECT_FALSE(dialog->IsActiveSelf());
    EXPECT_EQ(VeskGameConstants::CurrentCar(), "ts_sed_007");

    // A fresh copy of the same dialog has only the stored preference to tell it to stay closed.
    Build("- {from: garage/Welcome, name: Again}");
    Step(2);
    EXPECT_FALSE(Object::Find("Again")->FindChild("Dialog")->IsActiveSelf());
}

}  // namespace
}  // namespace kerbside
