/*
 * Listens for push messages and opens the web link one may carry, at most one while
 * `isPNSURLOpened` stays set. Attach and OnDisable both wait for FirebaseHelper and share the
 * `attachments` list. PNSManager separately keeps a stored on/off flag, which the message handling
 * here does not consult.
 */
#include "game/services/VeskPNSAndroid.h"

#include "engine/core/Log.h"
#include "engine/platform/Links.h"
#include "engine/platform/Prefs.h"
#include "game/framework/objects/PersistentInstance.h"
#include "game/services/FirebaseHelper.h"
#include "game/state/VeskGameConstants.h"
#include "providers/push/PushProvider.h"

namespace kerbside {

void VeskPNSAndroid::Attach() {
    FirebaseHelper::WhenReady([self = Ref<VeskPNSAndroid>(this)] {
        if (!self) return;
        self->onRegistrationReceived();
        // Each Attach adds a handle and each OnDisable detaches just the newest, so the two have
        // to be called in pairs.
        self->attachments.push_back(PushProvider::Current().Attach([self](const PushMessage& message) {
            if (self) self->onNotificationReceived(message);
        }));
    });
}

void VeskPNSAndroid::OnDisable() {
    FirebaseHelper::WhenReady([self = Ref<VeskPNSAndroid>(this)] {
        if (!self || self->attachments.empty()) return;
        PushProvider::Current().Detach(self->attachments.back());
        self->attachments.pop_back();
    });
}

void VeskPNSAndroid::onRegistrationReceived() { Log::Info("Registration Recieved "); }

void VeskPNSAndroid::onNotificationReceived(const PushMessage& message) {
    Log::Info("JSONDict: {} entries, opened {}", message.data.size(), message.openedFromNotification);
    if (message.data.empty()) return;
    std::string url;
    for (const auto& [key, value] : message.data) {
        if (key == "open_url") url = value;
    }
    // A message that arrives without being opened from its notification does not use up the one
    // link.
    if (url.empty() || VeskGameConstants::isPNSURLOpened || !message.openedFromNotification) return;
    // Only web and store addresses are opened; a refused one leaves the run's one open for a later message.
    if (!Links::IsOpenable(url)) {
        Log::Warning("A push message asked to open a refused address");
        return;
    }
    // Set before opening, so any later message stops at the test above.
    VeskGameConstants::isPNSURLOpened = true;
    Links::Open(url);
}

void VeskPNSAndroid::onRegFailed(const std::string& error) {
    Log::Info("Register Failed: {}", error);
    Log::Error("Register Failed: {}", error);
}

// Reads as off until a choice has been stored.
bool PNSManager::PNSActivated() { return Prefs::GetInt("PNSActivated", 0) != 0; }

void PNSManager::SetPNSActivated(bool activated) {
    Prefs::SetInt("PNSActivated", activated ? 1 : 0);
    Prefs::Save();
}

void PNSManager::OnCreate() {
    if (!TakePersistentInstance(instance, *this)) return;
}

}  // namespace kerbside
