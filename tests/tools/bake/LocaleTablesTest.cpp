#include "bake/LocaleTables.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace kerbside {
namespace {

using Rows = std::vector<std::vector<std::string>>;

TEST(LocaleTablesTest, ReadsQuotedFieldsWithCommasBreaksAndQuotes) {
    EXPECT_EQ(ParseCsv("KEY,English\r\nA,\"one, two\"\nB,\"say \"\"hi\"\"\nthere\"\n"),
              (Rows{{"KEY", "English"}, {"A", "one, two"}, {"B", "say \"hi\"\nthere"}}));
    EXPECT_EQ(ParseCsv("KEY,English\nA,"), (Rows{{"KEY", "English"}, {"A", ""}}));
    EXPECT_THROW(ParseCsv("KEY,English\nA,\"never closed"), ContentError);
}

}  // namespace
}  // namespace kerbside
