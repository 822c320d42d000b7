/*
 * Checks how translations are read from CSV text and merged into one table. ParseCsv turns text
 * into rows of fields, and LocaleTable joins the rows of several named files into languages and
 * entries, where the texts of an entry line up with the languages by position.
 */
#include "bake/LocaleTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kerbside {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(LocaleTablesTest, ReadsQuotedFieldsWithCommasBreaksAndQuotes) {
    EXPECT_EQ(ParseCsv("KEY,English\r\nA,\"one, two\"\nB,\"say \"\"hi\"\"\nthere\"\n"),
              (Rows{{"KEY", "English"}, {"A", "one, two"}, {"B", "say \"hi\"\nthere"}}));
    // An empty last field counts even when the text ends without a line break.
    EXPECT_EQ(ParseCsv("KEY,English\nA,"), (Rows{{"KEY", "English"}, {"A", ""}}));
    EXPECT_THROW(ParseCsv("KEY,English\nA,\"never closed"), ContentError);
}

TEST(LocaleTablesTest, MergesTopicFilesByLanguageName) {
    // The second file has its languages in another order and adds Arabic, so columns must be
    // matched by header. Play has no Arabic and gets an empty third text.
    const Node table = LocaleTable({{"Menu.csv", ParseCsv("KEY,English,German\nPlay,Play,Spielen\n")},
                                    {"Garage.csv", ParseCsv("KEY,German,English,Arabic\nBuy,Kaufen,Buy,شراء\n")}});
    std::vector<std::string> languages;
    for (const Node& language : table["languages"].Items()) languages.push_back(language["Name"].AsString());
    EXPECT_EQ(languages, (std::vector<std::string>{"English", "German", "Arabic"}));
    const Node::List& entries = table["entries"].Items();
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]["Languages"].ToText(), Node(Node::List{"Play", "Spielen", ""}).ToText());
    EXPECT_EQ(entries[1]["Languages"].ToText(), Node(Node::List{"Buy", "Kaufen", "شراء"}).ToText());
}

TEST(LocaleTablesTest, RefusesAKeyInTwoFilesAndRowsWiderThanTheHeader) {
    EXPECT_THROW(
        LocaleTable({{"A.csv", ParseCsv("KEY,English\nPlay,Play\n")}, {"B.csv", ParseCsv("KEY,English\nPlay,Go\n")}}),
        ContentError);
    EXPECT_THROW(LocaleTable({{"A.csv", ParseCsv("KEY,English\nPlay,Play,Extra\n")}}), ContentError);
    EXPECT_THROW(LocaleTable({{"A.csv", ParseCsv("Name,English\n")}}), ContentError);
}

}  // namespace
}  // namespace kerbside
