#pragma once

#include "game/state/Stored.h"

namespace kerbside {

/// The player's progress and profile. Part of VeskGameConstants.
struct ProgressRecords {
    /// Starts of the game.
    static constexpr Stored<int> SessionCounter{"SessionCounter", 0};
    /// Levels started.
    static constexpr Stored<int> GamePlayCounter{"GamePlayCounter", 0};
    static constexpr Stored<int> totalStarCount{"totalStarCount", 0};
    /// Experience. Setting it also sets the player's "XPLevel" counter and "SkillLevel" title, and saves them.
    struct Experience {
        int operator()() const;
        void Set(int experience) const;
    };
    static constexpr Experience totalXPCount{};
    /// The localised title for the experience: "XPSkill0" to "XPSkill4".
    static std::string skillLevel();
    static std::string SkillTitle(int experience);
    static constexpr Stored<float> previousXP{"previousXP", 0.f};
    static constexpr Stored<float> previousXPFloat{"previousXPFloat", 0.f};
    static constexpr Stored<int> previousXPInterimInt{"previousXPInterimInt", 0};
    static constexpr Stored<int> MedalCount{"MedalCount", 0, Unsaved};
    static constexpr Stored<int> ProfileButtonMedalCount{"ProfileButtonMedalCount", 0, Unsaved};
    /// Days played in a row.
    static constexpr Stored<int> ConsecutiveDay{"ConsecutiveDay", 0};
    static constexpr Stored<int> LostLevelCount{"LostLevelCount", -1, Unsaved};
    static constexpr Stored<int> OwnedCarsCount{"OwnedCarsCount", 0, Unsaved};
    static constexpr Stored<bool> isNewUser{"isNewUser", false};
    /// The version seen at the previous start.
    static constexpr Stored<float> oldAppVersion{"oldAppVersion", 0.f};
};

/// Which prompts, popups and notices the player has seen. Part of VeskGameConstants.
struct PromptRecords {
    static constexpr Stored<bool> VeskGDPRPopupShown{"VeskGDPRPopupShown", false};
    // Three-star results counted, and the rate prompt shown, on days 1 to 3.
    static constexpr Stored<int> RateUs_3_StarCountDay_1{"RateUs_3_StarCountDay_1", 0};
    static constexpr Stored<int> RateUs_3_StarCountDay_2{"RateUs_3_StarCountDay_2", 0};
    static constexpr Stored<int> RateUs_3_StarCountDay_3{"RateUs_3_StarCountDay_3", 0};
    static constexpr Stored<bool> RateUs_3_StarPopupShownDay_1{"RateUs_3_StarPopupShownDay_1", false};
    static constexpr Stored<bool> RateUs_3_StarPopupShownDay_2{"RateUs_3_StarPopupShownDay_2", false};
    static constexpr Stored<bool> RateUs_3_StarPopupShownDay_3{"RateUs_3_StarPopupShownDay_3", false};
    static constexpr Stored<int> RateUsPopupCount{"RateUsPopupCount", 0};
    static constexpr Stored<int> RateUsGameWinCounter{"RateUsGameWinCounter", 0};
    static constexpr Stored<bool> RateUsDone{"RateUsDone", false};
    static constexpr Stored<int> TimesUpdatePopupShown{"TimesUpdatePopupShown", 0};
    /// The garage's new-car marker.
    static constexpr Stored<bool> CarUnlockBlip{"CarUnlockBlip", false};
    static constexpr Stored<int> CarUnlockPopUpNumber{"CarUnlockPopUpNumber", 0};
    static constexpr StoredArray<bool> isCarUnlockPopUpShown{"isCarUnlockPopUpShown", false, 39};
    /// One entry per car of CarUpsellOrder.
    static constexpr StoredArray<int> CarWithinRangePopupShownForCar{"CarWithinRangePopupShownForCar", 0, 49};
    static constexpr Stored<bool> PinkLamboAfterSlider{"PinkLamboAfterSlider", false};
    /// One flag per day of the daily-rewards calendar.
    static constexpr StoredArray<bool> DayDailyRewardCollected{"DayDailyRewardCollected", false, 30};
    static constexpr Stored<int> ShowFreeGiftOnInterim{"ShowFreeGiftOnInterim", 0};
    static constexpr Stored<int> ShowFreeGiftOnGameOver{"ShowFreeGiftOnGameOver", 0};
    static constexpr Stored<int> RemainingLevelsToShow{"RemainingLevelsToShow", 3};
    static constexpr Stored<int> DownloadingTextCount{"DownloadingTextCount", 0};
};

}  // namespace kerbside
