/*
 * Checks how rigid bodies, colliders, materials and joints behave by building small scenes from
 * YAML, acting on a body and running frames. A physics step lasts 0.02 s, while the usual test
 * frame lasts 1/30 s and so holds one or two steps. Tests that need exact figures run a single
 * step; the others let the scene settle and allow a tolerance. Forces and moves are requests that
 * the next step carries out, so checks follow a step. Object and body keep separate positions,
 * matched as frames run.
 */
#include <fmt/format.h>

#include "engine/physics/Colliders.h"
#include "engine/physics/Joints.h"
#include "engine/physics/Physics.h"
#include "engine/physics/Rigidbody.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// A frame exactly as long as the fixed step leaves no time over, so repeated calls stay at one
// step each.
class BodiesTest : public SceneTest {
protected:
    /// Runs exactly one physics step.
    void StepOnce() { engine->RunFrame(Time::FixedDelta); }
};

// Without gravity or angular drag, a change in speed comes from what the test does. The mass of 2
// keeps Force apart from Acceleration, and Impulse from VelocityChange.
constexpr std::string_view Floating = R"(
- name: Box
  Rigidbody: {mass: 2, useGravity: false, angularDrag: 0}
  BoxCollider: {size: [1, 1, 1]}
)";

TEST_F(BodiesTest, DragScalesTheVelocityEachStep) {
    Build(Floating);
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetDrag(5);
    box.SetAngularDrag(60);
    box.SetVelocity({10, 0, 0});
    box.SetAngularVelocity({0, 1, 0});
    StepOnce();
    // A step takes away drag times 0.02 of the speed: 5 gives a tenth, so 10 becomes 9. The
    // angular drag of 60 would take 1.2 times the speed, and is held at a full stop.
    EXPECT_FLOAT_EQ(box.Velocity().x, 10 * (1 - 5 * 0.02f));
    EXPECT_FLOAT_EQ(box.AngularVelocity().y, 0) << "drag beyond 1 / step stops, never reverses";
}

TEST_F(BodiesTest, ForcesTakeEffectInTheNextStepByTheirMode) {
    struct Case {
        ForceMode mode;
        float speed;  ///< metres a second after one step, for 10 along X on 2 kg
    };
    // Force: 10 * 0.02 / 2 = 0.1. Acceleration leaves out the mass: 10 * 0.02 = 0.2. Impulse
    // leaves out the time: 10 / 2 = 5. VelocityChange leaves out both: 10.
    for (const Case test : {Case{ForceMode::Force, 0.1f}, Case{ForceMode::Acceleration, 0.2f},
                            Case{ForceMode::Impulse, 5}, Case{ForceMode::VelocityChange, 10}}) {
        Build(Floating);
        Rigidbody& box = The<Rigidbody>("Box");
        box.AddForce({10, 0, 0}, test.mode);
        EXPECT_EQ(box.Velocity().x, 0) << "nothing happens before the step";
        StepOnce();
        EXPECT_FLOAT_EQ(box.Velocity().x, test.speed);
        StepOnce();
        EXPECT_FLOAT_EQ(box.Velocity().x, test.speed) << "forces are used up by the step";
    }
}

TEST_F(BodiesTest, AForceOffCentreAlsoTurnsTheBody) {
    Build(Floating);
    Rigidbody& box = The<Rigidbody>("Box");
    // The point is half a metre to the right of the centre, so the push has a moment of -5 about
    // Y. The speed is the same as for a central push, 10 / 2 = 5, since the offset adds spin
    // without taking from the motion.
    box.AddForceAtPosition({0, 0, 10}, {0.5f, 0, 0}, ForceMode::Impulse);
    StepOnce();
    EXPECT_FLOAT_EQ(box.Velocity().z, 5);
    EXPECT_LT(box.AngularVelocity().y, -1) << "pushed forward on its right, it turns left";
}

TEST_F(BodiesTest, TheObjectFollowsTheBodyAndMovingTheObjectTeleports) {
    Build(Floating);
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetVelocity({0, 0, 5});
    StepOnce();
    EXPECT_NEAR(Named("Box").Position().z, 0.1f, 1e-5);
    // This also puts z back to 0, so the 0.1 found below is the distance of one new step at 5 m/s;
    // without the teleport it would be 0.2.
    Named("Box").SetPosition({3, 0, 0});
    StepOnce();
    EXPECT_NEAR(box.Position().x, 3, 1e-5);
    EXPECT_NEAR(box.Position().z, 0.1f, 1e-5) << "the teleport keeps the velocity";
}

TEST_F(BodiesTest, ABodyRefusesWhatIsNotFinite) {
    Build(Floating);
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetVelocity({1, 0, 0});
    const float nan = std::numeric_limits<float>::quiet_NaN();
    EXPECT_THROW(box.SetVelocity({nan, 0, 0}), std::domain_error);
    EXPECT_THROW(box.AddForce({0, Physics::Unlimited, 0}), std::domain_error);
    EXPECT_THROW(box.MovePosition({0, nan, 0}), std::domain_error);
    // Unlike the setters above, placing the object does not throw here. The bad position is
    // dropped when the step runs.
    Named("Box").SetPosition({nan, 0, 0});
    StepOnce();
    // The distance is 1 m/s for one step, which also shows that the refused calls left the old
    // velocity in place and queued nothing.
    EXPECT_NEAR(box.Position().x, 0.02f, 1e-6) << "it went on from where it was";
    EXPECT_NEAR(Named("Box").Position().x, 0.02f, 1e-6) << "and its object follows it again";
    TakeFaults();
}

TEST_F(BodiesTest, AKinematicBodyGlidesAndPushes) {
    Build(R"(
- name: Pusher
  Rigidbody: {kinematic: true}
  BoxCollider: {size: [1, 1, 1]}
- name: Crate
  position: [0, 0, 1.2]
  Rigidbody: {useGravity: false}
  BoxCollider: {size: [1, 1, 1]}
)");
    Rigidbody& pusher = The<Rigidbody>("Pusher");
    pusher.MovePosition({0, 0, 0.1f});
    StepOnce();
    EXPECT_NEAR(pusher.Position().z, 0.1f, 1e-5);
    // A kinematic body's velocity follows from its move: 0.1 m in 0.02 s is 5 m/s. Contacts need
    // this speed to push other bodies along.
    EXPECT_NEAR(pusher.Velocity().z, 5, 1e-3) << "the glide has a speed";
    // The target is given anew before each step. The two boxes start with a gap of 0.2 m, so they
    // touch at about the second step.
    for (int step = 2; step <= 10; ++step) {
        pusher.MovePosition({0, 0, 0.1f * static_cast<float>(step)});
        StepOnce();
    }
    EXPECT_GT(The<Rigidbody>("Crate").Velocity().z, 1) << "the crate was pushed";
    // With the pusher at 1 and two half sizes of 0.5, the crate must be near 2 or beyond; 1.9
    // allows a little overlap.
    EXPECT_GT(Named("Crate").Position().z, 1.9f);
    EXPECT_NEAR(pusher.Position().z, 1, 1e-5) << "nothing pushes back";
}

// A body held kinematic for a while, as a stopped car is, falls and slides again once let go.
TEST_F(BodiesTest, ABodyHeldKinematicMovesAgainOnceLetGo) {
    Build(R"(
- name: Box
  position: [0, 10, 0]
  Rigidbody: {}
  BoxCollider: {size: [1, 1, 1]}
)");
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetKinematic(true);
    StepSeconds(0.2f);
    box.SetKinematic(false);
    box.SetVelocity({1, 0, 0});
    // Half a second at 1 m/s slides about 0.5 m, and a free fall under earth's gravity drops about
    // 1.2 m, so both limits leave room.
    StepSeconds(0.5f);
    EXPECT_LT(box.Position().y, 9) << "falls";
    EXPECT_GT(box.Position().x, 0.3f) << "slides";
}

TEST_F(BodiesTest, FrozenAxesHoldAgainstGravityAndBlows) {
    Build(R"(
- name: Box
  Rigidbody: {constraints: Position}
  BoxCollider: {size: [1, 1, 1]}
)");
    Rigidbody& box = The<Rigidbody>("Box");
    // The push is off centre on purpose: the frozen position must absorb its straight part while
    // its turning part still acts.
    box.AddForceAtPosition({0, 0, 50}, {0.5f, 0, 0}, ForceMode::Impulse);
    StepSeconds(0.5f);
    // Compared exactly, since a frozen axis must not drift at all, not even by a rounding error.
    EXPECT_EQ(box.Position(), Vec3(0));
    EXPECT_NE(box.AngularVelocity().y, 0) << "rotation stays free";
    // Releasing the axes must also let gravity act again on a body that has been standing still.
    box.SetConstraints(Freeze::None);
    StepSeconds(0.5f);
    EXPECT_LT(box.Position().y, -0.5f);
}

// A car held by freezing its position, as a stopped traffic car is, must not roll on with the speed it had.
TEST_F(BodiesTest, FreezingAMovingBodyStopsItOnTheFrozenAxesOnly) {
    Build(Floating);
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetVelocity({1.24f, 0, 2});
    box.SetAngularVelocity({0, 1, 0.5f});
    StepSeconds(0.2f);
    const Vec3 held = box.Position();
    // Freezes one axis of each kind, so the free ones beside them show that the stop does not
    // spread to the whole body.
    box.SetConstraints(Freeze::PositionX | Freeze::RotationY);
    StepSeconds(0.5f);
    EXPECT_EQ(box.Position().x, held.x) << "held along X";
    EXPECT_EQ(box.Velocity().x, 0);
    EXPECT_NEAR(box.Velocity().z, 2, 1e-4) << "free along Z";
    EXPECT_NEAR(box.AngularVelocity().y, 0, 1e-6);
    EXPECT_NEAR(box.AngularVelocity().z, 0.5f, 1e-4);
    // The axes are still frozen here, so the body must stay at the same x even though the velocity
    // is set after the freeze.
    box.SetVelocity({3, 0, 0});
    StepOnce();
    EXPECT_EQ(box.Position().x, held.x) << "a velocity set by code does not move a frozen axis either";
}

TEST_F(BodiesTest, TheCentreOfMassLiesAmidTheCollidersUnlessSet) {
    Build(R"(
- name: Dumbbell
  Rigidbody: {useGravity: false}
  children:
    - {name: Left, position: [-2, 0, 0], SphereCollider: {radius: 0.5}}
    - {name: Right, position: [4, 0, 0], SphereCollider: {radius: 0.5}}
)");
    Rigidbody& body = The<Rigidbody>("Dumbbell");
    Step();
    // Two equal spheres at -2 and 4 balance at their middle, 1.
    EXPECT_NEAR(body.CenterOfMass().x, 1, 1e-5);
    body.SetCenterOfMass({4, 0, 0});
    // The force acts at the centre of mass, wherever that lies. Had it still acted at the old
    // centre of 1, the 3 m lever would have set the body spinning.
    body.AddForce({0, 0, 100}, ForceMode::Impulse);
    Step();
    EXPECT_NEAR(body.AngularVelocity().y, 0, 1e-5) << "a push through the centre of mass does not turn";
    EXPECT_NEAR(body.WorldCenterOfMass().x, 4, 1e-4);
}

TEST_F(BodiesTest, CollidersAddedOrRemovedLaterReshapeTheirBody) {
    Build(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {size: [20, 1, 20]}
- name: Crate
  position: [0, 3, 0]
  Rigidbody: {}
  children:
    - {name: Lid, position: [0, 0.5, 0]}
)");
    Step();
    // The crate has no collider until now. The lid sits 0.5 above the crate's origin and is 0.2
    // thick, so its underside is 0.4 above the origin: resting on the floor at 0, it leaves the
    // crate at -0.4.
    Named("Lid").Add<BoxCollider>().SetSize({1, 0.2f, 1});
    StepSeconds(2);
    EXPECT_NEAR(Named("Crate").Position().y, -0.4f, 0.02f) << "the lid alone rests on the floor";
    // Disabling the collider takes it out of the body's shape just as removing it would, though
    // the body has come to rest on it.
    The<BoxCollider>("Lid").SetEnabled(false);
    StepSeconds(1);
    EXPECT_LT(Named("Crate").Position().y, -1) << "without it the crate falls through";
}

TEST_F(BodiesTest, MaterialsGripAndBounce) {
    struct Case {
        std::string_view material;
        float rebound;  ///< metres at least, the highest point after the first touch, dropped from 2 m
        float slid;     ///< metres, sliding from 5 m/s along the floor
    };
    // Bullet gives back less than the bounce share when the touch is found a little before the surfaces meet: 0.9
    // returns about 0.6 of the speed.
    for (const Case test : {Case{"{friction: 0, bounce: 0}", 0, 5}, Case{"{friction: 1, bounce: 0.9}", 0.5f, 0}}) {
        // Doubled braces are literal ones for fmt; {0} puts the same material on floor, ball and
        // puck. The puck stands 10 m aside so that it and the ball don't meet.
        Build(fmt::format(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {{size: [100, 1, 100], material: {0}}}
- name: Ball
  position: [0, 2.5, 0]
  Rigidbody: {{}}
  SphereCollider: {{material: {0}}}
- name: Puck
  position: [10, 0.5, 0]
  Rigidbody: {{}}
  BoxCollider: {{material: {0}}}
)",
                          test.material));
        The<Rigidbody>("Puck").SetVelocity({0, 0, 5});
        float lowest = 10, highest = 0;
        for (int frame = 0; frame < 60; ++frame) {
            Step();
            // Height of the ball's underside above the floor, whose top is at 0.
            const float height = Named("Ball").Position().y - 0.5f;
            lowest = std::min(lowest, height);
            // The ball starts at 2 m, so the highest point counts only once it has come down to
            // the floor; otherwise the drop height itself would pass for a rebound.
            if (lowest < 0.05f) highest = std::max(highest, height);
        }
        if (test.rebound > 0) {
            // At about 0.6 of the speed the ball regains 0.36 of the height, some 0.7 m of the 2
            // m, so 0.5 leaves a margin.
            EXPECT_GT(highest, test.rebound) << test.material;
        } else {
            EXPECT_LT(highest, 0.05f) << test.material;
        }
        const float slid = Named("Puck").Position().z;
        if (test.slid > 0) {
            EXPECT_NEAR(slid, 10, 0.1f) << "without friction it keeps going: 5 m/s for 2 s";
        } else {
            // Stopping from 5 m/s with a friction of 1 takes 25 / (2 * 9.81), about 1.3 m.
            EXPECT_LT(slid, 2) << "with friction it stops soon";
        }
    }
}

TEST_F(BodiesTest, LayersThatIgnoreEachOtherPassThrough) {
    Physics::IgnoreLayerCollision(0, 4);
    Build(R"(
- name: Floor
  position: [0, -0.5, 0]
  BoxCollider: {size: [20, 1, 20]}
- name: Ghost
  position: [0, 1, 0]
  layer: 4
  Rigidbody: {}
  BoxCollider: {size: [1, 1, 1]}
- name: Crate
  position: [3, 1, 0]
  Rigidbody: {}
  BoxCollider: {size: [1, 1, 1]}
)");
    StepSeconds(1.5f);
    EXPECT_LT(Named("Ghost").Position().y, -2);
    EXPECT_NEAR(Named("Crate").Position().y, 0.5f, 0.02f);
    // Asked with the layers the other way round: the order of the pair does not matter.
    EXPECT_TRUE(Physics::IsLayerCollisionIgnored(4, 0));
}

TEST_F(BodiesTest, InterpolationDrawsBetweenSteps) {
    Build(R"(
- name: Box
  Rigidbody: {useGravity: false, interpolation: Interpolate}
  BoxCollider: {size: [1, 1, 1]}
)");
    Rigidbody& box = The<Rigidbody>("Box");
    box.SetVelocity({1, 0, 0});
    Step(3);  // 0.1 s: five steps exactly
    Step();   // 1/30 s: one step, and two thirds of the next are left over
    const float drawn = Named("Box").Position().x, simulated = box.Position().x;
    // The body is at 0.12 after six steps. Drawn two thirds of the way from 0.10 to 0.12, the
    // object is at about 0.1133.
    EXPECT_NEAR(simulated - drawn, 0.02f / 3, 1e-4) << "drawn a third of a step behind";
}

TEST_F(BodiesTest, AHingeTurnsAboutItsAxisWithinItsLimits) {
    Build(R"(
- name: Door
  position: [0.5, 0, 0]
  Rigidbody: {useGravity: false, angularDrag: 0}
  BoxCollider: {size: [1, 2, 0.1]}
  HingeJoint: {anchor: [-0.5, 0, 0], axis: [0, 1, 0], useLimits: true, limits: {min: -30, max: 30}}
)");
    Rigidbody& door = The<Rigidbody>("Door");
    // Struck at the free edge, 1 m from the hinge, the door swings hard enough to reach a limit.
    // Without angular drag, the limit is what has to stop it.
    door.AddForceAtPosition({0, 0, 20}, {1, 0, 0}, ForceMode::Impulse);
    StepSeconds(2);
    const HingeJoint& hinge = The<HingeJoint>("Door");
    // Compared without its sign, so the test does not depend on which way the hinge counts its
    // angle.
    EXPECT_NEAR(std::abs(hinge.Angle()), 30, 3);
    // The anchor lies half a metre to the left of a door placed at 0.5, so the hinge line runs
    // through the world's origin and must stay there, as the joint names no other body.
    const Vec3 hingeLine = Named("Door").PointToWorld({-0.5f, 0, 0});
    EXPECT_NEAR(hingeLine.x, 0, 0.02f);
    EXPECT_NEAR(hingeLine.z, 0, 0.02f);
    EXPECT_NEAR(Named("Door").Position().y, 0, 0.01f) << "it swings, never slides along the axis";
}

TEST_F(BodiesTest, AHingeMotorDrivesTowardsItsSpeed) {
    Build(R"(
- name: Wheel
  Rigidbody: {useGravity: false, angularDrag: 0}
  SphereCollider: {radius: 0.5}
  HingeJoint: {axis: [1, 0, 0], useMotor: true, motor: {targetVelocity: 90, force: 100}}
)");
    StepSeconds(2);
    // The motor's target is in degrees a second and the body's velocity in radians: 90 becomes
    // about 1.571. The sign is left open.
    EXPECT_NEAR(std::abs(The<Rigidbody>("Wheel").AngularVelocity().x), 90 * DegToRad, 0.05f);
}

TEST_F(BodiesTest, AFixedJointCarriesTheConnectedBody) {
    // The joint names the barge by its path although the barge comes later in the scene. The boxes
    // are 1.5 m apart face to face, so no contact can carry the motion.
    Build(R"(
- name: Tug
  Rigidbody: {useGravity: false}
  BoxCollider: {size: [1, 1, 1]}
  FixedJoint: {connectedBody: /Barge}
- name: Barge
  position: [0, 0, -3]
  Rigidbody: {useGravity: false}
  BoxCollider: {size: [1, 1, 2]}
)");
    The<Rigidbody>("Tug").AddForce({0, 0, 50}, ForceMode::Impulse);
    StepSeconds(2);
    EXPECT_GT(Named("Barge").Position().z, 1) << "it was towed";
    // The distance at the start was 3; a stretched or slack joint would change it.
    EXPECT_NEAR(Distance(Named("Tug").Position(), Named("Barge").Position()), 3, 0.02f);
}

TEST_F(BodiesTest, AStaticMeshHoldsUpABody) {
    // Four corners shared by two triangles, wound so that the cross product of their first two
    // edges points up, towards the ball.
    Build(R"(
- name: Ground
  MeshCollider: {vertices: [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]], indices: [0, 1, 2, 0, 2, 3]}
- name: Ball
  position: [0, 2, 0]
  Rigidbody: {}
  SphereCollider: {radius: 0.5}
)");
    StepSeconds(2);
    EXPECT_NEAR(Named("Ball").Position().y, 0.5f, 0.02f);
    EXPECT_EQ(The<MeshCollider>("Ground").TriangleCount(), 2u);
}

// The triangles around a body are kept between steps; a body that slides on across many of them stays on the mesh.
TEST_F(BodiesTest, ABodySlidingFarAcrossAFineMeshStaysOnIt) {
    // The strip is built without triangles, which are set below before time runs.
    Build(R"(
- {name: Strip, MeshCollider: {material: {friction: 0}}}
- name: Ball
  position: [0, 0.5, 0]
  Rigidbody: {}
  SphereCollider: {radius: 0.5, material: {friction: 0}}
)");
    std::vector<Vec3> corners;
    std::vector<int> indices;
    constexpr int Metres = 80;
    // Each row has two corners, numbered 2z on the left and 2z + 1 on the right, from z = -5 to
    // 75. Between two rows lie two triangles: 0, 2, 1 and 1, 2, 3 for the first pair. That makes
    // 160 narrow triangles, each 60 m wide and 1 m deep.
    for (int z = 0; z <= Metres; ++z) corners.insert(corners.end(), {{-30.f, 0, z - 5.f}, {30.f, 0, z - 5.f}});
    for (int z = 0; z < Metres; ++z)
        indices.insert(indices.end(), {2 * z, 2 * z + 2, 2 * z + 1, 2 * z + 1, 2 * z + 2, 2 * z + 3});
    The<MeshCollider>("Strip").SetTriangles(corners, indices);
    The<Rigidbody>("Ball").SetVelocity({0, 0, 12});
    // At 12 m/s without friction the ball covers about 60 m, crossing many triangles but stopping
    // short of the strip's end at 75.
    StepSeconds(5);
    const Vec3 ball = Named("Ball").Position();
    EXPECT_GT(ball.z, 40) << "it slid on";
    EXPECT_GT(ball.y, 0.45f) << "and never sank into the mesh";
}

// A box against a mesh is first tried by separating axes; turned any way, it must still come to rest on the mesh.
TEST_F(BodiesTest, ABoxDroppedOnAMeshRestsOnItWhateverItsTurn) {
    // No turn, a turn about the upright axis alone, and two tilted ones that land on an edge or
    // corner first.
    for (const Vec3& turn : {Vec3(0), Vec3(0, 30, 0), Vec3(20, 45, 0), Vec3(35, 10, 25)}) {
        Build(fmt::format(R"(
- name: Ground
  MeshCollider: {{vertices: [[-5, 0, -5], [-5, 0, 5], [5, 0, 5], [5, 0, -5]], indices: [0, 1, 2, 0, 2, 3]}}
- name: Crate
  position: [0.3, 3, -0.2]
  rotation: [{}, {}, {}]
  Rigidbody: {{}}
  BoxCollider: {{size: [1.8, 1.2, 4.4]}}
)",
                          turn.x, turn.y, turn.z));
        StepSeconds(3);
        const Object& crate = Named("Crate");
        // Lying flat, the box has its centre at 0.6, the lowest it can rest; less than 0.55 means
        // it sank in. On its side the centre is at 0.9 and on its end at 2.2, so the upper limit
        // also demands that it has toppled over.
        EXPECT_GT(crate.Position().y, 0.55f) << "turned " << turn.x << ", " << turn.y << ", " << turn.z;
        EXPECT_LT(crate.Position().y, 1.6f);
    }
}

// Bullet reads the collider's own triangles at a scale of 1, and a scaled copy otherwise; triangles replaced while a
// body lies on them must be the ones it meets from then on.
TEST_F(BodiesTest, ABodyMeetsAMeshAtItsObjectsScaleAndItsTrianglesOnceReplaced) {
    // A scale of 1 and one of 2 take the two different routes to the triangles, and both must give
    // the matching height.
    for (const float height : {1.f, 2.f}) {
        Build(fmt::format(R"(
- name: Ground
  scale: [1, {}, 1]
  MeshCollider: {{vertices: [[-5, 1, -5], [-5, 1, 5], [5, 1, 5], [5, 1, -5]], indices: [0, 1, 2, 0, 2, 3]}}
- name: Ball
  position: [0, 4, 0]
  Rigidbody: {{}}
  SphereCollider: {{radius: 0.5}}
)",
                          height));
        StepSeconds(2);
        // The mesh lies at 1 in its own space, so its surface is at 1 or 2 in the world and the
        // ball's centre half a metre above.
        EXPECT_NEAR(Named("Ball").Position().y, height + 0.5f, 0.02f) << "scale " << height;
        // The new corners are in the object's own space too, so the scale still applies: the ball
        // drops to 0.75 at scale 1 and to 1.0 at scale 2.
        The<MeshCollider>("Ground").SetTriangles({{-5, 0.25f, -5}, {-5, 0.25f, 5}, {5, 0.25f, 5}, {5, 0.25f, -5}},
                                                 {0, 1, 2, 0, 2, 3});
        StepSeconds(2);
        EXPECT_NEAR(Named("Ball").Position().y, 0.25f * height + 0.5f, 0.02f) << "scale " << height;
    }
}

TEST_F(BodiesTest, AMeshWithABadIndexIsAContentError) {
    Build(R"(
- name: Ground
  MeshCollider: {vertices: [[0, 0, 0], [1, 0, 0], [0, 0, 1]], indices: [0, 1, 3]}
)");
    // Three vertices allow indices 0 to 2. The error is gathered as a fault with a readable text,
    // so building the scene does not throw.
    EXPECT_THAT(TakeFaults(), testing::Contains(testing::HasSubstr("index 3 has no vertex")));
    // A frame must still run with the faulty collider in the scene.
    Step();
}

}  // namespace
}  // namespace kerbside
