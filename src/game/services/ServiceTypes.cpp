#include "game/services/ServiceTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/AnalyticsEvents.h"
#include "game/services/DynamicAlsoPlay.h"
#include "game/services/DynamicAlsoPlayOld.h"
#include "game/services/FeedbackScript.h"
#include "game/services/FirebaseHelper.h"
#include "game/services/GameCenterButtons.h"
#include "game/services/GooglePlus.h"
#include "game/services/MoreGamesManager.h"
#include "game/services/RateUs.h"
#include "game/services/ServiceStartup.h"
#include "game/services/ShowUpdatePopUp.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskDynamic.h"
#include "game/services/VeskFirebaseRemoteConfig.h"
#include "game/services/VeskPNSAndroid.h"
#include "game/services/VeskPimocaching.h"

namespace kerbside {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<FirebaseHelper, VeskCrashLogging, VeskAppsFlyer, GooglePlus, VeskFirebaseRemoteConfig, VeskPNSAndroid,
              VeskPNSIOS, PNSManager, VeskAdHelper, DynamicAlsoPlay, VeskPimocaching, MoreGamesManager, FeedbackScript,
              DynamicRateUs, RateUsButton, rateuscount, ShowUpdatePopUp, SharePanel, OnButtonClickGameCenter,
              GameCenterAcheivementsSwap, VeskFBActivateApp, VeskFirebaseInitialize, SoomlaInit, FireAnalyticsEvent,
              ShowHideAdbanner, CreateBanner, FireMultipleAnalyticsEvent, DynamicAlsoPlayOld, VeskDynamic>();
}

}  // namespace kerbside
