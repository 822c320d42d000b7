/*
 * Reads theme values by name from code, then builds a chip whose template uses the same names and
 * compares the results.
 */
#include "engine/ui/Theme.h"

#include "engine/ui/Image.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

class ThemeTest : public SceneTest {};

TEST_F(ThemeTest, TheBakedThemeServesCodeAndTemplatesAlike) {
    EXPECT_EQ(Theme::GetColor("color.accent"), Color::FromRgb(0xFF8A1F));
    EXPECT_EQ(Theme::Number("type.body"), 24);
    EXPECT_GE(Theme::Number("size.target"), 48);
    EXPECT_THROW(Theme::GetColor("color.nothing"), ContentError);
    // This name exists but holds a number, so asking for it as a colour throws just like an
    // unknown name.
    EXPECT_THROW(Theme::GetColor("type.body"), ContentError);

    Provide("ui/Chip", "{name: Chip, Image: {color: =color.accent, cornerRadius: =radius.pill}}");
    Build("- {name: Holder, children: [{from: ui/Chip}]}");
    EXPECT_EQ(The<Image>("Holder/Chip").GetColor(), Theme::GetColor("color.accent"));
    EXPECT_EQ(The<Image>("Holder/Chip").CornerRadius(), Theme::Number("radius.pill"));
}

}  // namespace
}  // namespace kerbside
