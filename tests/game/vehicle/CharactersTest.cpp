#include "engine/animation/Animator.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Image.h"
#include "game/framework/preferences/PreferencesFactory.h"
#include "game/state/VeskGameConstants.h"
#include "game/vehicle/CharacterGroup.h"
#include "game/vehicle/Characters.h"
#include "game/vehicle/Instructors.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class CharactersTest : public SceneTest {};

TEST_F(CharactersTest, TheDoorLiesOnTheManagersSideOfTheCarOnTheGround) {
    struct Case {
        const char* side;
        float start, door;  ///< car-local x
    };
    for (const Case& test : {Case{"LEFT", -0.9f, -0.6f}, Case{"RIGHT", 0.9f, 0.6f}}) {
        Build(fmt::format(R"(
- {{name: Ground, MeshCollider: {{vertices: [[-9, 0.2, -9], [-9, 0.2, 9], [9, 0.2, 9], [9, 0.2, -9]], indices: [0, 1, 2, 0, 2, 3]}}}}
- {{name: Manager, CharacterManager: {{StartVehicleSide: {}}}}}
- {{name: Car, position: [0, 1, 0], VehicleCharacterSettings: {{initialPos: [0.9, 0, 0.5], distanceToDoor: 0.3}}}}
)",
                          test.side));
        Step();
        const VehicleCharacterSettings& car = The<VehicleCharacterSettings>("Car");
        EXPECT_NEAR(car.InitialPos().x, test.start, 1e-5f) << test.side;
        EXPECT_NEAR(car.InitialPos().y, -0.8f, 1e-3f) << test.side << ": on the ground below the car";
        EXPECT_NEAR(car.DoorPos().x, test.door, 1e-5f) << test.side;
        EXPECT_NEAR(car.DoorPos().z, 0.5f, 1e-5f) << test.side;
    }
}

TEST_F(CharactersTest, ANewGroupCountsItsCharactersAfresh) {
    CharacterGettingIn::count = 2;
    CharacterGettingOut::count = 1;
    Build("- {name: Group, InGameCharacterSettings: {}}");
    EXPECT_EQ(CharacterGettingIn::count, 0);
    EXPECT_EQ(CharacterGettingOut::count, 0);
}

TEST_F(CharactersTest, InstructorPicturesFallBackToTheFirstGroup) {
    InstructorData data;
    data._InstructorGroups.resize(2);
    const Asset<Sprite> first = Asset<Sprite>::Make(), second = Asset<Sprite>::Make();
    data._InstructorGroups[0]._Instructors.push_back({"Ada", first, first});
    data._InstructorGroups[1]._Instructors.push_back({"Bo", second, second});
    EXPECT_EQ(data.GetHappyImage(1), second);
    for (const int stored : {-1, 2, 99}) EXPECT_EQ(data.GetSternImage(stored), first) << "group " << stored;
}

TEST_F(CharactersTest, TheInstructorsFaceFollowsTheStoredMood) {
    const Asset<InstructorData> data = Resources::Load<InstructorData>("people/InstructorData");
    ASSERT_TRUE(data);
    ASSERT_GE(data->_InstructorGroups.size(), 2u);
    for (const char* mood : {"Happy", "Stern"}) {
        VeskGameConstants::SelectedInstructorMood.Set(mood);
        Build("- {name: Face, UiRect: {}, Image: {}, LoadInstructorImage: {_instructorData: people/InstructorData}}");
        const Asset<Sprite> shown = The<Image>("Face").GetSprite();
        ASSERT_TRUE(shown && shown->texture) << mood;
        bool fromThatMood = false;
        for (const Instructor& instructor : data->_InstructorGroups[0]._Instructors)
            fromThatMood =
                fromThatMood ||
                (std::string_view(mood) == "Happy" ? instructor.Happy : instructor.Stern)->texture == shown->texture;
        EXPECT_TRUE(fromThatMood) << mood;
    }
}

TEST_F(CharactersTest, TheIntroCharactersComeInTurnAndAStaleIndexStartsAgain) {
    Provide("people/A", "{name: A}");
    Provide("people/B", "{name: B}");
    Provide("people/C", "{name: C}");
    for (const auto& [stored, shown, next] : {std::tuple{2, "C", 0}, {7, "A", 1}}) {
        PreferencesFactory::SetInt("animCounter", stored);
        Build(R"(
- {name: Manager, CharacterManager: {IntroCharacter: ["res:people/A", "res:people/B", "res:people/C"]}}
- {name: Stage, InstantiateIntroCharacter: {}}
)");
        EXPECT_EQ(The<InstantiateIntroCharacter>("Stage").IntroCharacter->Name(), std::string(shown) + "(Clone)")
            << "stored " << stored;
        EXPECT_EQ(PreferencesFactory::GetInt("animCounter"), next) << "stored " << stored;
    }
}

}  // namespace
}  // namespace kerbside
