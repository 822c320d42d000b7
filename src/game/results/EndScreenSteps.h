#pragma once

#include "game/state/GameEnums.h"

namespace kerbside::endscreen {

// The steps that the end screen and the older end screens take alike.

bool InFreeDrive();
/// An interstitial, when enough play has passed since the last ad.
void CheckForInterstitial();
/// The menu state that lists the levels of the current game mode.
MENUSTATE LevelListState();
/// To the menu, and then an interstitial when one is due.
void LoadMenu();
/// The level again, recorded as a replay after a win or a loss.
void Replay();
/// Counts one academy loss against the retry rule; true when the rule fires, which starts the count again. The one
/// counter serves every level and a win does not reset it.
bool CountLossForRetry();

}  // namespace kerbside::endscreen
