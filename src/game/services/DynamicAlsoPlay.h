#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/PromotionEntry.h"

namespace kerbside {

/// Keeps the more-games tiles' pictures, links and campaigns on the device, refreshed from the remote "more_games"
/// text so that the more-games screen works offline. One persistent instance, `alsoPlay`.
///
/// Slot N (1 to 6) is the file "alsoPlayImg_N.alsoplay" (PNG) with the preferences "also_play_image_url_N",
/// "also_play_click_url_N" and "also_play_campaign_N". A slot is fetched again only when its picture address changes.
class DynamicAlsoPlay : public Component {
public:
    static constexpr int Slots = 6;

    static inline Ref<DynamicAlsoPlay> alsoPlay;

    static std::string ImageFile(int slot) { return "alsoPlayImg_" + std::to_string(slot) + ".alsoplay"; }
    static std::string ImageUrlKey(int slot) { return "also_play_image_url_" + std::to_string(slot); }
    static std::string ClickUrlKey(int slot) { return "also_play_click_url_" + std::to_string(slot); }
    static std::string CampaignKey(int slot) { return "also_play_campaign_" + std::to_string(slot); }

    /// Starts a refresh when the device is connected. The remote configuration calls it once it has stored the text.
    void FetchAlsoPlay();
    /// A refresh is under way.
    bool IsFetching() const { return fetching.IsRunning(); }

    /// The last "more_games" text read.
    std::string alsoPlayString;
    /// Slot index (from 0) to the PNG bytes of the latest download.
    std::map<int, std::string> savedAlsoPlays;

private:
    void OnCreate() override;

    TaskHandle fetching;
    Task Refresh();
    Task FetchSlot(int slot, PromotionEntry entry);
};

}  // namespace kerbside
