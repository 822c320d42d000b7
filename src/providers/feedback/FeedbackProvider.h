#pragma once

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace kerbside {

/// Where the players' feedback forms go. Answers come on a later frame.
class FeedbackProvider {
public:
    using Fields = std::vector<std::pair<std::string, std::string>>;

    virtual ~FeedbackProvider() = default;

    /// False when there is nowhere to send feedback; a form then offers no submit.
    virtual bool CanSend() const = 0;
    /// Posts the fields in order; `done` gets the error, empty on success, and the answer's text.
    virtual void Send(const Fields& fields, std::function<void(std::string error, std::string answer)> done) = 0;

    /// The built-in one posts a form to the installation's "feedbackUrl"; with none set every send fails at once.
    static FeedbackProvider& Current();
    static void Replace(std::unique_ptr<FeedbackProvider> provider);
};

}  // namespace kerbside
