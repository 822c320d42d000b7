/*
 * Checks the table of texts from loading to lookup: how the language is chosen, what a missing or
 * empty text returns, how a change is announced, and how two tables merge. The chosen language and
 * the loaded table are global, so the fixture clears them and provides its own table before each
 * test. Lookups load the table on demand, and a language change reaches listeners as a message
 * once the scene steps. The merge test works on tables of its own and needs none of this.
 */
#include "game/framework/localisation/GlobalLocalisation.h"

#include "engine/platform/Prefs.h"
#include "game/gamestructure/GameManager.h"
#include "game/state/VeskGameConstants.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

// The gaps matter: Menu.Coins has an empty Arabic text, and the tests ask for a language, Klingon,
// and keys that are not listed.
constexpr std::string_view Table = R"(
languages: [{Name: English}, {Name: Russian}, {Name: Arabic}]
entries:
  - {Key: Menu.Play, Languages: [Play, Играть, العب]}
  - {Key: Menu.Coins, Languages: ["{0} coins", "{0} монет", ""]}
)";

class GlobalLocalisationTest : public SceneTest {
protected:
    GlobalLocalisationTest() {
        GlobalLocalisation::Clear();
        Provide("Localisation", Table);
    }
};

TEST_F(GlobalLocalisationTest, TheFirstLookupLoadsAndChoosesTheLanguage) {
    const struct {
        std::string_view stored, device, chosen;
    } cases[] = {
        {"Russian", "Arabic", "Russian"},
        {"Klingon", "Arabic", "Arabic"},
        {"", "Klingon", "English"},
    };
    // The stored language wins if the table has it, then the device's, and failing both the
    // table's first, English. A stored Klingon is therefore passed over for Arabic.
    for (const auto& c : cases) {
        // Without this the table and language of the previous row would stay in place and the new
        // settings would not be read.
        GlobalLocalisation::Clear();
        Prefs::SetString("Language", c.stored);
        VeskGameConstants::systemLanguage = c.device;
        EXPECT_FALSE(GlobalLocalisation::Data());
        GlobalLocalisation::GetText("Menu.Play");
        EXPECT_EQ(GlobalLocalisation::Language(), c.chosen) << c.stored;
    }
}

TEST_F(GlobalLocalisationTest, LooksUpByKeyWithoutFallingBack) {
    Prefs::SetString("Language", "Arabic");
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Play"), "العب");
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Play", "English"), "Play");
    // The text exists but is empty, and is returned so; an unknown key gives nullopt instead, or
    // the key itself when the third argument is true.
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Coins"), "");
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Quit"), std::nullopt);
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Quit", {}, true), "Menu.Quit");
    EXPECT_TRUE(GlobalLocalisation::Exists("Menu.Coins"));
}

TEST_F(GlobalLocalisationTest, AChangeIsStoredAndAnnouncedOnce) {
    Build("- {name: Game, GameManager: {}}");
    GlobalLocalisation::Load();
    // Runs before the listener is added, so a message queued by the load would not be counted
    // below.
    Step();
    struct Ear : Referable {
        bool Hear(LocalisationChangedMessage& message) {
            heard.push_back(message.ToString());
            return true;
        }
        std::vector<std::string> heard;
    } ear;
    GameManager::SafeAddListener<LocalisationChangedMessage>({ear, &Ear::Hear});

    GlobalLocalisation::SetLanguage("Russian");
    GlobalLocalisation::SetLanguage("Russian");
    // The second Russian changes nothing and Klingon is not in the table, so neither may send a
    // message or touch the stored language.
    GlobalLocalisation::SetLanguage("Klingon");
    Step();
    EXPECT_EQ(ear.heard, std::vector<std::string>{"Old Localisation English, New Localisation Russian"});
    EXPECT_EQ(Prefs::GetString("Language"), "Russian");
    EXPECT_EQ(GlobalLocalisation::GetText("Menu.Play"), "Играть");
}

TEST_F(GlobalLocalisationTest, LocalisableTextsFormatKeysOrLiterals) {
    const std::vector<FormatArg> twelve{12};
    EXPECT_EQ(LocalisableText::CreateLocalised("Menu.Coins").FormatValue(twelve), "12 coins");
    // An unknown key stands in as the format itself; it has no {0}, so the 12 does not appear.
    EXPECT_EQ(LocalisableText::CreateLocalised("Menu.Gone").FormatValue(twelve), "Menu.Gone");
    EXPECT_EQ(LocalisableText::CreateNonLocalised("Lap {0}").FormatValue(twelve), "Lap 12");
    EXPECT_EQ(LocalisableText::CreateLocalised("Menu.Gone").GetValue(), "Menu.Gone");
    EXPECT_TRUE(LocalisableText::CreateLocalised("").IsLocalisedWithNoKey());
}

// Languages are matched by name, not by position: theirs has Russian first, so its first text for
// A goes into the second column of ours. Its empty English text still replaces "a", and B, which
// theirs lacks, gets an empty Russian text.
TEST(LocalisationDataTest, MergingTakesTheOtherTablesTextsEvenEmptyOnes) {
    LocalisationData ours, theirs;
    ours.AddLanguage("English", "en");
    ours.AddEntry("A").Languages = {"a"};
    ours.AddEntry("B").Languages = {"b"};
    theirs.AddLanguage("Russian", "ru");
    theirs.AddLanguage("English", "en");
    theirs.AddEntry("A").Languages = {"а", ""};
    theirs.AddEntry("C").Languages = {"ц", "c"};

    ours.Merge(theirs);
    EXPECT_EQ(ours.GetLanguageNames(), (std::vector<std::string>{"English", "Russian"}));
    EXPECT_EQ(ours.GetText("A", "English"), "");
    EXPECT_EQ(ours.GetText("A", "Russian"), "а");
    EXPECT_EQ(ours.GetText("B", "Russian"), "");
    EXPECT_EQ(ours.GetText("C", "English"), "c");

    ours.RemoveLanguage("English");
    // Removing English moves Russian to index 0, and the texts must move with it.
    EXPECT_EQ(ours.GetText("C", 0), "ц");
}

}  // namespace
}  // namespace kerbside
