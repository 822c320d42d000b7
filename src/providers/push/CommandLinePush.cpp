/*
 * Delivers a single push message, known from the start of the run, to handlers as they attach.
 * DeliverAtStart must come before a handler attaches for that handler to hear it, since Attach is
 * what queues the delivery.
 */
#include <optional>

#include "providers/Answers.h"
#include "providers/push/PushProvider.h"

namespace kerbside {
namespace {

/// Holds the one message the command line gave, and hands it to each handler as it attaches.
class CommandLinePush final : public PushProvider {
public:
    HandlerId Attach(Handler handler) override {
        const HandlerId id = nextId++;
        handlers.emplace(id, handler);
        if (message) {
            AnswerLater([this, id, message = *message] {
                // The handler is looked up again on delivery, so one detached in the meantime is
                // not called.
                if (const auto found = handlers.find(id); found != handlers.end()) found->second(message);
            });
        }
        return id;
    }

    void Detach(HandlerId id) override { handlers.erase(id); }

    std::optional<PushMessage> message;

private:
    std::map<HandlerId, Handler> handlers;
    HandlerId nextId = 1;
};

std::unique_ptr<PushProvider>& Held() {
    static std::unique_ptr<PushProvider> held;
    return held;
}

// Kept apart from the provider, so a message given before the first Current() waits here until the
// provider is made.
std::optional<PushMessage>& Given() {
    static std::optional<PushMessage> given;
    return given;
}

}  // namespace

PushProvider& PushProvider::Current() {
    if (!Held()) {
        auto made = std::make_unique<CommandLinePush>();
        made->message = Given();
        Held() = std::move(made);
    }
    return *Held();
}

void PushProvider::Replace(std::unique_ptr<PushProvider> provider) { Held() = std::move(provider); }

void PushProvider::DeliverAtStart(PushMessage message) {
    message.openedFromNotification = true;
    Given() = message;
    // Covers a provider that already exists. The cast gives null when none is held or another kind
    // has replaced it.
    if (auto* built = dynamic_cast<CommandLinePush*>(Held().get())) built->message = std::move(message);
}

}  // namespace kerbside
