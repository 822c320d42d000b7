/*
 * Compares two kinds of singleton by the journal they write on setup, saving and destruction.
 * Service persists across scene loads, so a second one gives way to the first; Screen belongs to
 * its scene and is replaced with it. The order of the entries is the main thing checked.
 */
#include "game/gamestructure/Singleton.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

// Shared by all tests in the program run, so the fixture's constructor clears it before each one.
std::vector<std::string> journal;

class Service : public SingletonPersistant<Service> {
public:
    void SaveState() override { journal.push_back("save " + Name()); }

protected:
    void GameSetup() override {
        SingletonPersistant::GameSetup();
        journal.push_back("setup " + Name());
    }
    void GameDestroy() override { journal.push_back("destroy " + Name()); }
};

class Screen : public Singleton<Screen> {
public:
    void SaveState() override { journal.push_back("save " + Name()); }

protected:
    void GameSetup() override { journal.push_back("setup " + Name()); }
    void GameDestroy() override { journal.push_back("destroy " + Name()); }
};

class SingletonTest : public SceneTest {
protected:
    SingletonTest() {
        journal.clear();
        // Both types must be known before a scene text naming them is built.
        Types().Add<Service, Screen>();
        Provide("scenes/Next", "- {name: Second, Service: {}}\n- {name: Screen2, Screen: {}}");
    }
};

TEST_F(SingletonTest, TheFirstStaysAndALaterCopyRemovesItselfQuietly) {
    Build("- {name: First, Service: {}}");
    Scenes::Load("Next");
    Step(2);
    EXPECT_EQ(Service::Instance->Name(), "First");
    EXPECT_FALSE(Object::Find("Second"));
    // "Second" appears nowhere: the surplus copy removes itself before its setup and without a
    // destroy entry.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup First", "setup Screen2"}));
}

TEST_F(SingletonTest, ASceneSingletonSavesAndTearsDownWithItsScene) {
    Build("- {name: Screen1, Screen: {}}");
    Scenes::Load("Next");
    Step(2);
    // The old screen saves before it is destroyed, and both come before the new scene's setups.
    // Second is set up here because no Service existed earlier.
    EXPECT_EQ(journal, (std::vector<std::string>{"setup Screen1", "save Screen1", "destroy Screen1", "setup Second",
                                                 "setup Screen2"}));
    EXPECT_EQ(Screen::Instance->Name(), "Screen2");
}

TEST_F(SingletonTest, PauseAndResumeEachSave) {
    Build("- {name: First, Service: {}}");
    engine->NotifyPause(true);
    engine->NotifyPause(false);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "save First"), 2);
}

}  // namespace
}  // namespace kerbside
