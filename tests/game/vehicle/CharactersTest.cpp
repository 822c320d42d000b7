/*
 * Checks the people around the car: where they stand to get in or out, how their counts restart,
 * and which instructor picture or intro character appears. Most tests write a stored setting first
 * and then build a small scene, because the components under test read that setting as they start.
 * The expected positions follow from the flat ground at y 0.2 that the placement scenes share.
 */
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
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
    // The settings give x 0.9 and a door 0.3 nearer the car. On the right that makes 0.9 and 0.6;
    // on the left both are mirrored to -0.9 and -0.6.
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
        // The car's origin is at y 1 and the ground at y 0.2, so in the car's own space the ground
        // lies at -0.8.
        EXPECT_NEAR(car.InitialPos().y, -0.8f, 1e-3f) << test.side << ": on the ground below the car";
        EXPECT_NEAR(car.DoorPos().x, test.door, 1e-5f) << test.side;
        EXPECT_NEAR(car.DoorPos().z, 0.5f, 1e-5f) << test.side;
    }
}

TEST_F(CharactersTest, APickUpSpotsPointStandsFurtherOutForABusAndOnTheGroundItsRaysMayHit) {
    struct Case {
        const char* category;
        const char* side;
        const char* mask;
        float along, height;  ///< the point's world z and y: the spot faces +Z from the origin, 1 m up
    };
    // The sedan's point is 1.5 m along z and the bus's 3 m; the left side flips the sign. In the
    // last case the mask leaves out the ground's layer, so the rays miss and the point keeps its
    // height above the spot, 1 + 0.1, instead of dropping to 0.2 + 0.1.
    for (const Case& test :
         {Case{"SEDAN", "RIGHT", "all", 1.5f, 0.3f}, Case{"BUS", "RIGHT", "all", 3, 0.3f},
          Case{"SEDAN", "LEFT", "all", -1.5f, 0.3f}, Case{"SEDAN", "RIGHT", "[Terrain]", 1.5f, 1.1f}}) {
        // Set before the scene is built, so that the spot finds the category already in place on
        // its first step.
        VeskGameConstants::CurrentCarCategory.Set(test.category);
        Build(fmt::format(R"(
- {{name: Ground, MeshCollider: {{vertices: [[-9, 0.2, -9], [-9, 0.2, 9], [9, 0.2, 9], [9, 0.2, -9]], indices: [0, 1, 2, 0, 2, 3]}}}}
- name: Spot
  position: [0, 1, 0]
  PSCharacterAnimationSettings: {{parkType: ENTER, Entry_Exit_side: {}, mask: {}, CarParking: ./Car, BusParking: ./Bus,
                                  CharCollider: ./Point}}
  children:
    - {{name: Car}}
    - {{name: Bus}}
    - {{name: Point, BoxCollider: {{trigger: true}}}}
)",
                          test.side, test.mask));
        Step();
        const std::string label = fmt::format("{} {} {}", test.category, test.side, test.mask);
        PSCharacterAnimationSettings& spot = The<PSCharacterAnimationSettings>("Spot");
        const bool grounded = std::string_view(test.mask) == "all";
        // Without a ray hit the spot stays at the height it was given, 1; with one it rests 0.1
        // above the ground.
        EXPECT_NEAR(Named("Spot").Position().y, grounded ? 0.3f : 1, 1e-3f) << label << ": the spot itself";
        const Vec3 point = spot.EntryExitPos();
        EXPECT_NEAR(point.z, test.along, 1e-3f) << label;
        EXPECT_NEAR(point.y, test.height, 1e-3f) << label;
        const bool bus = std::string_view(test.category) == "BUS";
        // Just one of the two parking markers may be active, chosen by the category and not by the
        // side or the mask.
        EXPECT_EQ(Named("Car").IsActiveSelf(), !bus) << label;
        EXPECT_EQ(Named("Bus").IsActiveSelf(), bus) << label;
        EXPECT_TRUE(spot.CharCollider->IsEnabled()) << label << ": a pick-up spot's trigger is on";
    }
}

TEST_F(CharactersTest, ANewGroupCountsItsCharactersAfresh) {
    // The counts are static and outlive a scene, so leftovers from an earlier level are imitated
    // here. Without a reset the new group would start at 2 and 1.
    CharacterGettingIn::count = 2;
    CharacterGettingOut::count = 1;
    Build("- {name: Group, InGameCharacterSettings: {}}");
    EXPECT_EQ(CharacterGettingIn::count, 0);
    EXPECT_EQ(CharacterGettingOut::count, 0);
}

TEST_F(CharactersTest, InstructorPicturesFallBackToTheFirstGroup) {
    InstructorData data;
    data._InstructorGroups.resize(2);
    // Two separate sprites, so that comparing them shows which group a picture came from.
    const Asset<Sprite> first = Asset<Sprite>::Make(), second = Asset<Sprite>::Make();
    data._InstructorGroups[0]._Instructors.push_back({"Ada", first, first});
    data._InstructorGroups[1]._Instructors.push_back({"Bo", second, second});
    EXPECT_EQ(data.GetHappyImage(1), second);
    // With two groups the valid indices are 0 and 1. The values cover one below the range, the
    // first one past the end and one far beyond it.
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
        // Any instructor of the first group will do, since the test does not fix which of them is
        // picked; only the mood has to match.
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
    // With three characters, a stored 2 shows the last one, C, and the counter wraps to 0. A
    // stored 7 is out of range, so the turn restarts at A and the counter moves on to 1.
    for (const auto& [stored, shown, next] : {std::tuple{2, "C", 0}, {7, "A", 1}}) {
        PreferencesFactory::SetInt("animCounter", stored);
        Build(R"(
- {name: Manager, CharacterManager: {IntroCharacter: ["res:people/A", "res:people/B", "res:people/C"]}}
- {name: Stage, InstantiateIntroCharacter: {}}
)");
        // An instance made from a template carries the "(Clone)" suffix, so this also shows that a
        // copy was placed and not the template itself.
        EXPECT_EQ(The<InstantiateIntroCharacter>("Stage").IntroCharacter->Name(), std::string(shown) + "(Clone)")
            << "stored " << stored;
        EXPECT_EQ(PreferencesFactory::GetInt("animCounter"), next) << "stored " << stored;
    }
}

}  // namespace
}  // namespace kerbside
