#include "game/services/PromotionEntry.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Node.h"
#include "engine/platform/Links.h"

namespace kerbside {
namespace {

bool StartsWithNoCase(std::string_view text, std::string_view prefix) {
    return text.size() >= prefix.size() && std::equal(prefix.begin(), prefix.end(), text.begin(), [](char a, char b) {
               return std::tolower(static_cast<unsigned char>(a)) == std::tolower(static_cast<unsigned char>(b));
           });
}

const std::string* TextOf(const Node& member, std::string_view key) {
    const Node& value = member[key];
    return value.IsString() ? &value.AsString() : nullptr;
}

}  // namespace

bool IsWebAddress(std::string_view url) {
    return StartsWithNoCase(url, "http://") || StartsWithNoCase(url, "https://");
}

std::optional<PromotionEntry> ReadPromotionEntry(const Node& member, std::string& why) {
    if (!member.IsMap()) {
        why = "it is not an object";
        return std::nullopt;
    }
    const std::string* image = TextOf(member, "image_url");
    const std::string* click = TextOf(member, "click_url");
    const std::string* campaign = TextOf(member, "campaign");
    if (!image || !click || !campaign) {
        why = "it lacks \"image_url\", \"click_url\" or \"campaign\"";
        return std::nullopt;
    }
    if (!IsWebAddress(*image)) {
        why = "its picture is not a web address";
        return std::nullopt;
    }
    if (!Links::IsOpenable(*click)) {
        why = "its link is neither a web nor a store address";
        return std::nullopt;
    }
    return PromotionEntry{*image, *click, *campaign};
}

}  // namespace kerbside
