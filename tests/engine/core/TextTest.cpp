/*
 * Checks text helpers against fixed expected strings and values: filling format patterns, changing
 * case, naming enumerators, and reading dates and numbers. The tests share no state and run in any
 * order. Most walk a table of input and expected result, and print the input on a mismatch so the
 * failing row can be found. Where a parser refuses its text, the expected result is an empty
 * optional, not an exception.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/core/DateTime.h"
#include "engine/core/EnumNames.h"
#include "engine/core/Format.h"
#include "engine/core/Strings.h"

namespace kerbside {

// The jump from 2 to 20 leaves values such as 7 without an enumerator, and -1 makes the range
// start below zero.
enum class Gear { Reverse = -1, Neutral, First, Second, Top = 20 };

namespace {

using testing::ElementsAre;

TEST(TextTest, PositionalFormatsFillTheirHoles) {
    struct Case {
        std::string pattern;
        std::string filled;
    };
    const Case cases[] = {
        {"{0} of {1}", "3 of 10"},
        {"{1}, {0}, {1}", "10, 3, 10"},
        {"{0:D2}:{1:D2}", "03:10"},
        {"{2}", "0.1"},
        {"{2:F2}", "0.10"},
        {"{3:n2}", "1,234,567.89"},
        {"{3:N0}", "1,234,568"},
        {"{3:#,##0}", "1,234,568"},
        {"{4:00}", "07"},
        {"{4:0.0}", "7.0"},
        {"{5:0.##}", "2.5"},
        {"{5:0}", "3"},
        {"{6:F1}", "-0.3"},
        {"{7:F2}", "0.00"},
        {"{8}", "Bob"},
        {"{9}", "True"},
        {"{{0}} {0}", "{0} 3"},
        {"{10} {x} {", "{10} {x} {"},
    };
    // Holes count from 0, so {10} is one past the end and stays in the text as written. Halves
    // round away from zero: 2.5 gives 3 and -0.25 gives -0.3. A result that rounds to zero loses
    // its minus sign.
    const std::vector<FormatArg> values{3, 10, 0.1f, 1234567.891, 7, 2.5, -0.25f, -0.001, "Bob", true};
    for (const Case& c : cases) EXPECT_EQ(FormatList(c.pattern, values), c.filled) << c.pattern;
    EXPECT_EQ(Format("{0}s", 1.5f), "1.5s");
}

TEST(TextTest, CasingCoversMoreThanAscii) {
    const std::pair<std::string_view, std::string_view> cases[] = {
        {"Führerschein", "FÜHRERSCHEIN"},
        {"straße", "STRASSE"},
        {"élève", "ÉLÈVE"},
        {"привет", "ПРИВЕТ"},
        {"ωμέγα", "ΩΜΈΓΑ"},
        {"stop 50", "STOP 50"},
    };
    // One letter may become two, as ß does, so the result can't be made letter for letter.
    for (const auto& [lower, upper] : cases) EXPECT_EQ(ToUpper(lower), upper) << lower;
    EXPECT_EQ(ToLower("ÉLÈVE ÜBER ПРИВЕТ"), "élève über привет");
    EXPECT_EQ(ToUpper("\xff ok"), "\xEF\xBF\xBD OK") << "a bad byte becomes the replacement character";
}

TEST(TextTest, EnumsHaveTheirNames) {
    EXPECT_EQ(EnumName(Gear::Reverse), "Reverse");
    EXPECT_EQ(EnumName(Gear::Second), "Second");
    EXPECT_EQ(EnumName(Gear::Top), "Top");
    // A value without an enumerator prints as its number.
    EXPECT_EQ(EnumName(static_cast<Gear>(7)), "7");
    EXPECT_EQ(ParseEnum<Gear>("First"), Gear::First);
    EXPECT_EQ(ParseEnum<Gear>("first"), std::nullopt);
    EXPECT_EQ(ParseEnum<Gear>(""), std::nullopt);
    EXPECT_THAT(EnumValues<Gear>(), ElementsAre(Gear::Reverse, Gear::Neutral, Gear::First, Gear::Second, Gear::Top));
}

TEST(TextTest, DatesParseAndPrint) {
    const DateTime date = DateTime::From(2026, 12, 29, 21, 7, 5);
    EXPECT_EQ(date.ToString(), "2026-12-29T21:07:05");
    EXPECT_EQ(date.ToString("dd/MM/yyyy HH:mm"), "29/12/2026 21:07");
    EXPECT_EQ(date.DayOfWeek(), 2) << "a Tuesday";
    EXPECT_EQ(date.DayOfYear(), 363);
    EXPECT_EQ((date - DateTime::From(2026, 12, 28)).TotalHours(), 45 + 7 / 60. + 5 / 3600.);

    const std::pair<std::string_view, std::optional<DateTime>> parsed[] = {
        {"2026-12-29", DateTime::From(2026, 12, 29)},
        {"2026-12-29T21:07", DateTime::From(2026, 12, 29, 21, 7)},
        {"2026-12-29 21:07:05.5", DateTime::From(2026, 12, 29, 21, 7, 5)},
        {"2026-12-29T21:07:05Z", DateTime::From(2026, 12, 29, 22, 7, 5)},
        {"2026-12-29T23:30+02:00", DateTime::From(2026, 12, 29, 22, 30)},
        {"2024-02-29", DateTime::From(2024, 2, 29)},
        {"2026-02-29", std::nullopt},
        {"2026-13-01", std::nullopt},
        {"2026-12-29T24:00", std::nullopt},
        {"29/12/2026", std::nullopt},
        {"2026-12-29 junk", std::nullopt},
        {"", std::nullopt},
    };
    // The one-hour offset is that of the result. A time with its own zone is moved to it:
    // 23:30+02:00 is 21:30 UTC, hence 22:30. A time without a zone is taken as it stands.
    for (const auto& [text, date] : parsed) EXPECT_EQ(DateTime::Parse(text, TimeSpan::FromHours(1)), date) << text;
}

TEST(TextTest, NumbersParseWithoutTheLocale) {
    EXPECT_EQ(ParseFloat(" 2.5 "), 2.5f);
    EXPECT_EQ(ParseFloat("2,5"), std::nullopt);
    EXPECT_EQ(ParseInt("+7"), 7);
    EXPECT_EQ(ParseInt("7x"), std::nullopt);
    EXPECT_EQ(ParseDouble("nan"), std::nullopt);
    // Too large for 32 bits: refused, not wrapped or clamped.
    EXPECT_EQ(ParseInt("99999999999"), std::nullopt);
}

}  // namespace
}  // namespace kerbside
