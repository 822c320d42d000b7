#pragma once

#include <string>
#include <vector>

#include "engine/scene/Component.h"

namespace kerbside {

class Button;
class Text;

/// A paged first-time tutorial; passing its last page marks the how-to-play tutorial seen.
class Tutorials : public Component {
public:
    static void Describe(Type<Tutorials>& type);

    void SKIP();
    void ShowNextTutorial();
    void ShowPrevTutorial();

    std::vector<Ref<Object>> tutorialPages;
    Ref<Button> prevButton;
    Ref<Button> nextButton;
    int counter = 0;

private:
    void OnStart() override;
    void ShowOnly(int page);
};

/// The night lesson's headlight tutorial: each tap of the headlight button moves it on a step.
class NightTutorial : public Component {
public:
    static void Describe(Type<NightTutorial>& type);

    static inline Ref<NightTutorial> instance;
    static bool nightTutorialDone();
    static void SetNightTutorialDone(bool done);

    void Show();
    void UpdateText();
    void HideNotification();

    std::vector<std::string> Instructions;
    Ref<Text> LeftinstructionsText, RightinstructionsText;
    Ref<Object> LeftPanel, RightPanel;
    int textCounter = 0;

    Ref<Text> instructionsText() const;
    Ref<Object> Panel() const;

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;
};

/// The first blueprint zone a player reaches shows a hint, once per installation.
class MultipleNotificationCollider : public Component {
public:
    static void Describe(Type<MultipleNotificationCollider>& type);

    std::string message;  // a localisation key
    bool DisableAfterUse = false;

private:
    void OnCreate() override;
    void OnTriggerEnter(Collider& other) override;
    void OnCollisionEnter(const Collision& collision) override;
    void Hint();

    Ref<Collider> _col;
};

/// Switches objects on and off the first time its object is shown, once per installation and key.
class EnableDisableObjectsFTUE : public Component {
public:
    static void Describe(Type<EnableDisableObjectsFTUE>& type);

    std::vector<Ref<Object>> ObjectsToEnable;
    std::vector<Ref<Object>> ObjectsToDisable;
    std::string FTUEKey;

private:
    void OnEnable() override;
};

}  // namespace kerbside
