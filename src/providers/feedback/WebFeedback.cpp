/*
 * Sends feedback fields as a web form and reports the outcome through a callback. Send starts the
 * request, and Poll then looks at it once a frame by queueing itself with AnswerLater until it is
 * done. The address is read from the installation's settings at each use, so CanSend and Send
 * follow the current value.
 */
#include <memory>

#include "engine/core/Node.h"
#include "engine/platform/Installation.h"
#include "engine/platform/Web.h"
#include "providers/Answers.h"
#include "providers/feedback/FeedbackProvider.h"

namespace kerbside {
namespace {

constexpr std::string_view AddressSetting = "feedbackUrl";

// A setting that is not a string counts as unset.
std::string Address() {
    const Node& address = Installation::Setting(AddressSetting);
    return address.IsString() ? address.AsString() : std::string();
}

/// Posts the form, as a browser would, to the address the installation names.
class WebFeedback final : public FeedbackProvider {
public:
    bool CanSend() const override { return !Address().empty(); }

    void Send(const Fields& fields, std::function<void(std::string, std::string)> done) override {
        if (!CanSend()) {
            // Even this immediate failure goes through the queue, so `done` never runs inside
            // Send.
            AnswerLater([done = std::move(done)] { done("no feedback address is set", {}); });
            return;
        }
        Poll(std::make_shared<WebRequest>(Web::PostForm(Address(), fields)), std::move(done));
    }

private:
    static void Poll(std::shared_ptr<WebRequest> request, std::function<void(std::string, std::string)> done) {
        // An answer queued while answers are being given waits for the next frame, so this checks
        // once a frame and does not spin. Being static, it needs nothing from the provider, which
        // may be replaced meanwhile.
        AnswerLater([request = std::move(request), done = std::move(done)]() mutable {
            if (!request->IsDone()) return Poll(std::move(request), std::move(done));
            if (request->Succeeded()) return done({}, request->Text());
            // A request can fail with no error text of its own; a 404 then reads "the server
            // answered 404".
            done(request->Error().empty() ? "the server answered " + std::to_string(request->ResponseCode())
                                          : request->Error(),
                 {});
        });
    }
};

std::unique_ptr<FeedbackProvider>& Held() {
    static std::unique_ptr<FeedbackProvider> held;
    return held;
}

}  // namespace

FeedbackProvider& FeedbackProvider::Current() {
    if (!Held()) Held() = std::make_unique<WebFeedback>();
    return *Held();
}

void FeedbackProvider::Replace(std::unique_ptr<FeedbackProvider> provider) { Held() = std::move(provider); }

}  // namespace kerbside
