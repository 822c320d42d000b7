#pragma once

#include <string>

#include "engine/scene/Component.h"

namespace kerbside {

class RawImage;
class VideoPlayer;

/// The end screen's promotion tile: after every second win from a set level on, the next cached creative in turn, a
/// still picture or a looping clip, with a tap that opens its campaign's address. The creatives are kept by the
/// promotion cache; the end screen asks `shouldShowPimo` and calls `ShowPimo`.
class PromotionTile : public Component {
public:
    static void Describe(Type<PromotionTile>& type);

    static inline Ref<PromotionTile> instance;
    static constexpr std::string_view ShownKey = "pimoShown";
    static constexpr std::string_view NextEntryKey = "currentpimocount";
    /// The garage was opened from the tile's garage link, to show the default car.
    static inline bool comingFromGarageDeepLink = false;

    static bool shouldShowPimo();
    void ShowPimo();
    void LoadPimo();
    void Pimo();
    void PimoClose();
    void PlayVideo();
    void RePlayVideo();
    void ShowGarageDeepLink();

    Ref<Object> PimoPanel;
    Ref<RawImage> pimoRawImage;
    Ref<VideoPlayer> videoPlayerPimo;
    std::string pimoClickURL, pimoType;

private:
    void OnCreate() override;
    Task ShowVideoPimoNow(std::string file);
    void LogLeftPanel(const std::string& action) const;
    /// The end screen's left-panel event; an empty campaign or product is left out.
    static void LeftPanelAnalyticEvents(const std::string& action, const std::string& type, const std::string& campaign,
                                        const std::string& productId);
};

}  // namespace kerbside
