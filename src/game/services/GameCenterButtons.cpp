/*
 * Handles the achievements button and rearranges the settings screen around it. The click needs a
 * connection, while the rearrangement runs once at start and skips any reference that is not set.
 */
#include "game/services/GameCenterButtons.h"

#include "engine/platform/Network.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Layout.h"
#include "engine/ui/UiRect.h"
#include "game/services/GooglePlus.h"
#include "game/state/VeskGameConstants.h"

namespace kerbside {

void OnButtonClickGameCenter::OnClick() {
    if (!Network::IsReachable()) {
        VeskGameConstants::ShowNoInternetPopup();
        return;
    }
    GooglePlus::AchievementDashboard();
}

void GameCenterAcheivementsSwap::Describe(Type<GameCenterAcheivementsSwap>& type) {
    type.Field("gameCenterText", &GameCenterAcheivementsSwap::gameCenterText)
        .Field("achievementsText", &GameCenterAcheivementsSwap::achievementsText)
        .Field("settingsGridLayout", &GameCenterAcheivementsSwap::settingsGridLayout)
        .Field("playMoreGamesButton", &GameCenterAcheivementsSwap::playMoreGamesButton)
        .Field("playMoreGamesButtonPos", &GameCenterAcheivementsSwap::playMoreGamesButtonPos);
}

void GameCenterAcheivementsSwap::OnStart() {
    if (gameCenterText) gameCenterText->SetActive(false);
    if (achievementsText) achievementsText->SetActive(true);
    // The grid is switched off before the button is moved, because a layout that is on places its
    // children itself and could overwrite the position set below.
    if (settingsGridLayout) settingsGridLayout->SetEnabled(false);
    if (playMoreGamesButton) playMoreGamesButton->SetAnchoredPosition(playMoreGamesButtonPos);
}

}  // namespace kerbside
