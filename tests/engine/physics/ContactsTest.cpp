/*
 * Builds small scenes from YAML text, steps the physics and checks which trigger and collision
 * messages the objects hear. A Listener component in the scene logs each message, and the tests
 * compare that log in folded form, by count or entry by entry. The rule table runs one scheme
 * throughout: build, step, perhaps change something, step again, compare. The later tests cover
 * what the table cannot: children of one body, destruction inside a message, meshes, sleeping
 * bodies and the details of a collision.
 */
#include <fmt/format.h>

#include <functional>

#include "Listener.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ContactsTest : public SceneTest {
public:
    using SceneTest::Named;
    using SceneTest::The;

protected:
    ContactsTest() {
        // The scenes name Listener as a component, so the type has to be registered before a test
        // calls Build.
        Types().Add<Listener>();
        // Layer 3 stands for one that the default layer ignores.
        Physics::IgnoreLayerCollision(0, 3);
    }
};

/// A zone, and a box held still inside it unless the scene says otherwise.
constexpr std::string_view ZoneAndBox = R"(
- name: Zone
  BoxCollider: {size: [4, 4, 4], trigger: true}
  Listener: {}
- name: Box
  position: [0.5, 0, 0]
  Rigidbody: {useGravity: false}
  BoxCollider: {size: [1, 1, 1]}
  Listener: {}
)";

// One row of the rule table. The scene is an owned string because Edited returns a temporary,
// whereas the views point at literals that outlive the tests.
struct ContactRule {
    std::string_view rule;
    std::string scene;
    // May be null, when the scene is simply left to run on. It is called from outside the fixture,
    // which is why ContactsTest makes Named and The public.
    std::function<void(ContactsTest&)> act;  ///< after some steps together
    // In the form of Listener::Summary, so the number of stays does not matter, only that there
    // were several. Empty means that nothing was heard at all.
    std::string_view zoneHears;
    std::string_view boxHears;
};

// GoogleTest finds this by argument-dependent lookup and prints the rule's text for a failing row
// instead of the raw bytes of the struct.
void PrintTo(const ContactRule& rule, std::ostream* out) { *out << rule.rule; }

// Replaces the first occurrence only, so the text to find must be long enough to pick the right
// object: both objects have "Listener: {}", and only the version running on into "- name: Box" is
// sure to mean the zone's. Text that does not occur makes replace throw std::out_of_range, so a
// change to ZoneAndBox cannot quietly turn an edit into nothing.
std::string Edited(std::string_view scene, std::string_view from, std::string_view to) {
    std::string edited(scene);
    edited.replace(edited.find(from), from.size(), to);
    return edited;
}

class ContactRules : public ContactsTest, public testing::WithParamInterface<ContactRule> {};

// The first five steps give the enter and several stays if the pair meets from the start; the next
// five show what the act changes. For the zone that starts inactive, the whole summary comes from
// the second five.
TEST_P(ContactRules, AreKept) {
    const ContactRule& rule = GetParam();
    Build(rule.scene);
    Step(5);
    // Calling an empty std::function would throw std::bad_function_call.
    if (rule.act) rule.act(*this);
    Step(5);
    EXPECT_EQ(The<Listener>("Zone").Summary(), rule.zoneHears);
    EXPECT_EQ(The<Listener>("Box").Summary(), rule.boxHears);
}

// The zone reaches 2 from the origin on each axis, so at 20 the box is far outside and the pair
// ends by moving apart.
const auto leave = [](ContactsTest& test) { test.Named("Box").SetPosition({20, 0, 0}); };

// Taken together, the rows say that an exit is sent when the two move apart, but not when one side
// is deactivated, disabled or turned kinematic. The box starts at 0.5 and spans 0 to 1, wholly
// inside the zone. Moved to 2.6 it begins at 2.1, a gap of 0.1 from the zone's face at 2.
INSTANTIATE_TEST_SUITE_P(
    Triggers, ContactRules,
    testing::Values(
        ContactRule{"a body that leaves is told both ways", std::string(ZoneAndBox), leave,
                    "TriggerEnter TriggerStay+ TriggerExit", "TriggerEnter TriggerStay+ TriggerExit"},
        ContactRule{"a kinematic body stays every step", Edited(ZoneAndBox, "useGravity: false", "kinematic: true"),
                    nullptr, "TriggerEnter TriggerStay+", "TriggerEnter TriggerStay+"},
        ContactRule{"trigger against trigger counts",
                    Edited(Edited(ZoneAndBox, "useGravity: false", "kinematic: true"), "size: [1, 1, 1]",
                           "size: [1, 1, 1], trigger: true"),
                    leave, "TriggerEnter TriggerStay+ TriggerExit", "TriggerEnter TriggerStay+ TriggerExit"},
        ContactRule{"two static colliders never meet", Edited(ZoneAndBox, "Rigidbody: {useGravity: false}", ""),
                    nullptr, "", ""},
        ContactRule{"a disabled component still hears",
                    Edited(ZoneAndBox, "Listener: {}\n- name: Box", "Listener: {enabled: false}\n- name: Box"), leave,
                    "TriggerEnter TriggerStay+ TriggerExit", "TriggerEnter TriggerStay+ TriggerExit"},
        ContactRule{"deactivating the zone sends no exit", std::string(ZoneAndBox),
                    [](ContactsTest& test) { test.Named("Zone").SetActive(false); }, "TriggerEnter TriggerStay+",
                    "TriggerEnter TriggerStay+"},
        ContactRule{"disabling the zone's collider sends no exit", std::string(ZoneAndBox),
                    [](ContactsTest& test) { test.The<BoxCollider>("Zone").SetEnabled(false); },
                    "TriggerEnter TriggerStay+", "TriggerEnter TriggerStay+"},
        ContactRule{"activating a zone around a body sends enter",
                    Edited(ZoneAndBox, "- name: Zone", "- name: Zone\n  active: false"),
                    [](ContactsTest& test) { test.Named("Zone").SetActive(true); }, "TriggerEnter TriggerStay+",
                    "TriggerEnter TriggerStay+"},
        ContactRule{"turning the body kinematic sends neither", std::string(ZoneAndBox),
                    [](ContactsTest& test) { test.The<Rigidbody>("Box").SetKinematic(true); },
                    "TriggerEnter TriggerStay+", "TriggerEnter TriggerStay+"},
        ContactRule{"layers that ignore each other never meet",
                    Edited(ZoneAndBox, "- name: Box", "- name: Box\n  layer: 3"), nullptr, "", ""},
        ContactRule{"a box beside the zone is not inside it", Edited(ZoneAndBox, "[0.5, 0, 0]", "[2.6, 0, 0]"), nullptr,
                    "", ""}),
    [](const testing::TestParamInfo<ContactRule>& info) {
        // Test names may hold only letters, digits and underscores, so "the zone's collider"
        // becomes "the_zone_s_collider". The cast matters because std::isalnum is undefined for
        // negative char values.
        std::string name;
        for (const char c : info.param.rule) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        return name;
    });

TEST_F(ContactsTest, EachColliderPairReportsAndChildrenTellTheirBodyToo) {
    Build(R"(
- name: Zone
  BoxCollider: {size: [4, 4, 4], trigger: true}
  Listener: {}
- name: Car
  Rigidbody: {useGravity: false}
  Listener: {}
  children:
    - {name: Front, position: [0, 0, 1], BoxCollider: {size: [1, 1, 1]}, Listener: {}}
    - {name: Back, position: [0, 0, -1], BoxCollider: {size: [1, 1, 1]}}
)");
    // A single step, so that the lists below hold enters alone and can be compared in full.
    Step();
    using testing::UnorderedElementsAre;
    // The zone is told of the colliders that touch it, by their own names, and not of the body
    // that carries them.
    EXPECT_THAT(The<Listener>("Zone").heard, UnorderedElementsAre("TriggerEnter Front", "TriggerEnter Back"));
    // One entry for each child collider, hence the same text twice. Back has no Listener of its
    // own, yet its contact still reaches the body above it.
    EXPECT_THAT(The<Listener>("Car").heard, UnorderedElementsAre("TriggerEnter Zone", "TriggerEnter Zone"));
    EXPECT_THAT(The<Listener>("Front").heard, UnorderedElementsAre("TriggerEnter Zone"));
}

/// Destroys whatever enters, as the game's clean-up zones do.
class Destroyer : public Component {
    // Runs while the step is still handing out its messages, so the object is destroyed in the
    // middle of that delivery.
    void OnTriggerEnter(Collider& other) override { other.Owner().Destroy(); }
};

TEST_F(ContactsTest, AZoneMayDestroyWhatEntersIt) {
    Types().Add<Destroyer>();
    Build(std::string(ZoneAndBox) + R"(
- name: Other
  position: [-0.5, 0, 0]
  Rigidbody: {useGravity: false}
  BoxCollider: {size: [1, 1, 1]}
)");
    The<Listener>("Zone").Owner().Add<Destroyer>();
    // Both boxes are built inside the zone and taken out before the first step, so nothing has
    // entered yet. Putting both back ahead of one single step makes them enter together, and one
    // message is then still to come when the first box is destroyed.
    Named("Box").SetPosition({20, 0, 0});
    Named("Other").SetPosition({20, 0, 0});
    Step();
    Named("Box").SetPosition({0.5f, 0, 0});
    Named("Other").SetPosition({-0.5f, 0, 0});
    Step();
    EXPECT_FALSE(Object::Find("Box"));
    EXPECT_FALSE(Object::Find("Other"));
    const Listener& zone = The<Listener>("Zone");
    // Remembered so that the three further steps can be shown to add no entry of whatever kind,
    // not just no exit.
    const size_t heard = zone.heard.size();
    Step(3);
    EXPECT_EQ(zone.Count("TriggerEnter"), 2);
    EXPECT_EQ(zone.Count("TriggerExit"), 0);
    EXPECT_EQ(zone.heard.size(), heard) << "nothing more from what was destroyed";
}

TEST_F(ContactsTest, ATriggerMeetsAMeshByItsTriangles) {
    // One triangle: the half of the square on the side of x + z < 4.
    Build(R"(
- name: Ground
  MeshCollider: {vertices: [[-2, 0, -2], [-2, 0, 6], [6, 0, -2]], indices: [0, 1, 2]}
- name: Probe
  position: [0, 0.3, 0]
  Rigidbody: {kinematic: true}
  SphereCollider: {radius: 0.5, trigger: true}
  Listener: {}
)");
    Step(2);
    const Listener& probe = The<Listener>("Probe");
    EXPECT_EQ(probe.Summary(), "TriggerEnter TriggerStay+");
    EXPECT_EQ(probe.heard.front(), "TriggerEnter Ground");
    // Here x + z is 6, which puts the centre 2 / sqrt(2), about 1.41, beyond the slanting edge,
    // well over the radius of 0.5. A test against the bounds, which run to 6 on both axes, would
    // still report a touch.
    Named("Probe").SetPosition({3, 0.3f, 3});  // within the mesh's bounds, beyond its triangle
    Step();
    EXPECT_EQ(probe.Summary(), "TriggerEnter TriggerStay+ TriggerExit");
}

TEST_F(ContactsTest, ARestingBodyStaysInEveryStep) {
    Build(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {size: [20, 1, 20]}
- name: Zone
  BoxCollider: {size: [4, 4, 4], trigger: true}
  Listener: {}
- name: Box
  position: [0, 0.5, 0]
  Rigidbody: {}
  BoxCollider: {size: [1, 1, 1]}
  Listener: {}
)");
    StepSeconds(4);
    // The point of the test rests on this: a body still awake would get its stays anyway, and the
    // counts below would say nothing about sleeping ones.
    ASSERT_TRUE(The<Rigidbody>("Box").IsSleeping());
    const Listener& zone = The<Listener>("Zone");
    const Listener& box = The<Listener>("Box");
    const int zoneBefore = zone.Count("TriggerStay"), boxBefore = box.Count("CollisionStay");
    StepSeconds(1);
    // One second of steps of 0.02 s is 50 steps, with one stay in each. The floor also reaches
    // into the zone, but both are static and never pair, so only the box is counted.
    EXPECT_EQ(zone.Count("TriggerStay") - zoneBefore, 50);
    EXPECT_EQ(box.Count("CollisionStay") - boxBefore, 50);
}

TEST_F(ContactsTest, ACollisionDescribesTheTouch) {
    Build(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {size: [20, 1, 20]}
  Listener: {}
- name: Box
  position: [0, 2, 0]
  Rigidbody: {mass: 3}
  BoxCollider: {size: [1, 1, 1]}
  Listener: {}
)");
    // The box's underside starts 1.5 m above the floor. It lands after about 0.55 s at some 5.4
    // m/s, which leaves plenty of steps at rest for the last check on the impulse.
    StepSeconds(1.5f);
    const Listener& box = The<Listener>("Box");
    ASSERT_EQ(box.Summary(), "CollisionEnter CollisionStay+");
    // A reference into a vector that grows with every collision message, so it must not be used
    // after another step.
    const Collision& landing = box.collisions.front();
    EXPECT_EQ(landing.collider.Get(), &The<BoxCollider>("Floor"));
    // The floor has a collider but no Rigidbody, so there is no body to name.
    EXPECT_FALSE(landing.rigidbody);
    EXPECT_LT(landing.relativeVelocity.y, -3);
    EXPECT_GT(landing.impulse.y, 0);
    ASSERT_FALSE(landing.contacts.empty());
    // The normal points towards the object that is told: up for the box here, down for the floor
    // below.
    EXPECT_NEAR(landing.contacts.front().normal.y, 1, 1e-3);
    EXPECT_NEAR(landing.contacts.front().point.y, 0, 0.05);
    // Resting, each step's impulse carries the weight: m g dt.
    EXPECT_NEAR(box.collisions.back().impulse.y, 3 * 9.81f * 0.02f, 0.05);

    const Collision& felt = The<Listener>("Floor").collisions.front();
    EXPECT_EQ(felt.rigidbody.Get(), &The<Rigidbody>("Box"));
    EXPECT_NEAR(felt.contacts.front().normal.y, -1, 1e-3);

    // Two steps are enough for the exit to be sent and far too few for the box to fall back onto
    // the floor.
    Named("Box").SetPosition({0, 10, 0});
    Step(2);
    EXPECT_EQ(box.Summary(), "CollisionEnter CollisionStay+ CollisionExit");
}

// Only what one of the two could move touches: a static collider is never paired with a kinematic body, however
// deep it reaches into it (a kinematic car gliding over the town is tested against none of its triangles), while a
// kinematic body still touches another, and a body that moves. A body made kinematic ends its touch with the static,
// and takes it up again once let go.
TEST_F(ContactsTest, OnlyWhatOneSideCouldMoveTouches) {
    struct Case {
        std::string_view wall;  ///< the Rigidbody line of the wall, if any
        std::string_view boxHears;
    };
    // The boxes overlap by 0.4 in each case, so only the kind of wall decides. The empty line
    // leaves the wall static.
    for (const Case& test : {Case{"", ""}, Case{"Rigidbody: {kinematic: true}", "CollisionEnter CollisionStay+"},
                             Case{"Rigidbody: {useGravity: false}", "CollisionEnter CollisionStay+"}}) {
        // The text goes through fmt::format, so literal braces are doubled and the single pair
        // takes the wall's line.
        Build(fmt::format(R"(
- name: Wall
  {}
  BoxCollider: {{size: [1, 1, 1]}}
- name: Box
  position: [0.6, 0, 0]
  Rigidbody: {{kinematic: true}}
  BoxCollider: {{size: [1, 1, 1]}}
  Listener: {{}}
)",
                          test.wall));
        Step(3);
        EXPECT_EQ(The<Listener>("Box").Summary(), test.boxHears) << "a wall with " << test.wall;
    }
    Build(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {size: [20, 1, 20]}
- name: Box
  position: [0, 0.5, 0]
  Rigidbody: {}
  BoxCollider: {size: [1, 1, 1]}
  Listener: {}
)");
    StepSeconds(1);
    // Both sides are now immovable, so this touch ends with an exit. That differs from a trigger
    // pair, which goes on undisturbed when its body turns kinematic.
    The<Rigidbody>("Box").SetKinematic(true);
    StepSeconds(1);
    The<Rigidbody>("Box").SetKinematic(false);
    StepSeconds(1);
    EXPECT_EQ(The<Listener>("Box").Summary(),
              "CollisionEnter CollisionStay+ CollisionExit CollisionEnter CollisionStay+");
}

}  // namespace
}  // namespace kerbside
