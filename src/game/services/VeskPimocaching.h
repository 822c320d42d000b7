#pragma once

#include <map>
#include <string>

#include "engine/scene/Component.h"
#include "game/services/PromotionEntry.h"

namespace kerbside {

class RawImage;

/// Keeps the end screens' promotion creatives on the device, from the remote "ingame_multi_promo" entries "1", "2",
/// and so on. One persistent instance, `pimo`.
///
/// Entry i (from 0) is the file "pimoImg_i.pimo" (PNG) or "pimoImg_i.mp4" (the clip as it came), never both, with
/// the preferences "pimo_image_url" i, "pimo_click_url" i and "pimo_type" i (the campaign); "pimoCount" is the size
/// of the last list that brought a download.
class VeskPimocaching : public Component {
public:
    static void Describe(Type<VeskPimocaching>& type);

    static inline Ref<VeskPimocaching> pimo;
    /// Set once this run's promotion data may be shown.
    static inline bool pimoLoaded = false;
    static inline std::string pimoClickURL;

    static std::string PictureFile(int entry) { return "pimoImg_" + std::to_string(entry) + ".pimo"; }
    static std::string VideoFile(int entry) { return "pimoImg_" + std::to_string(entry) + ".mp4"; }
    static std::string ImageUrlKey(int entry) { return "pimo_image_url" + std::to_string(entry); }
    static std::string ClickUrlKey(int entry) { return "pimo_click_url" + std::to_string(entry); }
    static std::string CampaignKey(int entry) { return "pimo_type" + std::to_string(entry); }

    /// Starts the download of new or changed entries; the title screen and the consent dialog call it.
    void CheckForPimo();
    /// A refresh is under way.
    bool IsFetching() const { return fetching.IsRunning(); }

    Ref<RawImage> pimoImage;
    /// Entry index to the latest downloaded bytes.
    std::map<int, std::string> savedPimos;

private:
    void OnCreate() override;

    TaskHandle fetching;
    Task FetchDynamicpimo();
    Task FetchEntry(int index, int count, PromotionEntry entry);
    /// The click and campaign addresses are called as the promotion service counts impressions.
    static Task Ping(std::string url);
};

}  // namespace kerbside
