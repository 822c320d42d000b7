#pragma once

#include <string>

#include "game/framework/dialogs/DialogInstance.h"
#include "game/gamestructure/Singleton.h"

namespace kerbside {

/// The pause menu on a dialog of the scene: resume, restart, options, leave the level, quit. The children
/// "Restart", "Options", "ExitLevel" and "Quit" are shown by the switches of the same names. The game's own pause
/// dialog derives from this and replaces `Show`, `Resume` and `Restart`.
class PauseWindow : public Singleton<PauseWindow> {
public:
    static void Describe(Type<PauseWindow>& type);

    virtual void Show();
    virtual void Resume();
    virtual void Restart();
    virtual void Options();
    virtual void ExitLevel();
    virtual void Quit();

    Ref<DialogInstance> Dialog;

protected:
    void GameSetup() override;

private:
    bool alwaysResetTimeScale = true;
    bool showRestart = true;
    bool showOptions = true;
    bool showExitLevel = true;
    bool showQuit = false;
};

/// The active scene's name as the game manager's scene loading expects it: without the game's own prefix.
std::string ActiveSceneWithoutIdentifier();

}  // namespace kerbside
