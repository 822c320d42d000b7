/*
 * Checks display effects on a two-slot sign and a canvas: scrolling textures, sorting layers and
 * colour gradients. The scroller tests watch which materials get a copy of their own, because
 * others may share the original. The gradient tests draw a small picture and read single pixels,
 * at points chosen away from or on top of the objects in front. Faulty set-ups must be reported in
 * the log and leave nothing half made.
 */
#include "bake/Art.h"
#include "bake/Yaml.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/UiTest.h"
#include "game/framework/display/GradientBackgroundSplitMiddle.h"
#include "game/framework/display/RendererEffects.h"
#include "game/framework/ui/GradientBackground.h"

namespace kerbside {
namespace {

constexpr int Side = 32;

class RendererEffectsTest : public UiTest {
protected:
    RendererEffectsTest() {
        // Two parts give the mesh two material slots. Face is smaller than Plate but thicker, so
        // it stands out in front.
        ProvideBytes("test/Sign.glb",
                     MeshFromShapes(*ParseYaml("parts: {Plate: [{box: [2, 2, 0.02]}], Face: [{box: [1, 1, 0.1]}]}")));
        // Unlit, so a drawn pixel has exactly this green.
        Provide("test/Plain", "{color: [0, 1, 0], lit: false}");
    }
};

TEST_F(RendererEffectsTest, TheScrollerMovesOnlyItsOwnSlotsTextureAndOnlyWhileTheRendererDraws) {
    Build(R"(
- name: Sign
  MeshRenderer: {mesh: test/Sign, materials: {Plate: test/Plain, Face: test/Plain}, static: true}
  ScrollMaterialComponent: {MaterialIndex: 1, AnimationRate: [0.5, -1]}
)");
    MeshRenderer& sign = The<MeshRenderer>("Sign");
    EXPECT_FALSE(sign.IsStatic()) << "a merged batch would not scroll";
    // The names are read from the mesh, because MaterialIndex counts its slots and their order is
    // not assumed here.
    const std::string scrolled = sign.GetMesh()->SlotName(1), other = sign.GetMesh()->SlotName(0);
    // Thirty steps are one second, so the offset equals the rate. It is not wrapped into 0 to 1,
    // as the -1 shows.
    Step(30);
    const Vec2 second = The<ScrollMaterialComponent>("Sign").Offset();
    EXPECT_NEAR(second.x, 0.5f, 1e-4f);
    EXPECT_NEAR(second.y, -1, 1e-4f);
    EXPECT_EQ(sign.Material(scrolled).offset, second);
    EXPECT_FALSE(sign.HasOwnMaterial(other)) << "the other slot keeps sharing its material";
    EXPECT_EQ(sign.SharedMaterial(scrolled)->offset, Vec2(0)) << "others with the same material stand still";

    sign.SetEnabled(false);
    Step(30);
    EXPECT_EQ(sign.Material(scrolled).offset, second) << "a hidden renderer is left alone";
    // Two seconds at 0.5 give 1, while the material still has the 0.5 it had when the renderer was
    // disabled.
    EXPECT_NEAR(The<ScrollMaterialComponent>("Sign").Offset().x, 1, 1e-4f) << "the scroll runs on meanwhile";
}

TEST_F(RendererEffectsTest, TheScrollerWarnsOnceOfASlotOrTextureItCannotScroll) {
    std::vector<std::string> warnings;
    const Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Warning) warnings.emplace_back(message);
    });
    Build(R"(
- {name: Missing, MeshRenderer: {mesh: test/Sign, materials: {Plate: test/Plain}}, ScrollMaterialComponent: {MaterialIndex: 4}}
- {name: Bumps, MeshRenderer: {mesh: test/Sign, materials: {Plate: test/Plain}}, ScrollMaterialComponent: {TextureName: _BumpMap}}
)");
    Step(3);
    // One warning for each object after three frames, so neither repeats itself every frame.
    EXPECT_EQ(warnings.size(), 2u);
    // It gave up before asking for a material of its own, which would have ended the sharing for
    // nothing.
    EXPECT_FALSE(The<MeshRenderer>("Bumps").HasOwnMaterial("Plate"));
}

TEST_F(RendererEffectsTest, TheSortingLayerIsSetByNameAtStart) {
    Provide("sortinglayers", "[Background, Default, Foreground]");
    Build(R"(
- {name: Marker, MeshRenderer: {mesh: test/Sign}, SetSortingLayer: {SortingOrder: 3}}
- {name: Shadow, MeshRenderer: {mesh: test/Sign}, SetSortingLayer: {SortingLayerName: Background}}
)");
    // Layers count from Default, which is 0, so the entry after it is 1 and the one before it -1.
    // Marker names no layer and gets Foreground.
    EXPECT_EQ(The<MeshRenderer>("Marker").SortingLayer(), 1) << "Foreground, one above Default";
    EXPECT_EQ(The<MeshRenderer>("Marker").SortingOrder(), 3);
    EXPECT_EQ(The<MeshRenderer>("Shadow").SortingLayer(), -1);
}

TEST_F(RendererEffectsTest, ASplitGradientFillsTheViewBehindTheScene) {
    Build(R"(
- name: Eye
  Camera: {clear: Sky}
  GradientBackgroundSplitMiddle: {TopColor: [1, 0, 0], MiddleColor: [1, 1, 1], BottomColor: [0, 0, 1], GradientLayer: 40}
- {name: Post, position: [0, 0, 20], MeshRenderer: {mesh: test/Sign, materials: {Plate: test/Plain, Face: test/Plain}}}
)");
    const Camera& eye = The<Camera>("Eye");
    const Camera& backdrop = The<Camera>("Gradient Cam");
    // The scene asked for Sky, but clearing the colours would wipe out the gradient that the
    // backdrop camera has drawn. Its depth, one lower, makes it draw first.
    EXPECT_EQ(eye.Clear(), CameraClear::Depth);
    EXPECT_FALSE(eye.CullingMask().Has(31)) << "the layer is clamped to the last one, which only the backdrop sees";
    EXPECT_EQ(backdrop.CullingMask(), LayerMask::Only(31));
    EXPECT_EQ(backdrop.Depth(), eye.Depth() - 1);

    const Picture picture = Draw(Side, Side);
    // Column 1 lies beside the post in the middle of the view. Green separates the bands: white
    // has it in full, while red and blue have none.
    const Color top = picture.At(1, 0), middle = picture.At(1, Side / 2), bottom = picture.At(1, Side - 1);
    EXPECT_GT(top.r, 0.9f);
    EXPECT_LT(top.g, 0.15f);
    EXPECT_GT(middle.g, 0.85f);
    EXPECT_GT(bottom.b, 0.9f);
    EXPECT_LT(bottom.g, 0.15f);
    EXPECT_EQ(picture.At(Side / 2, Side / 2), Colors::Green) << "the scene draws in front";
}

TEST_F(RendererEffectsTest, ASplitGradientWithoutACameraSaysSoAndMakesNothing) {
    std::vector<std::string> errors;
    const Log::Listener listener([&](Severity severity, std::string_view message) {
        if (severity == Severity::Error) errors.emplace_back(message);
    });
    Build("- {name: Lost, GradientBackgroundSplitMiddle: {}}");
    EXPECT_THAT(errors, testing::ElementsAre("You must attach a GradientBackground script to the same gameobject as a "
                                             "Camera"));
    // Both helper objects must be missing, so the check for a camera has to come before they are
    // made.
    EXPECT_FALSE(Object::Find("Gradient Cam"));
    EXPECT_FALSE(Object::Find("Gradient Plane"));
}

TEST_F(RendererEffectsTest, AScreenGradientBlendsOnlyBetweenItsBoundsAndHoldsEachColourBeyond) {
    Build(R"(
- name: Hud
  Canvas: {}
  children:
    - {name: Back, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1]},
       GradientBackground: {TopColor: [1, 0, 0], BottomColor: [0, 0, 1], NormalisedTop: 0.75, NormalisedBottom: 0.25}}
)");
    // The bounds are measured from the bottom: at a height of 40, 0.75 is row 10 from the top and
    // 0.25 is row 30. Rows 1 and 8 are therefore pure red, 32 and 38 pure blue, and 20 lies half
    // way.
    const Picture picture = Draw(Side, 40);
    const auto row = [&](int fromTop) { return picture.At(Side / 2, fromTop); };
    EXPECT_EQ(row(1), Colors::Red);
    EXPECT_EQ(row(8), Colors::Red);
    EXPECT_EQ(row(32), Colors::Blue);
    EXPECT_EQ(row(38), Colors::Blue);
    EXPECT_NEAR(row(20).r, 0.5f, 0.1f) << "half way between the bounds";
    EXPECT_NEAR(row(20).b, 0.5f, 0.1f);
}

}  // namespace
}  // namespace kerbside
