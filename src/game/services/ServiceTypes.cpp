#include "game/services/ServiceTypes.h"

#include "engine/scene/Type.h"
#include "engine/scene/TypeRegistry.h"
#include "game/services/FirebaseHelper.h"
#include "game/services/GooglePlus.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseRemoteConfig.h"
#include "game/services/VeskPNSAndroid.h"

namespace kerbside {

void RegisterServiceTypes(TypeRegistry& types) {
    types.Add<FirebaseHelper, VeskCrashLogging, VeskAppsFlyer, GooglePlus, VeskAdHelper, VeskFirebaseRemoteConfig,
              VeskPNSAndroid, VeskPNSIOS, PNSManager>();
}

}  // namespace kerbside
