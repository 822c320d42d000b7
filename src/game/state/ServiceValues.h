#pragma once

#include <string>

#include "game/state/Stored.h"

namespace kerbside {

/// Free gifts, promotion, versions and the addresses of content. Part of VeskGameConstants.
struct ServiceValues {
    /// Hours between free gifts.
    static constexpr Stored<float> RewardInterval{"RewardInterval", 0.25f};
    // Seconds of the win screen's coin-multiplier timers.
    static constexpr Stored<int> TotalCoinTimerDuration{"TotalCoinTimerDuration", 10};
    static constexpr Stored<int> CoinTimerDuration3X{"CoinTimerDuration3X", 5};
    static constexpr Stored<int> CoinTimerDuration2X{"CoinTimerDuration2X", 5};
    static constexpr Stored<int> PimoFrequency{"PimoFrequency", 2000};
    static constexpr Stored<int> PimoStartLevel{"PimoStartLevel", 5};
    /// The newest published version, for the update prompt.
    static constexpr Stored<float> LatestAppVersion{"LatestAppVersion", 1.2f};
    /// Cross-promotion entries, as JSON text.
    static constexpr Stored<std::string> More_games{"More_games", "", Unsaved};
    /// Seconds that a remote-configuration fetch stays fresh.
    static constexpr Stored<int> RemoteConfigCacheSeconds{"RemoteConfigCacheSeconds", 30};

    /// In-game promotion entries, kept for the run only.
    static inline std::string _ingame_multi_promo;
    static const std::string& Ingame_multi_promo() { return _ingame_multi_promo; }
    static void SetIngame_multi_promo(std::string entries) { _ingame_multi_promo = std::move(entries); }

    /// An address on the content host that the installation's settings name; stored once fetched.
    struct ContentAddress {
        std::string_view key;
        std::string_view file;
        std::string operator()() const;
        void Set(std::string_view address) const;
    };
    static constexpr ContentAddress AcademyLevelDataURL{"AcademyLevelDataURL", "academy_level_data_android.json"};
    static constexpr ContentAddress ExtremeLevelDataURL{"ExtremeLevelDataURL", "extreme_level_data_android.json"};
    static constexpr ContentAddress NightLevelDataURL{"NightLevelDataURL", "night_level_data_android.json"};
    static constexpr ContentAddress MultiplayerLevelDataURL{"MultiplayerLevelDataURL",
                                                            "multiplayer_level_data_v2.json"};
    static constexpr ContentAddress CarsDynamicDataURL{"CarsDynamicDataURL", "car_data_tazu_android_1_4_v3.json"};
    static constexpr Stored<float> dynamicVersionAcademy{"dynamicVersionAcademy", 0.f};
    static constexpr Stored<float> dynamicVersionExtreme{"dynamicVersionExtreme", 0.f};
    static constexpr Stored<float> dynamicVersionNight{"dynamicVersionNight", 0.f};
    static constexpr Stored<float> dynamicVersionMultiplayer{"dynamicVersionMultiplayer", 0.f};
    static constexpr Stored<float> dynamicVersionDynamicCars{"dynamicVersionDynamicCars", 0.f};

    /// The game's page in the app store, from the installation's package id.
    static std::string RateUsLink();
    static constexpr bool CheatModeEnabled() { return false; }
};

}  // namespace kerbside
