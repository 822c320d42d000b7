#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Task.h"

namespace kerbside {

/// Limits of one request. Zero seconds means no limit.
struct WebOptions {
    float connectSeconds = 10;             ///< to reach the server
    float totalSeconds = 120;              ///< for the whole exchange
    int64_t maxBytes = int64_t{64} << 20;  ///< a longer answer fails the request
};

/// Fields of a form, sent in this order.
using FormFields = std::vector<std::pair<std::string, std::string>>;

/// A request that Web started, shared by everyone who holds a copy. Web finishes it on the main thread, on a later
/// frame than the one that started it; a task waits for that with `co_await request`.
///
///     WebRequest request = Web::Get(address);
///     co_await request;
///     if (!request.Succeeded()) Log::Error("no catalogue: {}", request.Error());
class WebRequest {
public:
    struct State;

    explicit WebRequest(std::shared_ptr<State> state) : state(std::move(state)) {}

    const std::string& Url() const;
    bool IsDone() const;
    /// Done with an answer below 400, and whole.
    bool Succeeded() const { return IsDone() && !IsNetworkError() && !IsHttpError(); }
    /// No usable answer: unreachable, refused, timed out, aborted, too large, or a file that could not be written.
    bool IsNetworkError() const;
    /// The server answered with a code of 400 or more.
    bool IsHttpError() const;
    /// The server's code, 200 for a file that was read, and 0 before any answer.
    long ResponseCode() const;
    /// Why the request failed; empty while it has not.
    const std::string& Error() const;
    /// The answer's header of that name, in any case; empty when there is none.
    std::string Header(std::string_view name) const;
    /// The body. Empty for a download to a file.
    const std::string& Text() const;

    int64_t BytesReceived() const;
    /// -1 while the length is not known.
    int64_t BytesExpected() const;
    /// 0 to 1: the share of the expected bytes received, and 1 once done.
    float Progress() const;

    /// Fails the request at once, as a network error; a download leaves any earlier file as it was.
    void Abort();

    Until operator co_await() const {
        return Until([state = state] { return IsDone(*state); });
    }

private:
    static bool IsDone(const State& state);

    std::shared_ptr<State> state;
};

}  // namespace kerbside
