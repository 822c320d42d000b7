#pragma once

#include "game/gamestructure/GameManager.h"
#include "game/gamestructure/components/EnableDisableGameObjectMessaging.h"

namespace kerbside {

/// Shows its object while the whole game is unlocked and the other one while it is not, from its start on.
class EnableBasedUponGameUnlocked : public EnableDisableGameObjectMessaging<GameUnlockedMessage> {
public:
    bool IsConditionMet(GameUnlockedMessage& message) override { return message.IsUnlocked; }

protected:
    void OnStart() override {
        GameUnlockedMessage now(GameManager::IsActive() && GameManager::Instance->IsUnlocked());
        RunMethod(now);
        EnableDisableGameObjectMessaging::OnStart();
    }
};

}  // namespace kerbside
