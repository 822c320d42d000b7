/*
 * Checks the star total against the next medal's threshold when the win screen starts, and pays
 * that medal when its button is pressed. MedalCount links the two steps: OnStart raises it, and
 * CollectButton works out from it which reward to pay. The medal tables are indexed from 0, so
 * medal n uses entry n - 1.
 */
#include "game/results/MedalUnlockManager.h"

#include "engine/animation/Animation.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/results/ResultEvents.h"
#include "game/services/GooglePlus.h"
#include "game/state/ScoreManager.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {
namespace {

// Works by its presence alone; once it is stored, no more medals are awarded, whatever number it
// holds.
constexpr std::string_view AllMedalsKey = "AllMedals";
// Taken from the threshold table at compile time. The coin and blueprint tables are read with the
// same indices, so they must be at least as long.
constexpr int Medals = static_cast<int>(std::tuple_size_v<decltype(VeskGameConstants::medalStars)>);

}  // namespace

void MedalUnlockManager::Describe(Type<MedalUnlockManager>& type) {
    type.Field("MedalPanel", &MedalUnlockManager::MedalPanel)
        .Field("medalImage", &MedalUnlockManager::medalImage)
        .Field("coinText", &MedalUnlockManager::coinText)
        .Field("bluePrintsText", &MedalUnlockManager::bluePrintsText)
        .Field("medalSprites", &MedalUnlockManager::medalSprites)
        .Field("interimPanelAnim", &MedalUnlockManager::interimPanelAnim)
        .Field("medalAchievementId", &MedalUnlockManager::medalAchievementId)
        .Method("CollectButton", &MedalUnlockManager::CollectButton);
}

void MedalUnlockManager::OnStart() {
    // A damaged count below 0 is read as no medal yet.
    if (VeskGameConstants::MedalCount() < 0) VeskGameConstants::MedalCount.Set(0);
    // The upper bound, with the correction above, keeps `earned` a valid index into medalStars.
    if (VeskGameConstants::MedalCount() < Medals && !Prefs::Has(AllMedalsKey)) {
        const int earned = VeskGameConstants::MedalCount();
        // With 2 medals held, entry 2 is tested, and reaching it awards medal 3. There is no loop:
        // stars that would cover two medals give one now and the next on a later win screen.
        if (VeskGameConstants::totalStarCount() >= VeskGameConstants::medalStars[static_cast<size_t>(earned)]) {
            const int medal = earned + 1;
            // Must be raised before the panel opens, because CollectButton pays for whatever medal
            // this count names.
            VeskGameConstants::MedalCount.Set(medal);
            VeskGameConstants::ProfileButtonMedalCount.Set(medal);
            const size_t index = static_cast<size_t>(medal - 1);
            // A sprite list shorter than the medal tables leaves the current picture in place; the
            // award goes on.
            if (medalImage && index < medalSprites.size()) medalImage->SetSprite(medalSprites[index]);
            if (coinText) coinText->SetText(std::to_string(VeskGameConstants::medalCoins[index]));
            if (bluePrintsText) {
                bluePrintsText->SetText(std::to_string(VeskGameConstants::medalBluePrints[index]));
                // Hides the object that owns the text when the medal brings no blueprints, so no
                // "0" is shown.
                bluePrintsText->Owner().SetActive(VeskGameConstants::medalBluePrints[index] != 0);
            }
            if (MedalPanel) MedalPanel->SetActive(true);
            LogEvent("display_game_medal_bonus", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                                  {"level", VeskGameConstants::LastPlayedLevelNo()},
                                                  {"action", "shown"}});
        }
        GooglePlus::Achievement(medalAchievementId);
    }
    // Reads the count again, so the start that grants the last medal also closes the series. If
    // there are more sprites than medals, the first test fails and the key is not written; the
    // bound on MedalCount alone then stops further awards.
    if (VeskGameConstants::MedalCount() > static_cast<int>(medalSprites.size()) - 1 &&
        VeskGameConstants::MedalCount() >= Medals) {
        VeskGameConstants::ProfileButtonMedalCount.Set(Medals - 1);
        Prefs::SetInt(AllMedalsKey, 0);
    }
}

void MedalUnlockManager::CollectButton() {
    // The panel closes and the win screen's animation plays before the count is checked, so the
    // player can go on even when there is nothing to pay.
    if (MedalPanel) MedalPanel->SetActive(false);
    if (interimPanelAnim) interimPanelAnim->Play();
    const int medal = VeskGameConstants::MedalCount();
    // Without this, a count of 0 would turn into an enormous index on the cast below.
    if (medal < 1) return;
    const size_t index = static_cast<size_t>(medal - 1);
    const int coins = VeskGameConstants::medalCoins[index];
    const int blueprints = VeskGameConstants::medalBluePrints[index];
    // The balances change here and not in OnStart. A count of 3 pays entry 2, the same entry whose
    // amounts the panel displayed.
    ScoreManager::UpdateCoinBalance(coins);
    ScoreManager::UpdateBluePrintBalance(blueprints);
    LogEvent("display_game_medal_bonus", {{"content_name", VeskGameConstants::ChapterPlayed()},
                                          {"level", VeskGameConstants::LastPlayedLevelNo()},
                                          {"action", "collect"},
                                          {"type", "coins_and_blueprint"},
                                          {"count_coins", coins},
                                          {"count_blueprint", blueprints}});
}

// Registers references only; with no handlers or callbacks, the type leaves filling them to its
// users.
void MedalScript::Describe(Type<MedalScript>& type) {
    type.Field("patchCoins", &MedalScript::patchCoins)
        .Field("ownedObject", &MedalScript::ownedObject)
        .Field("medalSprite", &MedalScript::medalSprite)
        .Field("coinsText", &MedalScript::coinsText)
        .Field("bluePrintsText", &MedalScript::bluePrintsText);
}

}  // namespace kerbside
