#pragma once

#include <curl/curl.h>

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/platform/Web.h"
#include "engine/platform/WebRequestState.h"

namespace kerbside {

/// The transfers in flight, on one curl multi handle. Only Web uses it.
struct Web::Transfers {
    using State = WebRequest::State;

    struct Running {
        std::shared_ptr<State> state;
        std::unique_ptr<char[]> error = std::make_unique<char[]>(CURL_ERROR_SIZE);
    };

    Transfers();
    Transfers(const Transfers&) = delete;
    Transfers& operator=(const Transfers&) = delete;
    ~Transfers();

    void Send(std::shared_ptr<State> state);
    /// Finishes the request on the next frame: with `refusal` as its failure, or read from its `file:` address.
    void Later(std::shared_ptr<State> state, std::string refusal = "");
    /// Moves every transfer on, and finishes those that are done.
    void Pump();

private:
    void Forget(CURL* easy) const;
    void FinishWaiting();
    void FinishSettled();
    void DropAborted();
    void FinishAnswered();

    CURLM* multi = curl_multi_init();
    std::map<CURL*, Running> running;
    std::vector<std::pair<std::shared_ptr<State>, std::string>> waiting;
    std::vector<std::shared_ptr<State>> settling;
};

/// Reads the file that a `file:` address names into the request, or fails it.
void ReadLocalFile(WebRequest::State& state);

}  // namespace kerbside
