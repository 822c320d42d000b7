#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kerbside {

class Node;

/// One promoted title from the remote configuration: its picture or clip, the address a tap opens, and the campaign
/// it is counted under. The entries come from outside, so they are checked before anything is fetched or stored.
struct PromotionEntry {
    std::string imageUrl;  ///< a picture, or a clip when it contains ".mp4"
    std::string clickUrl;
    std::string campaign;

    bool IsVideo() const { return imageUrl.find(".mp4") != std::string::npos; }
};

/// Only http and https addresses are fetched: a promotion may not name a local file or another scheme.
bool IsWebAddress(std::string_view url);

/// The entry when `member` is an object with the three texts, a web picture address and a link that may be opened;
/// otherwise none, with `why` saying what was wrong.
std::optional<PromotionEntry> ReadPromotionEntry(const Node& member, std::string& why);

}  // namespace kerbside
