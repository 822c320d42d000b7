/*
 * Checks the settings screens: moving between scenes, links, steering pictures, the choice of
 * language, the text tables and the player's profile. Some tests load the shipped scene by name,
 * others provide a small one of their own so that only the component in question is present.
 * Language, preferences and medal counts are shared state outside the scenes, so a test sets them
 * before it builds a page that reads them on starting. Analytics events land in `sent`, which the
 * base fixture fills. Two tests use no screen at all and go through every entry of the text
 * tables.
 */
#include <regex>

#include "Recorder.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiLayout.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Toggle.h"
#include "game/framework/localisation/GlobalLocalisation.h"
#include "game/framework/localisation/LocalisationData.h"
#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/items/Player.h"
#include "game/results/MedalUnlockManager.h"
#include "game/settings/LanguagePickers.h"
#include "game/settings/LocaleFlagMapping.h"
#include "game/settings/Profile.h"
#include "game/settings/SettingsManager.h"
#include "game/settings/SettingsPieces.h"
#include "game/state/VeskGameConstants.h"
#include "kits/ui/SegmentedControl.h"

namespace kerbside {
namespace {

using Vesk = VeskGameConstants;

class ScreensTest : public SettingsSceneTest {
protected:
    // The loaded tables and the chosen language are global and would otherwise carry over into the
    // next test.
    ~ScreensTest() override { GlobalLocalisation::Clear(); }
};

TEST_F(ScreensTest, TheSettingsScreenGoesBackToWhatIsUnderIt) {
    Provide("scenes/Settings", R"(
- {name: Settings, SettingsManager: {Manual_on: ./On, Manual_off: ./Off},
   children: [{name: On, UiRect: {}}, {name: Off, UiRect: {}}]}
)");
    Provide("scenes/Menu", "- {name: MenuRoot}");
    BuildPage("- {name: Under}");
    // Loaded on top of "Under", so there is a scene to go back to. The later load without a mode
    // replaces everything, which leaves the screen alone and makes `GoBack` open the menu.
    Scenes::Load("Settings", LoadMode::Additive);
    Step();
    // Read rather than assumed, so the checks hold whichever gearbox is the default.
    const bool manual = Vesk::IsManualTransmission();
    // The gear button only shows the state it would switch to; the same button's store makes the switch.
    The<SettingsManager>("Settings").MaultransmissionBtn();
    EXPECT_EQ(Vesk::IsManualTransmission(), manual);
    EXPECT_EQ(Named("Settings/On").IsActiveSelf(), !manual);
    The<SettingsManager>("Settings").StoreTransmission();
    EXPECT_EQ(Vesk::IsManualTransmission(), !manual);
    EXPECT_EQ(Named("Settings/On").IsActiveSelf(), Vesk::IsManualTransmission()) << "shown as stored";

    // Outside a lesson it only unloads itself; alone it opens the menu.
    The<SettingsManager>("Settings").GoBack();
    Step();
    EXPECT_FALSE(Scenes::IsLoaded("Settings"));
    EXPECT_FALSE(Scenes::IsLoaded("Pause"));
    Scenes::Load("Settings");
    Step();
    The<SettingsManager>("Settings").GoBack();
    Step();
    EXPECT_TRUE(Scenes::IsLoaded("Menu"));
}

TEST_F(ScreensTest, TheShippedSettingsScreenHidesALinkWithoutAnAddressAndOpensOneWithIt) {
    Installation::Override("moreGamesPage", "");
    Installation::Override("privacyPolicyUrl", "file:///etc/passwd");
    Scenes::Load("Settings");
    Step();
    EXPECT_FALSE(Named("Settings/Card/Links/MoreGames").IsActive());
    EXPECT_FALSE(Named("Settings/Card/Links/Privacy").IsActive()) << "a local file is no address";

    Installation::Override("moreGamesPage", "https://example.org/games");
    // Loaded afresh because the screen decides about its links while starting; the new address has
    // to be in place by then.
    Scenes::Load("Settings");
    Step();
    ASSERT_TRUE(Named("Settings/Card/Links/MoreGames").IsActive());
    The<SettingsManager>("Settings").MoreGames();
    EXPECT_EQ(Links::Opened(), std::vector<std::string>{"https://example.org/games"});
}

TEST_F(ScreensTest, TheShippedSettingsScreenDrawsEachWayOfSteeringForTheHandTheSwitchShows) {
    Scenes::Load("Settings");
    Step();
    const Image& wheel = The<Image>("Settings/Card/Controls/Steering/Choice/Wheel/Layout");
    const Image& buttons = The<Image>("Settings/Card/Controls/Steering/Choice/Buttons/Layout");
    SettingsManager& screen = The<SettingsManager>("Settings");
    // Without this, missing pictures would compare equal as nulls below and the test would pass
    // with nothing drawn.
    ASSERT_TRUE(screen.leftSteering && screen.rightSteering && screen.leftButton && screen.rightButton);
    Toggle& flip = The<Toggle>("Settings/Card/Controls/Hand/Switch");
    // Three values make the switch change in both directions, whatever state it starts in. The
    // stored choice is 1 for left and 2 for right.
    for (const bool left : {true, false, true}) {
        flip.SetIsOn(left);
        EXPECT_EQ(wheel.GetSprite(), left ? screen.leftSteering : screen.rightSteering) << left;
        EXPECT_EQ(buttons.GetSprite(), left ? screen.leftButton : screen.rightButton) << left;
        EXPECT_EQ(Prefs::GetInt("drive"), left ? 1 : 2);
    }
}

TEST_F(ScreensTest, TheInstructorTextsAreLitWhileATabPageShowsAndWhiteWhenTheChoiceStandsAlone) {
    Provide("scenes/Settings", R"(
- name: Settings
  SettingsManager: {controlsPanel: ./Controls, tutorialsPanel: ./Help, selectInstructorPanel: ./Instructors,
                    SelectInstructor_p1: ./Instructors/P1, SelectInstructor_p2: ./Instructors/P2}
  children:
    - {name: Controls, UiRect: {}}
    - {name: Help, UiRect: {}}
    - {name: Instructors, UiRect: {}, children: [{name: P1, UiRect: {}, Text: {}}, {name: P2, UiRect: {}, Text: {}}]}
)");
    Scenes::Load("Settings");
    Step();
    SettingsManager& screen = The<SettingsManager>("Settings");
    const Color lit{0.96f, 0.85f, 0, 1}, white{1, 1, 1, 1};
    // The two tab pages are each followed by a check of a different text, so both instructors are
    // seen lit once.
    screen.ShowControlsPanel();
    Step();
    EXPECT_EQ(The<Text>("Settings/Instructors/P1").GetColor(), lit);
    screen.ShowTutorials();
    Step();
    EXPECT_EQ(The<Text>("Settings/Instructors/P2").GetColor(), lit);
    // `true` asks for the choice on its own, without a tab page. Both texts were lit before, so
    // white here means that the colour was really put back.
    screen.ShowInstructorSelect(true);
    Step();
    EXPECT_EQ(The<Text>("Settings/Instructors/P1").GetColor(), white);
    EXPECT_EQ(The<Text>("Settings/Instructors/P2").GetColor(), white);
}

TEST_F(ScreensTest, TheLanguageRowNamesEachLanguageInItsOwnWordsAndArabicTurnsTheLayout) {
    // The inactive template is copied once for each language, and each copy bears the language's
    // name, which is how the labels are found below. The control reports a change by calling
    // `LanguageChanged` on the same object.
    BuildPage(R"(
- {name: Template, active: false, UiRect: {}, Segment: {label: ./Label}, children: [{name: Label, UiRect: {}, Text: {}}]}
- name: Languages
  UiRect: {}
  SegmentedControl: {onValueChanged: [{target: /Languages, call: CreateLanguageButtons.LanguageChanged}]}
  CreateLanguageButtons: {Prefab: /Template}
- {name: Caption, UiRect: {}, Text: {text: "Title", lineSpacing: 1.2}, LocalisationFixerScript: {}}
- {name: Note, UiRect: {}, Text: {}, SettingsIcloud: {icloudText: /Note}}
)");
    const std::vector<std::string>& languages = GlobalLocalisation::SupportedLanguages();
    // The order matters as well as the names: the segments follow it, so index 5 below is Arabic
    // and index 2 is German.
    ASSERT_EQ(languages, (std::vector<std::string>{"English", "French", "German", "Spanish", "Russian", "Arabic"}));
    std::vector<std::string> names;
    for (const std::string& language : languages)
        names.push_back(The<Text>("Languages/" + language + "/Label").GetText());
    EXPECT_EQ(names, (std::vector<std::string>{"ENGLISH", "FRANÇAIS", "DEUTSCH", "ESPAÑOL", "РУССКИЙ", "العربية"}));

    The<SegmentedControl>("Languages").SetSelectedIndex(5);
    Step(2);
    EXPECT_EQ(GlobalLocalisation::Language(), "Arabic");
    EXPECT_TRUE(UiLayout::IsRightToLeft());
    // Right-to-left layout turns the sign of the line spacing and keeps its size, 1.2 to -1.2.
    // Going back to German must restore 1.2, not turn the sign once more or leave it.
    EXPECT_FLOAT_EQ(The<Text>("Caption").LineSpacing(), -1.2f);
    EXPECT_THAT(sent, testing::Contains("select_language default_language=english change_language=arabic"));

    The<SegmentedControl>("Languages").SetSelectedIndex(2);
    Step(2);
    EXPECT_FALSE(UiLayout::IsRightToLeft());
    EXPECT_FLOAT_EQ(The<Text>("Caption").LineSpacing(), 1.2f);
    EXPECT_EQ(The<Text>("Note").GetText(), "DEIN FORTSCHRITT BLEIBT AUF DIESEM GERÄT") << "the note is written again";
}

TEST_F(ScreensTest, AFixedToggleTriesItsOwnLanguageAndAFlagIsFoundInAnyLetterCase) {
    // French is tied to the toggle that is off, so one page covers a toggle that is off, one with
    // a known language and one whose language has no texts.
    BuildPage(R"(
- {name: German, UiRect: {}, Toggle: {isOn: true}}
- {name: Turkish, UiRect: {}, Toggle: {isOn: true}}
- {name: Off, UiRect: {}, Toggle: {isOn: false}}
- {name: Page, LanguageSelection: {German: /German, Turkish: /Turkish, French: /Off}}
)");
    GlobalLocalisation::Load();
    GlobalLocalisation::SetLanguage("English");
    LanguageSelection& page = The<LanguageSelection>("Page");
    page.SelectFrench();
    EXPECT_EQ(GlobalLocalisation::Language(), "English") << "its toggle is off";
    page.SelectGerman();
    EXPECT_EQ(GlobalLocalisation::Language(), "German");
    page.SelectTurkish();
    // A language missing from the tables is refused and the one before it stays, rather than
    // falling back to English.
    EXPECT_EQ(GlobalLocalisation::Language(), "German") << "the text tables have no Turkish";

    const Asset<LocaleFlagMapping> flags = Resources::Load<LocaleFlagMapping>(std::string(LocaleFlagMapping::Path));
    ASSERT_TRUE(flags);
    EXPECT_TRUE(flags->GetLocaleFlag("EN_us"));
    EXPECT_EQ(flags->GetLocaleFlag("EN_us"), flags->GetLocaleFlag("en_US"));
    // Shows that the match above is a real one: two failed lookups would also be equal, both
    // giving the default flag.
    EXPECT_NE(flags->GetLocaleFlag("en_US"), flags->DefaultFlag);
    EXPECT_EQ(flags->GetLocaleFlag("pt_BR"), flags->DefaultFlag);
}

TEST_F(ScreensTest, EveryLanguageHasEveryKeyWithTheSamePlaceholders) {
    GlobalLocalisation::Load();
    const LocalisationData& data = *GlobalLocalisation::Data();
    for (const LocalisationEntry& entry : data.Entries()) {
        const std::string& key = entry.Key;
        const std::string english = data.GetText(key, "English").value_or("");
        // Collects each part from "{" to the next "}", sorted so that a translation may change
        // their order: "{1} of {0}" and "{0}: {1}" both give "{0}", "{1}". Repeats are kept, so a
        // placeholder used twice in English must appear twice everywhere.
        const auto placeholders = [](const std::string& text) {
            std::vector<std::string> found;
            for (size_t at = text.find('{'); at != std::string::npos; at = text.find('{', at + 1))
                found.push_back(text.substr(at, text.find('}', at) - at + 1));
            std::ranges::sort(found);
            return found;
        };
        for (const std::string& language : data.GetLanguageNames()) {
            const std::optional<std::string> text = data.GetText(key, language);
            // Ends the test at the first missing text, because the next line reads through the
            // optional.
            ASSERT_TRUE(text && !text->empty()) << key << " has no " << language << " text";
            EXPECT_EQ(placeholders(*text), placeholders(english)) << key << " in " << language;
        }
    }
}

TEST_F(ScreensTest, NoLanguageButEnglishNamesAStreetInEnglish) {
    GlobalLocalisation::Load();
    const LocalisationData& data = *GlobalLocalisation::Data();
    // "Avenue" is French as well, so only the one English avenue counts.
    const std::regex englishStreet(R"([A-Z][a-z]+[ -](Street|Road|Lane)\b|High Avenue)");
    for (const LocalisationEntry& entry : data.Entries()) {
        for (const std::string& language : data.GetLanguageNames()) {
            if (language == "English") continue;
            // A missing text becomes an empty one, which cannot match; the test above is the one
            // that reports it.
            const std::string text = data.GetText(entry.Key, language).value_or("");
            EXPECT_FALSE(std::regex_search(text, englishStreet)) << entry.Key << " in " << language << ": " << text;
        }
    }
}

// A profile page cut down to what the component refers to. `Item` is the inactive pattern for the
// medals that are put into `Row`, and `Content` is the area that gets scrolled. `Content` is
// stretched over its parent with its pivot at the lower left corner, which lets the test read its
// edges directly from position and size.
constexpr std::string_view ProfileScreen = R"(
- name: Item
  active: false
  UiRect: {}
  MedalScript: {coinsText: ./Coins, bluePrintsText: ./Prints/Value, patchCoins: ./Coins, ownedObject: ./Owned}
  children:
    - {name: Coins, UiRect: {}, Text: {}}
    - {name: Prints, UiRect: {}, children: [{name: Value, UiRect: {}, Text: {}}]}
    - {name: Owned, UiRect: {}}
- name: Profile
  SetPlayername: {medalPrefab: /Item, parent: /Row, starsCount: ./Stars, medalCount: ./Medals, scrollContent: /Content,
                  SaveButton: ./Save, DisplayName: ./Name, Progress: [./P0, ./P1, ./P2, ./P3]}
  children:
    - {name: Name, UiRect: {}, Text: {}}
    - {name: Stars, UiRect: {}, Text: {}}
    - {name: Medals, UiRect: {}, Text: {}}
    - {name: Save, UiRect: {}, Button: {}}
    - {name: P0, active: false, UiRect: {}}
    - {name: P1, active: false, UiRect: {}}
    - {name: P2, active: false, UiRect: {}}
    - {name: P3, active: false, UiRect: {}}
- {name: Row, UiRect: {}}
- {name: Content, UiRect: {anchorMin: [0, 0], anchorMax: [1, 1], pivot: [0, 0]}}
)";

TEST_F(ScreensTest, TheProfileShowsTheNextMedalAndScrollsToIt) {
    // The counts and the language must be set before the page is built, since it fills its texts
    // while starting. With three medals won, the fourth is next, and its threshold of 80 stands
    // behind the 60 stars.
    Vesk::MedalCount.Set(3);
    Vesk::totalStarCount.Set(60);
    GlobalLocalisation::Load();
    GlobalLocalisation::SetLanguage("German");
    BuildPage(ProfileScreen);
    EXPECT_EQ(The<Text>("Profile/Name").GetText(), "Fahrer") << "a player who chose no name is named in their language";
    EXPECT_EQ(The<Text>("Profile/Stars").GetText(), "60/80");
    EXPECT_EQ(The<Text>("Profile/Medals").GetText(), "3/10");
    EXPECT_TRUE(Named("Profile/P2").IsActiveSelf());
    EXPECT_FALSE(Named("Profile/P3").IsActiveSelf());
    const UiRect& content = The<UiRect>("Content");
    EXPECT_EQ(content.AnchoredPosition(), Vec2(-1241, 125));
    // With the pivot at (0, 0) the position is the offset of the lower left corner, and adding the
    // size gives that of the upper right. Here the size works out as (1477 + 1241, 0 - 125) =
    // (2718, -125).
    EXPECT_EQ(content.AnchoredPosition() + content.SizeDelta(), Vec2(1477, 0));
    // Ten medal items; the first three are won, and one without a blueprint reward hides that label.
    const Object& row = Named("Row");
    // Guards the child lookups below. They count from 0, so child 2 is the third medal, the last
    // one won, and child 3 the first one still open.
    ASSERT_EQ(row.ChildCount(), 10);
    EXPECT_TRUE(row.Child(2).Get<MedalScript>()->ownedObject->IsActiveSelf());
    EXPECT_FALSE(row.Child(3).Get<MedalScript>()->ownedObject->IsActiveSelf());
    // The parent of the text is what gets hidden, so anything else beside the number goes with it.
    EXPECT_FALSE(row.Child(0).Get<MedalScript>()->bluePrintsText->Owner().Parent()->IsActiveSelf());

    // A space in front makes a name invalid, while one at the end is accepted and later stored
    // unchanged.
    The<SetPlayername>("Profile").CheckifValid(" Sam");
    EXPECT_FALSE(The<Button>("Profile/Save").IsInteractable());
    The<SetPlayername>("Profile").CheckifValid("Sam ");
    EXPECT_TRUE(The<Button>("Profile/Save").IsInteractable());
    // The game's player is made without a data file; its name is kept all the same, for the next run.
    The<SetPlayername>("Profile").PlayernameChangedTo("Sam ");
    // Only stored data survives the restart, so the name on the rebuilt page cannot come from the
    // old player object.
    Restart();
    BuildPage(ProfileScreen);
    EXPECT_EQ(The<Text>("Profile/Name").GetText(), "Sam ");
}

TEST_F(ScreensTest, PastTheLastMedalTheLastThresholdStandsAndAllMedalsCapsTheStars) {
    // All ten medals are won, so there is no next threshold to show. The last one, 260, is used
    // again, and the count may stand above it.
    Vesk::MedalCount.Set(10);
    Vesk::totalStarCount.Set(300);
    BuildPage(ProfileScreen);
    EXPECT_EQ(The<Text>("Profile/Stars").GetText(), "300/260");
    // Showing the page does not by itself change the stored total.
    EXPECT_EQ(Vesk::totalStarCount(), 300);

    Prefs::SetInt("AllMedals", 1);
    // A second page is added so that its start runs with the preference set. That start cuts the
    // stored total from 300 to the last threshold, 260.
    Build(ProfileScreen, LoadMode::Additive);
    EXPECT_EQ(Vesk::totalStarCount(), 260);
}

}  // namespace
}  // namespace kerbside
