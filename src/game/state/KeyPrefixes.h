#pragma once

#include <string_view>

#include "game/state/Stored.h"

namespace kerbside {

/// The beginnings of composed preference keys, and the spend ledgers. Part of VeskGameConstants.
struct KeyPrefixes {
    static constexpr std::string_view KEY_COINBALANCE = "coinbalance";
    static constexpr std::string_view KEY_BLUEPRINTBALANCE = "blueprintbalance";
    static constexpr std::string_view KEY_KEYSBALANCE = "keybalance";
    /// + car name: the car is owned.
    static constexpr std::string_view KEY_ISCARUNLOCKED = "CarIsUnlock_";
    /// car name + this + "1", "2" or "3": that paint colour is unlocked.
    static constexpr std::string_view KEY_ISCOLORUNLOCKED = "_colorUnlocked_";
    static constexpr std::string_view KEY_ISCARTESTDRIVEUNLOCKED = "CarIsTestDriveUnlock_";
    /// + GameMode name.
    static constexpr std::string_view KEY_ISCHAPTERUNLOCKED = "isChapterUnlocked_";
    /// + ACADEMYDIFFICULTY name.
    static constexpr std::string_view KEY_ISDIFFICULTYUNLOCKED = "isdifficultyunlocked_";
    /// + GameMode name: the chapter's coin price.
    static constexpr std::string_view KEY_CHAPTERUNLOCKCOINS = "unlock_chapter_coins_";
    /// + mode + level: rewarded videos watched in that level.
    static constexpr std::string_view KEY_VIDEOLEVELWISEADCOUNT = "Video_Level_Wise_Count_";
    static constexpr std::string_view KEY_VIDEOLEVELWISELASTMODE = "Video_Level_Wise_Mode_";
    /// "Lase", as stored data has it.
    static constexpr std::string_view KEY_VIDEOLEVELWISELASTLEVEL = "Video_Level_Wise_LaseLevel_";

    static constexpr Stored<std::string> VideoLevelwiseLastLevel{KEY_VIDEOLEVELWISELASTLEVEL, "0"};
    static constexpr Stored<std::string> VideoLevelwiseLastMode{KEY_VIDEOLEVELWISELASTMODE, "None"};
};

/// Where the currencies held came from and went. A total never goes below 0.
struct SpendLedgers {
    static constexpr SetterRule Ledger{.positiveOnly = true};
    static constexpr Stored<int> CoinsBought{"CoinsBought", 0, Ledger};
    static constexpr Stored<int> CoinsEarned{"CoinsEarned", 0, Ledger};
    static constexpr Stored<int> CoinsSpent{"CoinsSpent", 0, Ledger};
    static constexpr Stored<int> CoinsSpentOnCars{"CoinsSpentOnCars", 0, Ledger};
    static constexpr Stored<int> CoinsSpentOnChapter{"CoinsSpentOnChapter", 0, Ledger};
    static constexpr Stored<int> TotalBlueprintsBought{"TotalBlueprintsBought", 0, Ledger};
    static constexpr Stored<int> TotalBlueprintsEarned{"TotalBlueprintsEarned", 0, Ledger};
    static constexpr Stored<int> TotalKeysBought{"TotalKeysBought", 0, Ledger};
    static constexpr Stored<int> TotalKeysEarned{"TotalKeysEarned", 0, Ledger};

    /// Books a spend against the bought total first, and names the source for analytics: "BOUGHT" or "EARNED".
    static std::string IsCoinsBought(int amt) { return Spend(CoinsBought, CoinsEarned, amt); }
    static std::string IsBlueprintsBought(int amt) { return Spend(TotalBlueprintsBought, TotalBlueprintsEarned, amt); }
    static std::string IsKeysBought(int amt) { return Spend(TotalKeysBought, TotalKeysEarned, amt); }

private:
    static std::string Spend(const Stored<int>& bought, const Stored<int>& earned, int amount);
};

}  // namespace kerbside
