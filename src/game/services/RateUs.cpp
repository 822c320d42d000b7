#include "game/services/RateUs.h"

#include "engine/platform/Network.h"
#include "engine/platform/Prefs.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "game/framework/legacy/GameConstants.h"

namespace kerbside {
namespace {

constexpr int CountedOccasions = 4;  ///< calls that only count before the prompt is recorded

}  // namespace

void DynamicRateUs::Describe(Type<DynamicRateUs>& type) { type.Field("rateUsButton", &DynamicRateUs::rateUsButton); }

void DynamicRateUs::OnStart() {
    if (!Network::IsReachable()) GameConstants::dynamic_rateus.Set(false);
    if (GameConstants::dynamic_rateus() && rateUsButton) rateUsButton->SetActive(true);
}

void RateUsButton::Describe(Type<RateUsButton>& type) {
    type.Field("starsRequiredBadge", &RateUsButton::starsRequiredBadge);
}

void RateUsButton::OnStart() {
    if (!GameConstants::dynamic_rateus()) Hide();
    if (Prefs::GetInt("rated", 0) == 1) Hide();
}

void RateUsButton::Hide() {
    if (starsRequiredBadge) starsRequiredBadge->SetActive(false);
    Owner().SetActive(false);
}

void rateuscount::ShowRateUsPopUps() {
    const int count = Prefs::GetInt("ratecounter", 0);
    if (count < CountedOccasions) {
        Prefs::SetInt("ratecounter", count + 1);
        return;
    }
    GameConstants::ShowRateUsPopUp();
}

}  // namespace kerbside
