/*
 * Builds a canvas of localised texts, an image, a language button and a switch, then changes the
 * language and checks what each one shows. The change comes either from a tap on the button or
 * from a direct call, and the tests step before they expect the components to have followed it. A
 * missing or empty text leaves the old one standing. The change of letter case is a plain function
 * and is checked on its own.
 */
#include "game/framework/localisation/LocalisationComponents.h"

#include "engine/platform/Prefs.h"
#include "engine/render/Picture.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

// Garage has an empty Russian text, and Menu.Nothing, which one label asks for, is not listed at
// all.
constexpr std::string_view Table = R"(
languages: [{Name: English}, {Name: Russian}, {Name: Arabic}]
entries:
  - {Key: Menu.Play, Languages: [Play, Играть, العب]}
  - {Key: Menu.Garage, Languages: [Garage, "", Garage]}
)";

class LocalisationComponentsTest : public PointingTest {
protected:
    LocalisationComponentsTest() {
        GlobalLocalisation::Clear();
        Provide("Localisation", Table);
        ProvideBytes("ui/Flag.png", Picture::Filled(4, 4, Colors::Red).EncodePng());
        // The table and the language must be in place before Build, because the texts are expected
        // in English straight after it, without a step.
        Prefs::SetString("Language", "English");
        Build(R"(
- {name: Game, GameManager: {}}
- name: Canvas
  Canvas: {}
  children:
    - {name: Play, UiRect: {sizeDelta: [300, 60]}, Text: {text: Start, lineSpacing: 1.5}, LocaliseText: {Key: Menu.Play}}
    - {name: ByText, UiRect: {}, Text: {text: Menu.Play}, LocaliseText: {}}
    - {name: Garage, UiRect: {}, Text: {text: Workshop}, LocaliseText: {Key: Menu.Garage}}
    - {name: Missing, UiRect: {}, Text: {text: Kept}, LocaliseText: {Key: Menu.Nothing}}
    - name: Flag
      UiRect: {}
      Image: {}
      LocaliseImage:
        Sprite:
          Default: {texture: ui/Flag, pixelsPerUnit: 1}
          LocalisedObjects: [{Language: Russian, Object: {texture: ui/Flag, pixelsPerUnit: 2}}]
    - name: Russian
      UiRect: {anchoredPosition: [0, -200], sizeDelta: [200, 64]}
      Image: {}
      Button: {}
      OnButtonClickSetLanguage: {Language: Russian}
    - {name: Switch, EnableIfLanguage: {Language: Russian, Run: OnUpdate, ConditionMetGameObject: ../Cyrillic}}
    - {name: Cyrillic, active: false}
)");
    }
    // Reads the label as it stands now, without asking for a redraw.
    const std::string& Shown(std::string_view name) { return The<Text>("Canvas/" + std::string(name)).GetText(); }
};

TEST_F(LocalisationComponentsTest, ATapOnALanguageButtonRedrawsEveryText) {
    EXPECT_EQ(Shown("Play"), "Play");
    // This label has no Key, so its own initial text, Menu.Play, served as one.
    EXPECT_EQ(Shown("ByText"), "Play");
    EXPECT_EQ(Shown("Missing"), "Kept");
    // Both sprites use the same texture, so pixelsPerUnit is what tells them apart: 1 for the
    // default, 2 for Russian.
    EXPECT_EQ(The<Image>("Canvas/Flag").GetSprite()->pixelsPerUnit, 1);

    Tap("Canvas/Russian");
    Step(2);
    EXPECT_EQ(GlobalLocalisation::Language(), "Russian");
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
    EXPECT_EQ(Shown("Play"), "Играть");
    EXPECT_EQ(Shown("Garage"), "Garage");  // an empty text keeps what is shown
    EXPECT_EQ(Shown("Missing"), "Kept");
    EXPECT_EQ(The<Image>("Canvas/Flag").GetSprite()->pixelsPerUnit, 2);
    EXPECT_TRUE(Named("Canvas/Cyrillic").IsActiveSelf());
}

TEST_F(LocalisationComponentsTest, ArabicLinesStackUpwards) {
    GlobalLocalisation::SetLanguage("Arabic");
    Step();
    EXPECT_EQ(Shown("Play"), "العب");
    // The sign of the authored 1.5 is turned for Arabic, and has to come back exactly for English,
    // so the flip must not build on itself.
    EXPECT_FLOAT_EQ(The<Text>("Canvas/Play").LineSpacing(), -1.5f);
    GlobalLocalisation::SetLanguage("English");
    Step();
    EXPECT_FLOAT_EQ(The<Text>("Canvas/Play").LineSpacing(), 1.5f);
}

TEST_F(LocalisationComponentsTest, ADisabledTextIsRedrawnOnlyWhenAskedAgain) {
    The<LocaliseText>("Canvas/Play").SetEnabled(false);
    GlobalLocalisation::SetLanguage("Russian");
    Step();
    EXPECT_EQ(Shown("Play"), "Play");
    // Being disabled stops the reaction to a language change, but not a direct SetValue, which
    // writes to the label at once.
    The<LocaliseText>("Canvas/Play").SetValue("Go");
    EXPECT_EQ(Shown("Play"), "Go");
}

TEST(LocaliseTextModifier, ChangesCaseByTheChosenRule) {
    using M = LocaliseText::ModifierType;
    const struct {
        M modifier;
        std::string_view text, shown;
    } cases[] = {
        {M::None, "Left Turn", "Left Turn"},
        {M::LowerCase, "ЛЕВЫЙ Turn", "левый turn"},
        {M::UpperCase, "left turn", "LEFT TURN"},
        {M::Title, "left turn", "Left Turn"},
        {M::Title, "free ABS check", "Free ABS Check"},
        {M::FirstCapital, "LEFT TURN", "Left turn"},
        {M::FirstCapital, "ЛЕВЫЙ ПОВОРОТ", "Левый поворот"},
        {M::FirstCapital, "", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(ApplyModifier(c.modifier, std::string(c.text)), c.shown) << c.text;
}

}  // namespace
}  // namespace kerbside
