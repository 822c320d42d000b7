// The scene effects that drive materials and particles: the tile-sheet flip-book, colour stepping by touch, the
// particle attractor and static batching of a group.
#include "support/SceneTest.h"

#include "engine/input/Input.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "game/play/TextureEffects.h"

namespace kerbside {
namespace {

class EffectsTest : public SceneTest {
protected:
    Vec2 Offset(std::string_view name) {
        MeshRenderer& renderer = The<MeshRenderer>(name);
        return OwnFirstMaterial(renderer)->offset;
    }
    void Fingers(int count, PointerEvent::Kind kind) {
        // Fingers get the ids 1 to count and places of their own, so they are down at the same
        // time and count as separate touches.
        for (int finger = 1; finger <= count; ++finger) Input::Inject(PointerEvent{kind, finger, Vec2(100.f * finger)});
        Step(2);  // injected input arrives a frame later
    }
};

TEST_F(EffectsTest, ATileSheetPlaysOnceFromTheTopLeftThenLoopsFromItsLoopStart) {
    Build(R"(
- {name: Sheet, MeshRenderer: {mesh: art/test/Ground, materials: {Grass: art/test/materials/Asphalt}},
   Tiled_Texture_Animation: {_uvTieX: 4, _uvTieY: 4, _fps: 30, mLoopStartFrame: 3}}
)");
    const Material& material = *OwnFirstMaterial(The<MeshRenderer>("Sheet"));
    EXPECT_EQ(material.tiling, Vec2(0.25f));
    // A sheet of 4 by 4 makes each tile a quarter wide and high. The vertical offset is measured
    // from the bottom, so the top row begins at 0.75.
    EXPECT_EQ(material.offset, Vec2(0, 0.75f));  // the top row, before any frame

    // At 30 tiles a second on a 30 Hz clock, each frame shows the next tile.
    std::vector<int> shown;
    for (int frame = 0; frame < 30; ++frame) {
        // The counter is read before the step and the offset after it, since the step shows the
        // tile that the counter named and then moves it on. Tile 5 is in column 1 and row 1,
        // counted from 0 at the top left, which gives 0.25 across and 1 - 2/4 = 0.5 up.
        shown.push_back(The<Tiled_Texture_Animation>("Sheet").FrameCounter());
        Step();
        if (shown.back() == 5) {
            EXPECT_EQ(Offset("Sheet"), Vec2(0.25f, 0.5f)) << "tile 5 is the second of row two";
        }
    }
    std::vector<int> expected;
    for (int f = 0; f < 16; ++f) expected.push_back(f);
    // The first run shows tiles 0 to 15, which is 16 frames. The loop from 3 to 15 takes 13 more,
    // and the thirtieth frame is tile 3 again.
    for (int f = 3; expected.size() < 30; f = f == 15 ? 3 : f + 1) expected.push_back(f);
    EXPECT_EQ(shown, expected);
}

TEST_F(EffectsTest, ALoopStartPastTheSheetLoopsTheWholeSheetAndASheetWithoutRendererStops) {
    Build(R"(
- {name: Sheet, MeshRenderer: {mesh: art/test/Ground, materials: {Grass: art/test/materials/Asphalt}},
   Tiled_Texture_Animation: {_uvTieX: 2, _uvTieY: 2, _fps: 30, mLoopStartFrame: 4}}
- {name: Bare, Tiled_Texture_Animation: {}}
)");
    // A 2 by 2 sheet has the tiles 0 to 3, so a loop start of 4 lies just past the end and is set
    // to 0. Four steps then bring the counter round to 0.
    EXPECT_EQ(The<Tiled_Texture_Animation>("Sheet").mLoopStartFrame, 0);
    EXPECT_FALSE(The<Tiled_Texture_Animation>("Bare").IsEnabled());
    Step(4);
    EXPECT_EQ(The<Tiled_Texture_Animation>("Sheet").FrameCounter(), 0);
}

TEST_F(EffectsTest, FourFingersStepTheColourOnceAPressAndWrapAround) {
    Build(R"(
- {name: Painter, ColorChanger: {myColors: ["#FF0000", "#00FF00", "#0000FF"]}}
)");
    ColorChanger& changer = The<ColorChanger>("Painter");
    // The painter has no renderer to take a material from, so the test gives it one and reads the
    // colour there.
    changer.myMaterial = Asset<Material>::Make();
    std::vector<Color> seen;
    for (int press = 0; press < 4; ++press) {
        Fingers(4, PointerEvent::Kind::Down);
        // Holds the fingers down for several frames before looking. A step per frame instead of
        // per press would run through the colours and break the expected order.
        Step(5);  // held: no further steps
        seen.push_back(changer.myMaterial->color);
        Fingers(4, PointerEvent::Kind::Up);
    }
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    // The first press shows the first colour, not the second, and the fourth press wraps round to
    // it.
    EXPECT_EQ(seen, (std::vector<Color>{red, green, blue, red}));

    Fingers(3, PointerEvent::Kind::Down);
    // Red is left over from the fourth press above. A step taken here would have turned it green.
    EXPECT_EQ(changer.myMaterial->color, red) << "three fingers are not enough";
}

TEST_F(EffectsTest, TheAttractorSwallowsNearParticlesAndLeavesFarOnesOnTheirCourse) {
    Build(R"(
- {name: Near, position: [0, 0, 5], ParticleSystem: {playOnStart: false, lifetime: 5, speed: 1}}
- {name: Far, position: [0, 0, 60], ParticleSystem: {playOnStart: false, lifetime: 5, speed: 1}}
- {name: Magnet, ParticleAttractor: {systems: [/Near, /Far]}}
)");
    // With playOnStart false the systems are silent, so the ten particles emitted by hand are the
    // ones that get counted.
    The<ParticleSystem>("Near").Emit(10);
    The<ParticleSystem>("Far").Emit(10);
    // Taken by value before any step, so that the far particle's later velocity can be compared
    // exactly: it must not be bent even slightly.
    const Vec3 farVelocity = The<ParticleSystem>("Far").Particles()[0].velocity;
    Step(3);
    EXPECT_EQ(The<ParticleSystem>("Near").ParticleCount(), 0u);
    ASSERT_EQ(The<ParticleSystem>("Far").ParticleCount(), 10u);
    EXPECT_EQ(The<ParticleSystem>("Far").Particles()[0].velocity, farVelocity);
}

TEST_F(EffectsTest, AGroupMarkedForBatchingMakesEveryRendererUnderItStatic) {
    Build(R"(
- name: Street
  StaticBatchingObjects: {}
  children:
    - {name: Kerb, MeshRenderer: {mesh: art/test/Ground}}
    - {name: Hidden, active: false, children: [{name: Bench, MeshRenderer: {mesh: art/test/Ground}}]}
- {name: Loose, MeshRenderer: {mesh: art/test/Ground}}
)");
    EXPECT_TRUE(The<MeshRenderer>("Kerb").IsStatic());
    // Bench sits two levels down under an inactive object, so the search has to go through all
    // descendants and include hidden ones. Loose lies outside the group and keeps its setting.
    EXPECT_TRUE(The<MeshRenderer>("Bench").IsStatic());
    EXPECT_FALSE(The<MeshRenderer>("Loose").IsStatic());
}

}  // namespace
}  // namespace kerbside
