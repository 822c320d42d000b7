/*
 * Puts the component classes of the results screens into the type registry with one call. A scene
 * file's object can carry such a class once it is in this list.
 */
#include "game/results/ResultTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/results/CarUpsell.h"
#include "game/results/CoinFlipper.h"
#include "game/results/CoinFlow.h"
#include "game/results/ExperienceLevels.h"
#include "game/results/GameOverPanel.h"
#include "game/results/InterimScreen.h"
#include "game/results/LevelProgrssionPanel.h"
#include "game/results/MedalUnlockManager.h"
#include "game/results/OfferColumn.h"
#include "game/results/OlderEndScreens.h"
#include "game/results/PromotionTile.h"

namespace kerbside {

void RegisterResultTypes(TypeRegistry& types) {
    // The list names each class itself, so a new entry also needs the include of its header above.
    types
        .Add<InterimScreen, CoinFlipper, Redirector, CoinFlow, CalculateXP, InterimScreenXPManager, ShowXPSkilllevel,
             StartXPAnim, MedalUnlockManager, MedalScript, GameOverPanel, GameOverSettingsBackButton,
             LevelProgrssionPanel, CarUpsell, PromotionTile, OfferColumn, GameOverManager, GameOverHandler, LevelEnd>();
}

}  // namespace kerbside
