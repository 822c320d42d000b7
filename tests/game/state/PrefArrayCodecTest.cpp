/*
 * Pins down how arrays, colours and booleans are packed into Prefs entries, and how damaged
 * entries are read. Numeric and boolean arrays become one Base64 block that opens with a type
 * byte; string arrays add a bar and the joined text after such a block. The exact-text test guards
 * entries already on a device, and the round trips check that the getters agree with the setters.
 * A default stands in for a missing key, whereas an entry that cannot be read gives an empty
 * array.
 */
#include "game/state/PrefArrayCodec.h"

#include "engine/core/Base64.h"

#include "engine/platform/Prefs.h"
#include "game/state/StoredDate.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using PrefArrayCodecTest = SceneTest;

TEST_F(PrefArrayCodecTest, WritesTheStoredLayoutByteForByte) {
    const auto stored = [](std::string_view key) { return Prefs::GetString(key); };
    PrefArrayCodec::SetIntArray("ints", {1, 2, 3});
    PrefArrayCodec::SetIntArray("no ints", {});
    PrefArrayCodec::SetFloatArray("floats", {1.f, 0.5f});
    PrefArrayCodec::SetBoolArray("bools", {true, false, true});
    PrefArrayCodec::SetBoolArray("falses", std::vector<bool>(30, false));
    PrefArrayCodec::SetColor("red", Colors::Red);
    PrefArrayCodec::SetStringArray("strings", {"ab", "c"});
    PrefArrayCodec::SetStringArray("no strings", {});

    EXPECT_EQ(stored("ints"), "AQEAAAACAAAAAwAAAA==");
    EXPECT_EQ(stored("no ints"), "AQ==");
    EXPECT_EQ(stored("floats"), "AAAAgD8AAAA/");
    EXPECT_EQ(stored("bools"), "AgMAAAAF");
    // Twelve Base64 characters carry nine bytes: five of type and count, then four that hold the
    // 30 flags at eight to a byte.
    EXPECT_EQ(stored("falses"), "Ah4AAAAAAAAA");
    EXPECT_EQ(stored("red"), "AAAAgD8AAAAAAAAAAAAAgD8=");
    // The texts are joined without separators, "ab" and "c" as "abc", so the part before the bar
    // has to carry their lengths.
    EXPECT_EQ(stored("strings"), "AwIB|abc");
    EXPECT_EQ(stored("no strings"), "Aw==|");
}

TEST_F(PrefArrayCodecTest, ReadsBackWhatItWrote) {
    // 39 is not a multiple of eight, so the last byte is only partly used and the stored count
    // must tell where the flags end.
    std::vector<bool> flags(39);
    for (size_t i = 0; i < flags.size(); i += 3) flags[i] = true;
    PrefArrayCodec::SetBoolArray("flags", flags);
    EXPECT_EQ(PrefArrayCodec::GetBoolArray("flags"), flags);

    // Covers a text holding the bar itself, an empty one, characters of several bytes, and 255
    // units, the longest length that is accepted.
    const std::vector<std::string> texts{"a|b", "", "Grüße", "😀", std::string(255, 'x')};
    ASSERT_TRUE(PrefArrayCodec::SetStringArray("texts", texts));
    EXPECT_EQ(PrefArrayCodec::GetStringArray("texts"), texts);

    EXPECT_EQ(PrefArrayCodec::GetColor("missing", Colors::Green), Colors::Green);
    PrefArrayCodec::SetColor("colour", Colors::Blue);
    EXPECT_EQ(PrefArrayCodec::GetColor("colour", Colors::Green), Colors::Blue);
}

TEST_F(PrefArrayCodecTest, DefaultsFillOnlyAMissingKey) {
    EXPECT_EQ(PrefArrayCodec::GetIntArray("missing", 0, 49), std::vector<int>(49, 0));
    // This is exactly what SetIntArray writes for an empty array, so it counts as a stored value
    // and the 49 defaults stay out.
    Prefs::SetString("empty", "AQ==");
    EXPECT_TRUE(PrefArrayCodec::GetIntArray("empty", 0, 49).empty());
    EXPECT_EQ(PrefArrayCodec::GetBoolArray("missing", true, 2), std::vector<bool>(2, true));
    EXPECT_EQ(PrefArrayCodec::GetStringArray("missing", "x", 2), std::vector<std::string>(2, "x"));
}

TEST_F(PrefArrayCodecTest, RefusesALongStringAndKeepsTheOldValue) {
    PrefArrayCodec::SetStringArray("names", {"kept"});
    EXPECT_FALSE(PrefArrayCodec::SetStringArray("names", {std::string(256, 'x')}));
    // Four bytes of UTF-8 but two UTF-16 units each: 128 of them is 256 units.
    std::string wide;
    for (int i = 0; i < 128; ++i) wide += "😀";
    EXPECT_FALSE(PrefArrayCodec::SetStringArray("names", {wide}));
    // Both refusals happen before anything is written, so the earlier entry is still whole.
    EXPECT_EQ(PrefArrayCodec::GetStringArray("names"), std::vector<std::string>{"kept"});
}

TEST_F(PrefArrayCodecTest, BooleansAreTrueOnlyForOne) {
    const struct {
        std::optional<int> stored;
        bool fallback;
        bool read;
    } cases[] = {{std::nullopt, true, true}, {std::nullopt, false, false},
                 {0, true, false},           {1, false, true},
                 {7, true, false},           {-1, true, false}};
    // The fallback counts only when the key is absent: 7 and -1 read as false even with a fallback
    // of true. The -99 merely labels the absent case in a failure message.
    for (const auto& c : cases) {
        Prefs::Delete("flag");
        if (c.stored) Prefs::SetInt("flag", *c.stored);
        EXPECT_EQ(PrefArrayCodec::GetBool("flag", c.fallback), c.read) << c.stored.value_or(-99);
    }
}

TEST_F(PrefArrayCodecTest, RejectsDamagedEntriesWithALogLine) {
    const struct {
        std::string_view stored;
        std::string_view logged;
    } cases[] = {
        {"not base64!", "Corrupt preference file for damaged"},
        {"AQE=", "Corrupt preference file for damaged"},  // one byte short of an element
        {"AAAAgD8=", "damaged is not a Int32 array"},
    };
    for (const auto& c : cases) {
        Prefs::SetString("damaged", c.stored);
        std::vector<std::string> logged;
        const Log::Listener listener([&](Severity, std::string_view line) { logged.emplace_back(line); });
        EXPECT_TRUE(PrefArrayCodec::GetIntArray("damaged", 0, 5).empty()) << c.stored;
        // Contains compares whole lines here, so the wording of the message is fixed too.
        EXPECT_THAT(logged, testing::Contains(std::string(c.logged))) << c.stored;
    }
}

TEST_F(PrefArrayCodecTest, ABoolCountFromOutsideNeverSizesAnAllocation) {
    const auto withCount = [](uint32_t count) {
        // Type byte 2 and a little-endian count, with no flag bytes behind them: a count of 10
        // gives 2, 10, 0, 0, 0.
        const std::vector<uint8_t> block{2, uint8_t(count), uint8_t(count >> 8), uint8_t(count >> 16),
                                         uint8_t(count >> 24)};
        Prefs::SetString("flags", EncodeBase64(block));
        return PrefArrayCodec::GetBoolArray("flags");
    };
    // Flags the block does not hold read as false for a small count. The huge counts must give an
    // empty array instead of reserving room for billions of flags; 0xFFFFFFFF would also be -1 as
    // a signed number.
    EXPECT_EQ(withCount(10), std::vector<bool>(10, false));
    EXPECT_TRUE(withCount(0x7FFFFFFF).empty());
    EXPECT_TRUE(withCount(0xFFFFFFFF).empty());
}

TEST_F(PrefArrayCodecTest, StringArraysCutShortOrMislabelledReadAsEmpty) {
    // In turn: no bar at all, one character fewer than the lengths promise, and the header of an
    // integer array before the bar.
    for (const std::string_view stored : {"abc", "AwIB|ab", "AQ==|abc"}) {
        Prefs::SetString("texts", stored);
        EXPECT_TRUE(PrefArrayCodec::GetStringArray("texts").empty()) << stored;
    }
}

TEST(StoredDateTest, ALocalTimeSurvivesTheTripAndLooksNegative) {
    const TimeSpan offset = TimeSpan::FromHours(5.5);
    // At an offset of 5.5 hours, 01:00 on the first day of year 1 would fall before year 1 in UTC,
    // so this date tests the lower edge of the conversion.
    for (const DateTime local : {DateTime::From(2026, 12, 29, 23, 5), DateTime::From(1, 1, 1, 1)}) {
        const std::string text = StoredDate::Encode(local, offset);
        EXPECT_TRUE(text.starts_with('-')) << text;
        EXPECT_EQ(StoredDate::Decode(text, offset), local) << text;
    }
    EXPECT_FALSE(StoredDate::Decode("yesterday", offset));
}

}  // namespace
}  // namespace kerbside
