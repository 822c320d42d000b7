#include "game/services/FeedbackScript.h"

#include <cstdio>
#include <mutex>
#include <regex>
#include <thread>

#include "engine/platform/Device.h"
#include "engine/platform/Installation.h"
#include "engine/platform/LoopbackServer.h"
#include "engine/ui/Text.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/controls/Dropdown.h"
#include "engine/ui/controls/InputField.h"
#include "support/SceneTest.h"

namespace kerbside {
namespace {

constexpr std::string_view Form = R"(
- name: Canvas
  Canvas: {}
  children:
    - name: Form
      UiRect: {}
      FeedbackScript: {feedBackPanel: ./Ask, submitPanel: ./Thanks, noAddressNotice: ./Nowhere,
                       feedbackText: ./Ask/Text, submitButton: ./Ask/Submit, SubmitButtonText: ./Ask/Submit/Caption,
                       age: ./Ask/Age, gender: ./Ask/Gender}
      children:
        - name: Ask
          UiRect: {}
          children:
            - name: Text
              UiRect: {}
              InputField: {textComponent: ./Shown}
              children: [{name: Shown, UiRect: {}, Text: {}}]
            - {from: ui/widgets/Dropdown, name: Age}
            - {from: ui/widgets/Dropdown, name: Gender}
            - name: Submit
              UiRect: {}
              Image: {}
              Button: {}
              children: [{name: Caption, UiRect: {}, Text: {}}]
        - {name: Thanks, UiRect: {}, active: false}
        - {name: Nowhere, UiRect: {}, active: false}
)";

class FeedbackScriptTest : public SceneTest {
protected:
    void ServeFeedback() {
        server.Server().Post("/feedback", [this](const httplib::Request& request, httplib::Response& answer) {
            std::lock_guard lock(guard);
            posted = request.body;
            answer.set_content("thanks", "text/plain");
        });
        server.Start();
        Installation::Override("feedbackUrl", server.Url("/feedback"));
        Installation::Override("feedbackGameId", "kerbside-test");
    }
    FeedbackScript& StartForm() {
        Build(Form);
        Step();
        return *FeedbackScript::feedbackScript;
    }
    std::string AwaitPost() {
        for (int frame = 0; frame < 1000; ++frame) {
            {
                std::lock_guard lock(guard);
                if (!posted.empty()) return posted;
            }
            Step();
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return {};
    }

    LoopbackServer server;
    std::mutex guard;
    std::string posted;
};

std::string Encoded(std::string_view text) {
    std::string encoded;
    for (const char c : text) {
        if (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", static_cast<unsigned char>(c));
            encoded += escaped;
        }
    }
    return encoded;
}

TEST_F(FeedbackScriptTest, PostsExactlyTheFormsFieldsInOrderAndClearsTheForm) {
    ServeFeedback();
    FeedbackScript& form = StartForm();
    form.feedbackText->SetText("Brakes feel soft");
    form.age->SetValue(2);
    Step();
    EXPECT_TRUE(form.submitButton->Interactable());

    form.feedback();
    EXPECT_EQ(form.feedbackText->GetText(), "");
    EXPECT_EQ(form.age->Value(), 0);
    EXPECT_TRUE(Named("Canvas/Form/Thanks").IsActive());
    const std::string body = AwaitPost();
    const std::string expected = "game_id=kerbside-test&feedback=" + Encoded("Brakes feel soft") +
                                 "&age_group=13-16&gender=X&v=1.2&device=" + Encoded(Device::Model());
    // Either form of a space is a browser's.
    EXPECT_TRUE(body == expected || body == std::regex_replace(expected, std::regex("%20"), "+")) << body;
}

TEST_F(FeedbackScriptTest, TheAgeAndGenderEntriesPostTheirCodes) {
    ServeFeedback();
    FeedbackScript& form = StartForm();
    const struct {
        int age, gender;
        std::string_view ageGroup, genderCode;
    } cases[] = {{0, 0, "NONE", "X"}, {1, 1, "Below13", "F"}, {4, 2, "Above21", "M"}, {3, 2, "17-20", "M"}};
    for (const auto& entry : cases) {
        {
            std::lock_guard lock(guard);
            posted.clear();
        }
        form.feedbackText->SetText("x");
        form.age->SetValue(entry.age);
        form.gender->SetValue(entry.gender);
        form.feedback();
        const std::string body = AwaitPost();
        EXPECT_THAT(body, testing::HasSubstr("&age_group=" + std::string(entry.ageGroup) +
                                             "&gender=" + std::string(entry.genderCode) + "&"));
    }
}

TEST_F(FeedbackScriptTest, ABlankTextKeepsSubmitDimmedAndWithoutAnAddressThereIsNoSubmit) {
    FeedbackScript& form = StartForm();
    EXPECT_FALSE(form.submitButton->Owner().IsActive());
    EXPECT_TRUE(Named("Nowhere").IsActive());

    ServeFeedback();
    FeedbackScript& sendable = StartForm();
    EXPECT_TRUE(sendable.submitButton->Owner().IsActive());
    sendable.feedbackText->SetText("   ");
    Step();
    EXPECT_FALSE(sendable.submitButton->Interactable());
    EXPECT_FLOAT_EQ(sendable.SubmitButtonText->GetColor().a, 0.25f);
}

TEST_F(FeedbackScriptTest, OfflineTheTextIsDroppedAndNothingIsPosted) {
    ServeFeedback();
    Installation::Override("network", "offline");
    FeedbackScript& form = StartForm();
    form.feedbackText->SetText("no signal here");
    form.feedback();
    EXPECT_EQ(form.feedbackText->GetText(), "");
    EXPECT_FALSE(Named("Canvas/Form/Thanks").IsActive());
    EXPECT_EQ(AwaitPost(), "");
}

}  // namespace
}  // namespace kerbside
