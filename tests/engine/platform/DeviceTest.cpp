/*
 * Checks how locale codes are parsed, which source decides the current locale, and what the device
 * reports about memory, screen and renderer. The locale tests need no scene: one calls the parser
 * alone, the other starts engines of its own on a temporary folder and steers them through
 * environment variables. The remaining tests run on the scene fixture, whose headless run accounts
 * for the software renderer and the zero dots per inch that they expect.
 */
#include "engine/platform/Device.h"

#include <fstream>

#include "engine/platform/Installation.h"
#include "engine/platform/Screen.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

using DeviceTest = SceneTest;

TEST(LocaleTest, ReadsTheUsualSpellings) {
    struct Case {
        std::string_view text;
        std::optional<Locale> locale;
    };
    // Either separator is read, a region in small letters comes out in capitals, and whatever
    // follows a dot or an at sign is dropped. A language alone is valid, but an underscore with
    // nothing after it is not.
    const Case cases[] = {
        {"de_DE", Locale{"de", "DE"}},
        {"pt-br", Locale{"pt", "BR"}},
        {"ru_RU.UTF-8", Locale{"ru", "RU"}},
        {"ca_ES@valencia", Locale{"ca", "ES"}},
        {"ar", Locale{"ar", ""}},
        {"C", std::nullopt},
        {"POSIX", std::nullopt},
        {"", std::nullopt},
        {"en_", std::nullopt},
        {"12_34", std::nullopt},
    };
    for (const Case& test : cases) EXPECT_EQ(Locale::Parse(test.text), test.locale) << test.text;
    EXPECT_EQ((Locale{"de", "DE"}.Code()), "de_DE");
    EXPECT_EQ((Locale{"ar", ""}.Code()), "ar");
}

TEST(DeviceLocaleTest, TheOptionWinsOverTheSystemWhichWinsOverTheFallback) {
    TemporaryFolder data;
    setenv("LC_ALL", "ru_RU.UTF-8", 1);
    {
        const Engine engine({.data = data.Path(), .locale = "fr_CA"});
        EXPECT_EQ(Device::CurrentLocale().Code(), "fr_CA");
    }
    {
        const Engine engine({.data = data.Path()});
        EXPECT_EQ(Device::CurrentLocale().Code(), "ru_RU");
        // The same engine goes on running, so the new answer shows that the environment is read
        // again at the call. "C" names no locale, which leaves only the fallback.
        setenv("LC_ALL", "C", 1);
        setenv("LC_MESSAGES", "C", 1);
        setenv("LANG", "C", 1);
        unsetenv("LANGUAGE");
        EXPECT_EQ(Device::CurrentLocale().Code(), "en_US");
    }
}

int MegabytesInMeminfo() {
    std::ifstream meminfo("/proc/meminfo");
    std::string label;
    int64_t kilobytes = 0;
    // A first line of "MemTotal: 16384000 kB" gives 16384000 / 1024 = 16000 megabytes.
    meminfo >> label >> kilobytes;
    EXPECT_EQ(label, "MemTotal:");
    return static_cast<int>(kilobytes / 1024);
}

TEST_F(DeviceTest, MemoryFollowsTheQualitySetting) {
    EXPECT_NEAR(Device::SystemMegabytes(), MegabytesInMeminfo(), 2);
    struct Case {
        std::string quality;
        MemoryFigures figures;
    };
    const Case cases[] = {
        {"low", {1024, 512}},
        {"mid", {2048, 2048}},
        {"high", {4096, 4096}},
        {"auto", {1024, 512}},  // a headless run draws in software
    };
    for (const Case& test : cases) {
        Installation::Override("quality", test.quality);
        EXPECT_EQ(Device::Memory(), test.figures) << test.quality;
    }
}

TEST_F(DeviceTest, DescribesTheScreenAndTheMachine) {
    Screen::Resize(1920, 1080);
    EXPECT_EQ(Device::ScreenSize(), Vec2(1920, 1080));
    EXPECT_FLOAT_EQ(Device::Aspect(), 16.f / 9);
    EXPECT_EQ(Device::DotsPerInch(), 0) << "a headless run has no display to ask";
    EXPECT_FALSE(Device::Model().empty());
    EXPECT_TRUE(Device::IsSoftwareRendered());
}

}  // namespace
}  // namespace kerbside
