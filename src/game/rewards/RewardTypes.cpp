/*
 * Makes the component types of the gift, shop and currency screens known to the type registry, in
 * three groups that follow the folders of the included headers.
 */
#include "game/rewards/RewardTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/rewards/CarPortrait.h"
#include "game/rewards/NotEnoughCurrency.h"
#include "game/rewards/RewardButtons.h"
#include "game/rewards/RewardInterface.h"
#include "game/rewards/RewardSystem.h"
#include "game/rewards/ShopMenu.h"
#include "game/rewards/dormant/DailyRewards.h"
#include "game/rewards/dormant/GameEventButton.h"
#include "game/rewards/dormant/GameEventsManager.h"
#include "game/rewards/dormant/TimedRewards.h"
#include "game/rewards/older/ChapterSelect.h"
#include "game/rewards/older/LevelSelect.h"
#include "game/rewards/older/OlderScreens.h"

namespace kerbside {

// A component class added to these headers must be listed here too, or this function leaves it out
// of the registry.
void RegisterRewardTypes(TypeRegistry& types) {
    types.Add<RewardSystem, RewardInterface, RewardBox, RewardButton, FreeGiftButtonFireEvents, FreeGiftBlip,
              NewIconBlip, RewardBackButtonFunction, ShopMenu, OpenShop, ShopBackButtonFunction, Store, ShopCarPack,
              MenuStateLink, ShowNotEnoughCurrencyPopUp, NotEnoughCoinsCloseEvents, CarPortrait>();
    // The types from the dormant headers are registered like the live ones.
    types.Add<GameEventsManager, HourlyGameEventButton, DailyGameEventButton, DailyRewards, DailyRewardUI,
              DailyRewardsInterface, TimedRewards, TimedRewardUI, TimedRewardsInterface>();
    // The same holds for the older level and chapter screens, whose headers sit in their own
    // folder.
    types.Add<LevelSelect, LevelSelectionAnim, SelectLevelButtons, AnimatedLevels, LevelStatus, StarsRequired,
              EarnFreeStars, ChapterSelect, ChapterStatus, Chapters, DoodleManager, LevelPNS, OlderScreens>();
}

}  // namespace kerbside
