#pragma once

#include "engine/scene/Component.h"
#include "game/framework/localisation/GlobalLocalisation.h"

namespace kerbside {

class Button;
class Dropdown;
class InputField;
class Text;

/// The feedback form that the win, end and race screens open over themselves: a free text, an age group and a
/// gender, posted to the feedback service. While no service is set the submit button is hidden and
/// `noAddressNotice` says so, so that nobody is thanked for a text that goes nowhere.
class FeedbackScript : public Component {
public:
    static void Describe(Type<FeedbackScript>& type);

    /// The form created last.
    static inline Ref<FeedbackScript> feedbackScript;

    /// The submit handler.
    void feedback();
    /// The "later" handler of the close control.
    void HideFeedBackPanel();
    void sendfeedback(const std::string& text, const std::string& gameid);
    /// The installation's "feedbackGameId".
    static std::string FeedbackId();

    Ref<Object> feedBackPanel, submitPanel, noAddressNotice;
    Ref<InputField> feedbackText;
    Ref<Button> submitButton;
    Ref<Text> SubmitButtonText;
    Ref<Dropdown> age, gender;
    LocalisableText Choose = LocalisableText::CreateLocalised("Feedback.Choose");
    LocalisableText Boy = LocalisableText::CreateLocalised("Feedback.Boy");
    LocalisableText Girl = LocalisableText::CreateLocalised("Feedback.Girl");
    bool hasOneKey = false;

private:
    void OnCreate() override { feedbackScript = this; }
    void OnStart() override;
    /// The ad banner would cover the form.
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;
    void ShowSubmitState(bool enabled);
    void ClearForm();
};

}  // namespace kerbside
