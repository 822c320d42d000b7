#pragma once

#include "engine/scene/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Sprite.h"

namespace kerbside {

class Image;

/// The title screen of "Intro". It restores the wallet and the worlds' unlocks, starts the music, signs in to the
/// game services and waits for a tap (or, with `isDelay` once consent was given, goes on by itself). The first tap
/// of the first play asks for consent; later ones go to the menu. The back key opens and closes the exit panel.
class Intro : public Component {
public:
    static void Describe(Type<Intro>& type);

    void TapToContinue() { JustContinue(); }
    void JustContinue();
    void ContinueGame();
    void LoadLevel();
    void ExitGameYes();
    void ExitGameNo();
    void StaticExitAd();
    /// Widens the stored car-popup flags to a hundred entries, keeping those there are.
    void UpdatePopUpArray();

    Ref<Object> exitGamePanel;
    bool isDelay = false;
    float DelayDuration = 3;  ///< s before going on by itself
    Ref<Image> logoImg;
    Asset<Sprite> androidLogo;

private:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;
    void StartMusic();
    static void RestoreWorlds();
    static void RestoreWallet();
    static void SignInOnce();
    static void ReportVisit();
    void BackPressed();
    bool ExitPanelOpen() const;
};

}  // namespace kerbside
