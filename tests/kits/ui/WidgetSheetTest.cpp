/*
 * Builds the same widget gallery once for each language, then checks that its text fits, that its
 * controls are large enough to touch and that its dropdown opens. BuildSheet turns a language's
 * words into arguments for the gallery, and the test then taps, draws and measures what was built.
 * Pictures are written only when an environment variable names a folder.
 */
#include <cstdlib>

#include "engine/core/FileIo.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "engine/ui/controls/Pointing.h"

namespace kerbside {
namespace {

using Words = std::map<std::string, std::string>;

// The three languages use the same set of keys, because one gallery is filled from each of them; a
// new word needs an entry in all three. The map is walked in key order: ar, en, ru.
const std::map<std::string, Words> Languages = {
    {"en", {{"title", "Widgets"},    {"play", "Play"},        {"settings", "Settings"},    {"locked", "Locked"},
            {"sound", "Sound"},      {"music", "Music"},      {"remember", "Remember me"}, {"cars", "Cars"},
            {"coins", "Coins"},      {"keys", "Keys"},        {"volume", "Volume"},        {"language", "0"},
            {"lesson1", "Lesson 1"}, {"lesson2", "Lesson 2"}, {"lesson3", "Lesson 3"},     {"lesson4", "Lesson 4"},
            {"name", "Alex"},        {"town", "Your town"},   {"saloon", "Saloon"},        {"bus", "Bus"},
            {"taxi", "Taxi"},        {"truck", "Truck"},      {"bike", "Scooter"}}},
    {"ru",
     {{"title", "Элементы"},
      {"play", "Играть"},
      {"settings", "Настройки"},
      {"locked", "Закрыто"},
      {"sound", "Звук"},
      {"music", "Музыка"},
      {"remember", "Запомнить меня"},
      {"cars", "Машины"},
      {"coins", "Монеты"},
      {"keys", "Ключи"},
      {"volume", "Громкость"},
      {"language", "1"},
      {"lesson1", "Урок 1"},
      {"lesson2", "Урок 2"},
      {"lesson3", "Урок 3"},
      {"lesson4", "Урок 4"},
      {"name", "Саша"},
      {"town", "Ваш город"},
      {"saloon", "Седан"},
      {"bus", "Автобус"},
      {"taxi", "Такси"},
      {"truck", "Грузовик"},
      {"bike", "Скутер"}}},
    {"ar", {{"title", "العناصر"},   {"play", "العب"},       {"settings", "الإعدادات"}, {"locked", "مقفل"},
            {"sound", "الصوت"},     {"music", "الموسيقى"},  {"remember", "تذكرني"},    {"cars", "السيارات"},
            {"coins", "العملات"},   {"keys", "المفاتيح"},   {"volume", "مستوى الصوت"}, {"language", "2"},
            {"lesson1", "الدرس 1"}, {"lesson2", "الدرس 2"}, {"lesson3", "الدرس 3"},    {"lesson4", "الدرس 4"},
            {"name", "سامي"},       {"town", "مدينتك"},     {"saloon", "سيدان"},       {"bus", "حافلة"},
            {"taxi", "أجرة"},       {"truck", "شاحنة"},     {"bike", "دراجة"}}},
};

class WidgetSheetTest : public PointingTest {
protected:
    void BuildSheet(const Words& words) {
        std::string with;
        for (const auto& [key, word] : words) {
            const bool number = !word.empty() && std::ranges::all_of(word, [](char c) { return std::isdigit(c) != 0; });
            // A word of digits goes in bare and any other in quotes, so English gives language: 0
            // but play: "Play". Nothing is escaped, so a word must not hold a double quote or a
            // backslash.
            with += fmt::format("{}{}: {}", with.empty() ? "" : ", ", key, number ? word : "\"" + word + "\"");
        }
        // The doubled braces come out single, which leaves the joined words inside with: {...}.
        Build(fmt::format("- {{from: ui/widgets/Gallery, name: Canvas, with: {{{}}}}}", with));
        Step(2);
    }

    /// Writes the frame where a person can look at it, when asked to by UI_SHOTS=folder.
    static void Keep(const Picture& picture, const std::string& name) {
        const char* folder = std::getenv("UI_SHOTS");
        if (!folder) return;
        // A failed write marks the test as failed but returns from Keep alone, so the caller goes
        // on with its checks.
        ASSERT_TRUE(WriteFile(std::filesystem::path(folder) / name, picture.EncodePng()));
    }

    // Uses an expectation for each text instead of stopping at the first, so one run reports every
    // overflow found, with its path.
    void ExpectEveryTextFits() {
        for (const Ref<Text>& text : Named("Canvas").GetAllInChildren<Text>()) {
            EXPECT_FALSE(text->Layout().overflows) << text->Owner().Path() << ": " << text->GetText();
        }
    }
};

TEST_F(WidgetSheetTest, EveryWidgetInEveryLanguageFitsAndTakesFingers) {
    for (const auto& [language, words] : Languages) {
        SCOPED_TRACE(language);
        BuildSheet(words);
        Tap("Canvas/Columns/Choices/Name");
        StepSeconds(0.2f);
        Keep(Draw(1280, 720), "widgets-" + language + ".png");
        // Text and sizes are checked before the dropdown is tapped, so the state it opens into is
        // not measured.
        ExpectEveryTextFits();
        for (const Ref<Selectable>& control : Named("Canvas").GetAllInChildren<Selectable>()) {
            const Vec2 size = control->Get<UiRect>()->Size();
            // The shorter side decides, so a control of 200 by 40 fails. The 0.01 leaves room for
            // rounding.
            EXPECT_GE(std::min(size.x, size.y), 48 - 0.01f) << control->Owner().Path() << " is too small a target";
        }
        Tap("Canvas/Columns/Choices/Language");
        Keep(Draw(1280, 720), "widgets-" + language + "-open.png");
        // A failure here ends the whole test, so the languages that follow are not tried.
        ASSERT_TRUE(The<Dropdown>().IsShown());
    }
}

}  // namespace
}  // namespace kerbside
