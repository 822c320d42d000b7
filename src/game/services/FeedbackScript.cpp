/*
 * Runs a feedback form: it fills the drop-downs, keeps the submit button in step with the typed
 * text and posts the answers through FeedbackProvider. OnStart decides whether the button is shown
 * at all, and OnFrame then sets whether it can be pressed. A submit goes through feedback() to
 * sendfeedback(), which reads the drop-downs itself, so the form must not be cleared before that
 * call.
 */
#include "game/services/FeedbackScript.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/Device.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Network.h"
#include "engine/scene/Object.h"
#include "engine/scene/Type.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "game/services/VeskAdHelper.h"
#include "game/services/VeskFirebaseHelper.h"
#include "providers/feedback/FeedbackProvider.h"

namespace kerbside {
namespace {

constexpr float DimmedAlpha = 0.25f;  ///< of the submit button while there is nothing to send
constexpr std::string_view FormVersion = "1.2";

// The cases follow the order of the age options set in OnStart, so both have to change together.
// Entry 2, shown as "13 - 16", is sent as "13-16"; entry 0, the prompt to choose, is sent as
// "NONE".
std::string AgeGroup(int entry) {
    switch (entry) {
        case 1: return "Below13";
        case 2: return "13-16";
        case 3: return "17-20";
        case 4: return "Above21";
        default: return "NONE";
    }
}

std::string GenderCode(int entry) {
    switch (entry) {
        case 1: return "F";
        case 2: return "M";
        default: return "X";
    }
}

}  // namespace

void FeedbackScript::Describe(Type<FeedbackScript>& type) {
    type.Field("feedBackPanel", &FeedbackScript::feedBackPanel)
        .Field("submitPanel", &FeedbackScript::submitPanel)
        .Field("noAddressNotice", &FeedbackScript::noAddressNotice)
        .Field("feedbackText", &FeedbackScript::feedbackText)
        .Field("submitButton", &FeedbackScript::submitButton)
        .Field("SubmitButtonText", &FeedbackScript::SubmitButtonText)
        .Field("age", &FeedbackScript::age)
        .Field("gender", &FeedbackScript::gender)
        .Field("Choose", &FeedbackScript::Choose)
        .Field("Boy", &FeedbackScript::Boy)
        .Field("Girl", &FeedbackScript::Girl)
        .Method("feedback", &FeedbackScript::feedback)
        .Method("HideFeedBackPanel", &FeedbackScript::HideFeedBackPanel);
}

// A setting that is not a string gives an empty id.
std::string FeedbackScript::FeedbackId() {
    const Node& id = Installation::Setting("feedbackGameId");
    return id.IsString() ? id.AsString() : std::string();
}

void FeedbackScript::OnStart() {
    ShowSubmitState(false);
    if (gender) gender->SetOptions({Choose.GetValue(), Boy.GetValue(), Girl.GetValue()});
    if (age) age->SetOptions({Choose.GetValue(), "<13", "13 - 16", "17 - 20", ">21"});
    // Runs after the options are set, so that value 0 selects the first entry of the new lists.
    ClearForm();
    // Asked once here for what the form shows; feedback() asks again before it sends.
    const bool canSend = FeedbackProvider::Current().CanSend();
    if (submitButton) submitButton->Owner().SetActive(canSend);
    if (noAddressNotice) noAddressNotice->SetActive(!canSend);
}

void FeedbackScript::OnEnable() { VeskAdHelper::ToggleBanner(false); }
void FeedbackScript::OnDisable() { VeskAdHelper::ToggleBanner(true); }

void FeedbackScript::OnFrame() {
    // The conditional makes a temporary string, and binding it to a const reference keeps it alive
    // to the end of the method.
    const std::string& text = feedbackText ? feedbackText->GetText() : std::string();
    // Spaces alone do not count as text: "   " finds nothing and keeps the button off, while " a"
    // finds index 1 and turns it on.
    hasOneKey = text.find_first_not_of(' ') != std::string::npos;
    ShowSubmitState(hasOneKey);
    // From here on the back key returns the form to its entry panel, hides the thanks and drops
    // what was typed.
    if (!Input::BackPressed()) return;
    if (feedBackPanel) feedBackPanel->SetActive(true);
    if (submitPanel) submitPanel->SetActive(false);
    ClearForm();
}

// Sets the whole colour and not just the alpha, white for the image and black for the label.
// OnFrame calls it each time, so a tint given to either elsewhere is overwritten.
void FeedbackScript::ShowSubmitState(bool enabled) {
    const float alpha = enabled ? 1.f : DimmedAlpha;
    if (submitButton) {
        submitButton->SetInteractable(enabled);
        if (Ref<Image> image = submitButton->Owner().Get<Image>()) image->SetColor({1, 1, 1, alpha});
    }
    if (SubmitButtonText) SubmitButtonText->SetColor({0, 0, 0, alpha});
}

void FeedbackScript::ClearForm() {
    if (feedbackText) feedbackText->SetText("");
    if (age) age->SetValue(0);
    if (gender) gender->SetValue(0);
}

void FeedbackScript::feedback() {
    if (Network::IsReachable() && FeedbackProvider::Current().CanSend()) {
        VeskFirebaseHelper::LogFireBaseEvent("display_feedback", "action", "submit", false);
        // The drop-downs are read inside this call. Were the form cleared first, age entry 3 would
        // go out as "NONE" instead of "17-20".
        sendfeedback(feedbackText ? feedbackText->GetText() : std::string(), FeedbackId());
        // Thanks only for a text that went somewhere.
        if (submitPanel) submitPanel->SetActive(true);
    }
    // The form clears its own field: the screens that hold it have no level HUD.
    ClearForm();
}

void FeedbackScript::sendfeedback(const std::string& text, const std::string& gameid) {
    const FeedbackProvider::Fields fields = {{"game_id", gameid},
                                             {"feedback", text},
                                             {"age_group", AgeGroup(age ? age->Value() : 0)},
                                             {"gender", GenderCode(gender ? gender->Value() : 0)},
                                             {"v", std::string(FormVersion)},
                                             {"device", Device::Model()}};
    // The answer may come after the form is gone, so the callback keeps a Ref and tests it before
    // touching the field.
    FeedbackProvider::Current().Send(fields, [self = Ref<FeedbackScript>(this)](std::string error, std::string answer) {
        if (error.empty()) {
            Log::Info("WWW Ok!: {}", answer);
        } else {
            Log::Info("WWW Error: {}", error);
        }
        if (self && self->feedbackText) self->feedbackText->SetText("");
    });
}

// Closing this way is logged as "later"; leaving the thanks panel with the back key logs nothing.
void FeedbackScript::HideFeedBackPanel() {
    Owner().SetActive(false);
    ClearForm();
    VeskFirebaseHelper::LogFireBaseEvent("display_feedback", "action", "later", false);
}

}  // namespace kerbside
