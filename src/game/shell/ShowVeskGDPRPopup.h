#pragma once

#include "engine/scene/Component.h"

namespace kerbside {

class DialogInstance;

/// The privacy and advertising consent of the title scene, asked at the first tap of the first play. Accepting goes on
/// like the title screen would: to the menu, or on the very first play into the first lesson. Once shown it stays off
/// at every later start.
class ShowVeskGDPRPopup : public Component {
public:
    static void Describe(Type<ShowVeskGDPRPopup>& type);

    static inline Ref<ShowVeskGDPRPopup> instance;

    void ShowPopUp();
    /// Records consent and goes on.
    void ClosePopUp();
    void ContinueGame();
    void DoneCallback(DialogInstance& dialog);
    void TermsOfService();
    void PrivacyPolicy();
    void LoadLevel();

    bool IsShown() const;

    Ref<DialogInstance> popup;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
    Task ShowNoticeLater();
};

/// Starts the first lesson from the title scene, counting the play for the current game mode.
void StartFirstLesson();

}  // namespace kerbside
