#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>

namespace kerbside {

/// A push message: its data, and whether the player opened it from the system's notification.
struct PushMessage {
    std::map<std::string, std::string> data;
    bool openedFromNotification = false;
};

/// The push-messaging service. Each attached handler hears of the messages that arrive, on a later frame.
class PushProvider {
public:
    using Handler = std::function<void(const PushMessage&)>;
    using HandlerId = int;

    virtual ~PushProvider() = default;
    virtual HandlerId Attach(Handler handler) = 0;
    virtual void Detach(HandlerId id) = 0;

    /// The built-in one hears of a message given on the command line, and passes it to every attachment.
    static PushProvider& Current();
    static void Replace(std::unique_ptr<PushProvider> provider);
    /// The message of this run's command line ("--push open_url=https://..."): as if the player had opened it.
    static void DeliverAtStart(PushMessage message);
};

}  // namespace kerbside
