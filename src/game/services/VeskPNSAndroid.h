#pragma once

#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

struct PushMessage;

/// Opens the address of a push message that the player opened from its notification, once a run.
class VeskPNSAndroid : public Component {
public:
    void onRegistrationReceived();
    void onNotificationReceived(const PushMessage& message);
    void onRegFailed(const std::string& error);

private:
    void OnStart() override { Attach(); }
    void OnEnable() override { Attach(); }
    void OnDisable() override;
    void OnApplicationFocus(bool focused) override {
        if (!focused) Attach();
    }
    void Attach();

    std::vector<int> attachments;
};

/// The other mobile platform's counterpart, with nothing to do here.
class VeskPNSIOS : public Component {};

/// Holds the stored push switch. One persistent instance.
class PNSManager : public Component {
public:
    static inline Ref<PNSManager> instance;
    static bool PNSActivated();
    static void SetPNSActivated(bool activated);
    void EnablePNSScript() {}

private:
    void OnCreate() override;
};

}  // namespace kerbside
