#pragma once

#include "game/framework/objects/RunOnState.h"
#include "game/state/GameEnums.h"

namespace kerbside {

// Switches of the chapter screens: each shows its condition-met object and hides the other one for a chapter, which
// is a game mode and the world at that mode's index.

/// Met while the chapter is the game mode being played.
class EnableOnChapterSelected : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableOnChapterSelected>& type);

    GameMode GameModeToCheck = GameMode::Academy;

    bool IsConditionMet() override;
};

/// Met while the chapter's world is unlocked; never before the game manager has loaded its worlds.
class EnableOnChapterUnlocked : public EnableDisableGameObject {
public:
    static void Describe(Type<EnableOnChapterUnlocked>& type);

    GameMode GameModeToCheck = GameMode::Academy;

    bool IsConditionMet() override;
};

}  // namespace kerbside
