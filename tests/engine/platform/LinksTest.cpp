/*
 * Tries a table of addresses against the link opener and compares the record that a headless run
 * keeps with the addresses that should have passed.
 */
#include "engine/platform/Links.h"

#include "support/SceneTest.h"

namespace kerbside {
namespace {

using LinksTest = SceneTest;

TEST_F(LinksTest, OpenOnlyWebAndStoreAddressesAndAHeadlessRunOnlyRecordsThem) {
    struct Case {
        std::string_view url;
        bool opens;
    };
    // The scheme alone does not decide: capitals are accepted, while an https address with no host
    // or with a space in it is refused.
    const Case cases[] = {
        {"https://example.org/privacy", true},
        {"HTTP://example.org", true},
        {"market://details?id=org.example.game", true},
        {"itms-apps://itunes.example/app/id1", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"whatsapp://send?text=hi", false},
        {"https://", false},
        {"https://example.org/a b", false},
        {"/usr/bin/xterm", false},
        {"", false},
    };
    std::vector<std::string> expected;
    for (const Case& test : cases) {
        EXPECT_EQ(Links::Open(test.url), test.opens) << test.url;
        if (test.opens) expected.emplace_back(test.url);
    }
    // Comparing the whole list also proves that refused addresses left no record and that the
    // order was kept.
    EXPECT_EQ(Links::Opened(), expected);
}

}  // namespace
}  // namespace kerbside
