/*
 * Renders small scenes in a 32 by 32 window and checks the colours of chosen pixels, the
 * visibility of renderers and the counts of the last frame. A test usually puts its scene together
 * as YAML text from Eye and Panel, hands it to Build, changes components through The, and takes a
 * picture with Shot. At a field of view of 60 degrees a panel 3 m away shows about 9 pixels to
 * each side of its middle, and one 6 m away about 5; the columns read in the tests follow from
 * that.
 */
#include <GLES3/gl3.h>

#include "bake/Art.h"
#include "bake/Yaml.h"
#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/GradientPlane.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Renderer.h"
#include "engine/render/StaticBatches.h"
#include "engine/render/WorldPainter.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr int Side = 32;

/// Flat unlit panels, 2 m square, in front of cameras at the origin that look along +Z.
class RenderingTest : public SceneTest {
protected:
    // Layers, mesh and materials are provided before a test builds a scene that names them. The
    // materials are unlit, so a pixel shows the plain colour and can be compared exactly, and the
    // low tier keeps the edges free of mixed colours.
    RenderingTest() {
        Provide("layers", "[Default, Hidden]");
        ProvideBytes("test/Panel.glb", MeshFromShapes(*ParseYaml("parts: {Face: [{box: [2, 2, 0.02]}]}")));
        for (const auto& [name, color] : {std::pair{"Red", "[1, 0, 0]"},
                                          {"Green", "[0, 1, 0]"},
                                          {"Blue", "[0, 0, 1]"},
                                          {"RedGlass", "[1, 0, 0, 0.5]"},
                                          {"BlueGlass", "[0, 0, 1, 0.5]"}})
            Provide(std::string("test/") + name, fmt::format("{{color: {}, lit: false}}", color));
        Screen::Resize(Side, Side);
        engine->Get<Renderer>().OpenWindow();
        engine->Get<Renderer>().SetTier(QualityTier::Low);
    }

    // The object and renderer texts are put among the fields of the object and of its
    // MeshRenderer, so each must end with a comma when given, as in "layer: Hidden,".
    static std::string Panel(std::string_view name, std::string_view material, Vec3 at, std::string_view object = "",
                             std::string_view renderer = "") {
        return fmt::format(
            "- {{name: {}, position: [{}, {}, {}], {} MeshRenderer: {{mesh: test/Panel, {} materials: {{Face: "
            "test/{}}}}}}}\n",
            name, at.x, at.y, at.z, object, renderer, material);
    }
    static std::string Eye(std::string_view name = "Eye",
                           std::string_view camera = "clear: Color, background: [0, 0, 0]") {
        return fmt::format("- {{name: {}, Camera: {{fieldOfView: 60, {}}}}}\n", name, camera);
    }
    Picture Shot() { return engine->Get<Renderer>().Capture(); }
    static Color Middle(const Picture& picture) { return picture.At(Side / 2, Side / 2); }
};

TEST_F(RenderingTest, CamerasDrawInDepthOrderEachSeeingTheirOwnLayers) {
    // The half viewport is centred on column 24, where the blue panel spans about 19 to 29; the
    // red one spans about 7 to 25 of the full width. So column 2 meets neither, 12 only red, 20
    // both and 28 only blue.
    for (const float nearDepth : {1.f, -1.f}) {
        // "Far" sees only the hidden layer and clears its viewport, the right half, to its background.
        Build(Eye("Near", fmt::format("depth: {}, cullingMask: [Default], clear: Depth", nearDepth)) +
              Eye("Far", "cullingMask: [Hidden], viewport: [0.5, 0, 0.5, 1], clear: Color, background: [0, 0, 0]") +
              Panel("Front", "Red", {0, 0, 3}) + Panel("Back", "Blue", {0, 0, 6}, "layer: Hidden,"));
        const Picture picture = Shot();
        const auto at = [&](int x) { return picture.At(x, Side / 2); };
        EXPECT_EQ(at(2), Colors::Black) << nearDepth;
        EXPECT_EQ(at(12), Colors::Red) << nearDepth;
        // With depth 1 the near camera comes second and paints red over the blue; with -1 the
        // other camera comes second and clears the red away in its half.
        EXPECT_EQ(at(20), nearDepth > 0 ? Colors::Red : Colors::Blue) << nearDepth << ": the later camera wins";
        EXPECT_EQ(at(28), Colors::Blue) << nearDepth << ": only the camera of the hidden layer shows it";
    }
}

TEST_F(RenderingTest, ACameraDrawsIntoATextureThatAMaterialShows) {
    // Depth -5 puts the mirror before the screen's camera, so its texture is filled by the time
    // the frame shows it. The screen's camera sees just the hidden layer, so red can reach the
    // screen only through the texture.
    Build(Eye("Mirror", "depth: -5, clear: Color, cullingMask: [Default]") + Panel("Seen", "Red", {0, 0, 3}) +
          Eye("Screen", "cullingMask: [Hidden], clear: Color") + Panel("Frame", "Blue", {0, 0, 1.5}, "layer: Hidden,"));
    const auto mirror = Asset<RenderTexture>::Make(glm::ivec2(16, 16));
    The<Camera>("Mirror").SetTarget(mirror);
    MeshRenderer& frame = The<MeshRenderer>("Frame");
    // White leaves the texture's colours as they are; the panel's own blue would tint them.
    frame.Material("Face").color = Colors::White;
    frame.Material("Face").texture = mirror->Color();
    frame.Material("Face").tiling = Vec2(0.5f);  // the panel spans two units of texture

    const Picture picture = Shot();
    EXPECT_EQ(mirror->Read().At(8, 8), Colors::Red);
    EXPECT_EQ(Middle(picture), Colors::Red) << "the screen shows the mirror's picture on the frame";
}

TEST_F(RenderingTest, AMaterialOfItsOwnLeavesTheSharedOneAlone) {
    Build(Eye() + Panel("Left", "Blue", {-1.1f, 0, 3}) + Panel("Right", "Blue", {1.1f, 0, 3}));
    MeshRenderer& left = The<MeshRenderer>("Left");
    MeshRenderer& right = The<MeshRenderer>("Right");
    const Asset<Material> shared = right.SharedMaterial("Face");

    // Material gives the left renderer a copy of its own, so green set on the shared asset
    // afterwards reaches the right panel and not the left.
    left.Material("Face").color = Colors::Red;
    EXPECT_TRUE(left.HasOwnMaterial("Face"));
    EXPECT_FALSE(right.HasOwnMaterial("Face"));
    shared->color = Colors::Green;
    const Picture picture = Shot();
    EXPECT_EQ(picture.At(Side / 4, Side / 2), Colors::Red);
    EXPECT_EQ(picture.At(Side * 3 / 4, Side / 2), Colors::Green);
    EXPECT_EQ(left.SharedMaterial("Face"), shared) << "the shared asset stays in place for a later swap back";
}

TEST_F(RenderingTest, SeeThroughSurfacesBlendBackToFrontWhateverTheirOrder) {
    for (const bool nearFirst : {true, false}) {
        const std::string nearPanel = Panel("Near", "RedGlass", {0, 0, 3}),
                          farPanel = Panel("Far", "BlueGlass", {0, 0, 5});
        Build(Eye() + (nearFirst ? nearPanel + farPanel : farPanel + nearPanel));
        // Over black, the blue glass gives 0.5 blue; the red glass over it gives 0.5 red and
        // halves the blue to 0.25. Drawn the other way round, the two numbers would change places.
        const Color middle = Middle(Shot());
        EXPECT_NEAR(middle.r, 0.5f, 0.01f) << nearFirst;
        EXPECT_NEAR(middle.b, 0.25f, 0.01f) << nearFirst;
    }
}

TEST_F(RenderingTest, WhatNoCameraSeesIsNeitherDrawnNorVisibleEvenWithoutDrawing) {
    Build(Eye() + Panel("Ahead", "Red", {0, 0, 3}) + Panel("Behind", "Green", {0, 0, -3}) +
          Panel("Far", "Blue", {0, 0, 40}));
    The<Camera>("Eye").SetCullDistance("Default", 20);
    int appeared = 0, vanished = 0;
    MeshRenderer& behind = The<MeshRenderer>("Behind");
    behind.onBecameVisible.AddListener(nullptr, [&] { ++appeared; });
    behind.onBecameInvisible.AddListener(nullptr, [&] { ++vanished; });

    Step();
    EXPECT_TRUE(The<MeshRenderer>("Ahead").IsVisible());
    EXPECT_FALSE(behind.IsVisible());
    EXPECT_FALSE(The<MeshRenderer>("Far").IsVisible()) << "beyond its layer's cull distance";
    Shot();
    EXPECT_EQ(engine->Get<Renderer>().LastFrame().draws, 1);

    // Here it stands covered by the nearer panel, but visible means within a camera's view and
    // reach, not uncovered.
    Named("Behind").SetPosition({0, 0, 4});
    Step();
    EXPECT_TRUE(behind.IsVisible());
    Named("Behind").SetPosition({0, 0, -4});
    Step();
    EXPECT_FALSE(behind.IsVisible());
    // Being out of sight from the start raises no event; the one vanishing is the move back behind
    // the camera.
    EXPECT_EQ(appeared, 1);
    EXPECT_EQ(vanished, 1);
}

TEST_F(RenderingTest, TheQualityTierShortensEveryCamerasCullDistancesAndWhatNearsOneFadesIntoTheHaze) {
    // 10 m away, under a cull distance of 13 m: clear at full reach; beyond it once the low tier takes 30 % off or the
    // camera halves its own; within the last fifth of the reach, part way into the horizon's colour.
    const Color horizon = Lighting{}.horizon;
    // The fade takes the last fifth of the reach. With 13 m it starts at 10.4, beyond the panel;
    // with 11 m it starts at 8.8, so the panel is about half way through. The low tier makes 13
    // into 9.1 and the halved scale makes it 6.5, both short of the panel's 10.
    for (const auto& [tier, cameraScale, metres, seen] : {std::tuple{QualityTier::High, 1.f, 13.f, true},
                                                          {QualityTier::Low, 1.f, 13.f, false},
                                                          {QualityTier::High, 0.5f, 13.f, false},
                                                          {QualityTier::High, 1.f, 11.f, true}}) {
        Build(Eye() + Panel("Far", "Blue", {0, 0, 10}));
        Camera& eye = The<Camera>("Eye");
        eye.SetCullDistance("Default", metres);
        eye.SetCullDistanceScale(cameraScale);
        engine->Get<Renderer>().SetTier(tier);
        Step();
        const std::string label = fmt::format("tier {} scale {} reach {}", static_cast<int>(tier), cameraScale, metres);
        EXPECT_EQ(The<MeshRenderer>("Far").IsVisible(), seen) << label;
        const Color middle = Middle(Shot());
        if (!seen) {
            EXPECT_EQ(middle, Colors::Black) << label;
        } else if (metres > 12) {
            EXPECT_EQ(middle, Colors::Blue) << label;
        } else {
            // The panel has no red of its own, so what shows here comes from the horizon's colour.
            EXPECT_GT(middle.r, 0.2f) << label << ": fading";
            EXPECT_LT(middle.r, horizon.r - 0.1f) << label << ": not yet gone";
        }
    }
}

TEST_F(RenderingTest, OnlyTheHighTierSmoothsEdgesAndTheWindowShowsWhatAPictureShows) {
    Build(Eye() + Panel("Tilted", "Red", {0, 0, 3}, "rotation: [0, 0, 30],"));
    Renderer& renderer = engine->Get<Renderer>();
    for (const QualityTier tier : {QualityTier::Low, QualityTier::High}) {
        renderer.SetTier(tier);
        const Picture picture = Shot();
        int mixed = 0;
        for (size_t i = 0; i < picture.pixels.size(); i += Picture::Channels)
            mixed += picture.pixels[i] > 20 && picture.pixels[i] < 235;
        // The tilt makes the edges cross pixels at a slant. With smoothing, more than 16 pixels
        // must hold a mixed red; without it, no more than that may.
        EXPECT_EQ(mixed > Side / 2, tier == QualityTier::High) << static_cast<int>(tier) << ": " << mixed;

        // A window without a display keeps what was drawn into it once shown.
        renderer.Draw();
        Picture screen = Picture::Filled(Side, Side, Colors::Black);
        // Reads the window's own frame. GL gives the bottom row first while a Picture starts at
        // the top, hence the flip.
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glReadPixels(0, 0, Side, Side, GL_RGBA, GL_UNSIGNED_BYTE, screen.pixels.data());
        screen.FlipRows();
        EXPECT_EQ(screen.pixels, picture.pixels) << static_cast<int>(tier);
    }
}

TEST_F(RenderingTest, ACameraMapsPointsToTheScreenAndBack) {
    Build("- {name: Eye, position: [1, 2, -3], rotation: [10, 30, 0], Camera: {fieldOfView: 50}}\n");
    const Camera& eye = The<Camera>("Eye");
    // x and y are pixels and z is the depth; the points take in a corner, the middle and the right
    // edge.
    for (const Vec3& screen : {Vec3(0, 0, 5), Vec3(Side / 2, Side / 2, 1), Vec3(Side, Side / 4, 30)}) {
        const Vec3 world = eye.ScreenToWorldPoint(screen);
        const Vec3 back = eye.WorldToScreenPoint(world);
        EXPECT_NEAR(back.x, screen.x, 1e-3f);
        EXPECT_NEAR(back.y, screen.y, 1e-3f);
        EXPECT_NEAR(back.z, screen.z, 1e-3f);
        const Ray ray = eye.ScreenPointToRay(Vec2(screen));
        EXPECT_NEAR(Distance(ray.At(Distance(ray.origin, world)), world), 0, 1e-3f);
    }
    EXPECT_NEAR(eye.WorldToScreenPoint(Named("Eye").PointToWorld({0, 0, 4})).x, Side / 2, 1e-3f);
}

TEST_F(RenderingTest, AFarRendererDrawsItsSimplerMesh) {
    ProvideBytes("test/Plain.glb", MeshFromShapes(*ParseYaml("parts: {Face: [{box: [2, 2, 0.02]}]}")));
    ProvideBytes("test/Detailed.glb",
                 MeshFromShapes(*ParseYaml("parts: {Face: [{box: [2, 2, 0.02]}, {box: [1, 1, 0.1]}]}")));
    // A box is 12 triangles, so the detailed mesh has 24 and the plain one 12. The two distances
    // lie either side of the 8 m where the mesh changes. Both meshes are red in the middle, so the
    // count is what tells them apart.
    for (const auto& [distance, triangles] : {std::pair{4.f, 24u}, {12.f, 12u}}) {
        Build(Eye() + "- {name: Panel, position: [0, 0, " + std::to_string(distance) +
              "], MeshRenderer: {mesh: test/Detailed, farMesh: test/Plain, farDistance: 8, materials: {Face: "
              "test/Red}}}");
        EXPECT_EQ(Middle(Shot()), Colors::Red) << distance;
        EXPECT_EQ(engine->Get<Renderer>().LastFrame().triangles, triangles) << distance;
    }
}

// Far off, a model in parts draws as one simpler mesh, the other parts stepping aside; all of them change by the
// model's own distance, so that a part nearer the eye than its model does not stay behind.
TEST_F(RenderingTest, AModelInPartsChangesToItsFarMeshAllAtOnce) {
    ProvideBytes("test/Plain.glb", MeshFromShapes(*ParseYaml("parts: {Face: [{box: [2, 2, 0.02]}]}")));
    ProvideBytes("test/Detailed.glb",
                 MeshFromShapes(*ParseYaml("parts: {Face: [{box: [2, 2, 0.02]}, {box: [1, 1, 0.1]}]}")));
    const std::string far = "farDistance: 8, farFrom: ..,";
    // At 6 m the body's 24 triangles and the side's 12 make 36. At 9 m the side is sqrt(3 * 3 + 7
    // * 7), about 7.6 m, from the eye and would still be near by itself; measured from the car
    // through farFrom it steps aside, which leaves the plain mesh's 12.
    for (const auto& [distance, triangles] : {std::pair{6.f, 36u}, {9.f, 12u}}) {
        Build(Eye() + "- {name: Car, position: [0, 0, " + std::to_string(distance) + "], children: [" +
              "{name: Body, MeshRenderer: {mesh: test/Detailed, farMesh: test/Plain, " + far +
              " materials: {Face: test/Red}}}, {name: Side, position: [3, 0, -2], MeshRenderer: {mesh: test/Panel, " +
              far + " nearOnly: true, materials: {Face: test/Green}}}]}");
        EXPECT_EQ(Middle(Shot()), Colors::Red) << distance;
        EXPECT_EQ(engine->Get<Renderer>().LastFrame().triangles, triangles) << distance;
    }
}

TEST_F(RenderingTest, ParticlesShowAndRunOutTheirLives) {
    Build(Eye() +
          "- {name: Sparks, position: [0, 0, 3], ParticleSystem: {playOnStart: false, lifetime: 0.5, "
          "lifeSpread: 0, speed: 0, startSize: 2, endSize: 2, startColor: [1, 0, 0], endColor: [1, 0, 0]}}\n");
    ParticleSystem& sparks = The<ParticleSystem>("Sparks");
    // The system does not play by itself, so these three particles are all there is, and they end
    // together after 0.5 s.
    sparks.Emit(3);
    EXPECT_TRUE(sparks.IsAlive());
    EXPECT_GT(Middle(Shot()).r, 0.9f);
    StepSeconds(0.6f);
    EXPECT_FALSE(sparks.IsAlive());
    EXPECT_EQ(Middle(Shot()), Colors::Black);

    sparks.Play();
    StepSeconds(0.3f);
    EXPECT_EQ(sparks.ParticleCount(), 3u) << "ten a second by default";
    // Stopping ends the making of new particles but lets the living ones finish, so the count
    // falls to 0 within another lifetime.
    sparks.Stop();
    StepSeconds(0.6f);
    EXPECT_EQ(sparks.ParticleCount(), 0u);
}

TEST_F(RenderingTest, ASpotLightLightsWhatItPointsAt) {
    Provide("test/Grey", "{color: [0.5, 0.5, 0.5]}");
    // No sun, no ambient light and no fog: what the lit wall shows then comes from the spot light
    // alone, and without one it is black.
    const std::string dark =
        "- {name: Sun, rotation: [90, 0, 0], Light: {kind: Sun, intensity: 0}}\n"
        "- {name: Sky, SceneLighting: {skyAmbient: [0, 0, 0], groundAmbient: [0, 0, 0], fog: false}}\n";
    const std::string spot = "- {name: Lamp, position: [0, 0, 1], Light: {kind: Spot, range: 10, spotAngle: 30}}\n";
    Build(Eye() + dark + Panel("Wall", "Grey", {0, 0, 3}));
    EXPECT_EQ(Middle(Shot()), Colors::Black);
    Build(Eye() + dark + spot + Panel("Wall", "Grey", {0, 0, 3}));
    const Picture lit = Shot();
    EXPECT_GT(Middle(lit).r, 0.2f);
    EXPECT_EQ(lit.At(Side / 2 + 9, Side / 2), Colors::Black) << "outside the cone";
}

TEST_F(RenderingTest, ASpriteShowsItsPictureAndABillboardTurnsToTheCamera) {
    ProvideBytes("test/Dot.png", Picture::Filled(4, 4, Colors::Red).EncodePng());
    // At 180 degrees the camera sees the sprite's back, which is drawn unless doubleSided is off.
    // At 90 the sprite is edge on and has no width to show, unless being a billboard turns it to
    // the camera.
    struct Case {
        float turn;
        std::string fields;
        bool shown;
    } cases[] = {{0, "", true},
                 {180, "", true},
                 {180, "doubleSided: false", false},
                 {90, "", false},
                 {90, "billboard: true", true}};
    for (const Case& c : cases) {
        Build(Eye() +
              fmt::format("- {{name: Sign, position: [0, 0, 3], rotation: [0, {}, 0], SpriteRenderer: {{picture: "
                          "test/Dot, width: 1, lit: false, {}}}}}\n",
                          c.turn, c.fields));
        EXPECT_EQ(Middle(Shot()), c.shown ? Colors::Red : Colors::Black) << c.turn << " " << c.fields;
    }
}

TEST_F(RenderingTest, StaticBatchingKeepsThePictureAndSavesDraws) {
    const auto scene = [](bool merged) {
        std::string yaml = Eye();
        const char* materials[] = {"Red", "Green", "Blue"};
        for (int i = 0; i < 9; ++i) {
            // Three columns of one colour each stand 1.5 m apart, with every second panel 1 m
            // farther back. Each panel has its own angle, and the fifth is mirrored by a negative
            // scale, which turns its triangles over unless merging puts their order right.
            const Vec3 at(i % 3 * 1.5f - 1.5f, i / 3 * 1.5f - 1.5f, 6 + i % 2);
            yaml += Panel("Panel" + std::to_string(i), materials[i % 3], at,
                          fmt::format("rotation: [0, {}, 0], scale: [{}, 1, 1],", i * 7, i == 4 ? -0.6f : 0.6f),
                          fmt::format("static: {},", merged));
        }
        return yaml;
    };
    Build(scene(false));
    const Picture apart = Shot();
    const int drawsApart = engine->Get<Renderer>().LastFrame().draws;
    Build(scene(true));
    const Picture merged = Shot();
    EXPECT_EQ(drawsApart, 9);
    EXPECT_EQ(engine->Get<Renderer>().LastFrame().draws, 3);
    EXPECT_EQ(merged.pixels, apart.pixels);

    // The mirrored panel must be seen here, or the black after its move would prove nothing.
    EXPECT_NE(Middle(merged), Colors::Black);
    Named("Panel4").SetPosition({0, 0, -10});
    EXPECT_EQ(Middle(Shot()), Colors::Black) << "a static object that moves is merged again where it stands";
}

TEST_F(RenderingTest, AStaticObjectThatComesOrGoesMergesOnlyItsOwnBlockAgain) {
    // "Far" stands three blocks away from the panels in sight.
    Build(Eye() + Panel("Left", "Red", {-0.6f, 0, 6}, "scale: [0.5, 1, 1],", "static: true,") +
          Panel("Far", "Red", {3 * StaticBatches::BlockMetres, 0, 6}, "", "static: true,") +
          Panel("Right", "Blue", {0.6f, 0, 6}, "scale: [0.5, 1, 1], active: false,", "static: true,"));
    const auto meshes = [&] {
        std::vector<const Mesh*> all;
        for (const StaticBatches::Batch& batch : DrawList::Find()->Batches().All()) all.push_back(batch.mesh.Get());
        return all;
    };
    Shot();
    const std::vector<const Mesh*> before = meshes();
    // There are two batches for one colour, since the left and far panels stand in different
    // blocks; the right one is inactive and has no batch yet.
    ASSERT_EQ(before.size(), 2u);

    Named("Right").SetActive(true);
    EXPECT_EQ(Shot().At(Side / 2 + 3, Side / 2), Colors::Blue) << "the newcomer is drawn";
    const std::vector<const Mesh*> joined = meshes();
    ASSERT_EQ(joined.size(), 3u);
    EXPECT_EQ(std::ranges::count(joined, before[0]) + std::ranges::count(joined, before[1]), 2)
        << "the red blocks keep their meshes";

    Named("Left").SetActive(false);
    EXPECT_EQ(Shot().At(Side / 2 - 3, Side / 2), Colors::Black) << "what went is no longer drawn";
    const std::vector<const Mesh*> left = meshes();
    // The left panel was alone in its red batch, so that batch goes, and the blue one and the far
    // one stay.
    ASSERT_EQ(left.size(), 2u);
    EXPECT_EQ(std::ranges::count(left, before[0]) + std::ranges::count(left, before[1]), 1) << "far keeps its mesh";
}

TEST_F(RenderingTest, SortingLayersAndOrdersDrawSeeThroughSurfacesBeforeDistanceDoes) {
    Provide("sortinglayers", "[Background, Default, Foreground]");
    // A later layer in the list goes on top, then the higher order within a layer, then the nearer
    // surface. So order 5 in Background still stays under Default, and with an unlisted layer the
    // far glass stays below without a fault being reported.
    const struct {
        std::string_view farLayer;
        int farOrder;
        bool farOnTop;
    } cases[] = {{"Default", 0, false},
                 {"Foreground", 0, true},
                 {"Default", 1, true},
                 {"Background", 5, false},
                 {"Nowhere", 0, false}};
    for (const auto& c : cases) {
        Build(Eye() + Panel("Near", "RedGlass", {0, 0, 3}) + Panel("Far", "BlueGlass", {0, 0, 5}));
        MeshRenderer& far = The<MeshRenderer>("Far");
        far.SetSortingLayer(c.farLayer);
        far.SetSortingOrder(c.farOrder);
        const Color middle = Middle(Shot());
        // The glass drawn last gives half the colour, the one under it a quarter.
        EXPECT_NEAR(middle.b, c.farOnTop ? 0.5f : 0.25f, 0.01f) << c.farLayer << " " << c.farOrder;
        EXPECT_NEAR(middle.r, c.farOnTop ? 0.25f : 0.5f, 0.01f) << c.farLayer << " " << c.farOrder;
    }
    EXPECT_THAT(TakeFaults(), testing::IsEmpty());
}

TEST_F(RenderingTest, ARenderersOwnTextureOffsetScrollsOnlyItsPicture) {
    Build(Eye() + Panel("Scrolled", "Red", {-1.1f, 0, 3}) + Panel("Still", "Red", {1.1f, 0, 3}));
    Picture halves = Picture::Filled(8, 1, Colors::Green);
    for (int x = 4; x < 8; ++x) halves.Set(x, 0, Colors::Blue);
    const auto texture = Asset<Texture>::Make(std::move(halves));
    // Each renderer gets a material of its own here; on a shared one the offset would move both
    // pictures.
    for (MeshRenderer* renderer : {&The<MeshRenderer>("Scrolled"), &The<MeshRenderer>("Still")}) {
        Material& face = renderer->Material("Face");
        face.color = Colors::White;
        face.texture = texture;
        face.tiling = Vec2(0.5f);  // the panel spans two units of texture
    }
    const Picture before = Shot();
    // The picture is half green and half blue, so an offset of 0.5 makes its halves change places,
    // which is what the swapped columns below look for.
    The<MeshRenderer>("Scrolled").Material("Face").offset = Vec2(0.5f, 0);
    const Picture after = Shot();
    const auto at = [](const Picture& picture, int x) { return picture.At(x, Side / 2); };
    // The panels' middles fall at about columns 6 and 26, so each pair has one column on either
    // side.
    const int scrolledLeft = 4, scrolledRight = 11, stillLeft = 21, stillRight = 28;
    ASSERT_NE(at(before, scrolledLeft), at(before, scrolledRight)) << "each half of the picture shows";
    EXPECT_EQ(at(after, scrolledLeft), at(before, scrolledRight));
    EXPECT_EQ(at(after, scrolledRight), at(before, scrolledLeft));
    EXPECT_EQ(at(after, stillLeft), at(before, stillLeft));
    EXPECT_EQ(at(after, stillRight), at(before, stillRight));
}

TEST_F(RenderingTest, GradientPlanesFillTheViewBehindTheScene) {
    // The backdrop camera comes first, sees the hidden layer alone and clears the colour. The
    // scene's camera clears just the depth, so the gradient stays wherever the scene draws
    // nothing. The two planes start without a mesh and get theirs in the loop below.
    Build(Eye("Backdrop", "depth: -1, cullingMask: [Hidden], clear: Color, background: [0, 0, 0]") +
          Eye("Scene", "cullingMask: [Default], clear: Depth") + Panel("Front", "Green", {0, 0, 6}) +
          "- {name: Upper, layer: Hidden, MeshRenderer: {}}\n- {name: Lower, layer: Hidden, MeshRenderer: {}}\n");
    // Heights run from 0 at the bottom of the view to 1 at the top. The bands meet at 0.5, both in
    // white, so the middle row is nearly white whichever band it falls in.
    const GradientBand bands[] = {{1, 0.5f, Colors::Red, Colors::White}, {0.5f, 0, Colors::White, Colors::Blue}};
    for (const auto& [name, band] : {std::pair{"Upper", bands[0]}, {"Lower", bands[1]}}) {
        MeshRenderer& plane = The<MeshRenderer>(name);
        plane.SetMesh(GradientPlaneMesh(band));
        plane.SetSharedMaterial("0", GradientPlaneMaterial());
    }
    const Picture picture = Shot();
    const Color top = picture.At(1, 0), bottom = picture.At(1, Side - 1), middle = picture.At(1, Side / 2);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.b, 0.1f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_LT(bottom.r, 0.1f);
    EXPECT_GT(middle.r, 0.85f);
    EXPECT_GT(middle.b, 0.85f);
    EXPECT_EQ(picture.At(Side - 2, 0), top) << "the band is as wide as the view";
    EXPECT_EQ(Middle(picture), Colors::Green) << "the scene draws over it";
}

}  // namespace
}  // namespace kerbside
