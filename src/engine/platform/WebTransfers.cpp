/*
 * Runs web transfers through curl without blocking a frame. Send sets up a handle and keeps its
 * state in the running map; each Pump then ends queued, settled and aborted requests, lets curl
 * work, and handles what it completed. Curl calls OnHeader, OnBody and OnProgress from inside
 * Pump, on the same thread, so they change the state without locks. A whole download moves on from
 * running to settling and finishes in a later Pump.
 */
#include "engine/platform/WebTransfers.h"

#include <cerrno>
#include <cstring>

#include "engine/core/Strings.h"

namespace kerbside {
namespace {

using State = WebRequest::State;

constexpr long MostRedirects = 5;
// Applied to redirects as well, so a server cannot send a request on to a local file.
constexpr const char* WebSchemes = "http,https";
constexpr const char* UserAgent = "Kerbside/1.2";
/// Of all the headers of one answer, so that a hostile server cannot fill the memory with them.
constexpr size_t MostHeaderBytes = 64 << 10;

size_t OnBody(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const size_t bytes = size * count;
    // Returning anything but the full count makes curl stop the transfer with an error.
    if (state.done) return 0;
    // Counts what really arrives, since a server may announce no length. With a limit of 100 and
    // 90 received, 10 more bytes pass and 11 do not.
    if (state.received + static_cast<int64_t>(bytes) > state.options.maxBytes) {
        state.tooLarge = true;
        return 0;
    }
    if (state.out && std::fwrite(data, 1, bytes, state.out.get()) != bytes) {
        state.Fail("cannot write " + state.file.string() + ": " + std::strerror(errno));
        return 0;
    }
    if (!state.out) state.body.append(data, bytes);
    state.received += static_cast<int64_t>(bytes);
    return bytes;
}

size_t OnHeader(char* data, size_t size, size_t count, void* user) {
    auto& state = *static_cast<State*>(user);
    const std::string_view line(data, size * count);
    // Each response of a redirect chain starts with its status line; only the last one's headers count.
    if (line.starts_with("HTTP/")) {
        state.headers.clear();
        state.headerBytes = 0;
    }
    state.headerBytes += line.size();
    if (state.headerBytes > MostHeaderBytes) {
        state.Fail("the answer's headers are too long");
        return 0;
    }
    // The blank line that ends the headers has no colon and is skipped. Splitting at the first
    // colon keeps later ones in the value.
    const size_t colon = line.find(':');
    if (colon != line.npos) {
        state.headers.emplace_back(std::string(Trim(line.substr(0, colon))), std::string(Trim(line.substr(colon + 1))));
    }
    return size * count;
}

int OnProgress(void* user, curl_off_t downloadTotal, curl_off_t, curl_off_t, curl_off_t) {
    auto& state = *static_cast<State*>(user);
    // Curl reports 0 until it knows the length, and expected then keeps its -1.
    if (downloadTotal > 0) state.expected = downloadTotal;
    if (downloadTotal > state.options.maxBytes) state.tooLarge = true;
    // A non-zero result makes curl give the transfer up.
    return state.done || state.tooLarge ? 1 : 0;
}

long Milliseconds(float seconds) { return static_cast<long>(std::max(0.f, seconds) * 1000); }

}  // namespace

Web::Transfers::Transfers() = default;

Web::Transfers::~Transfers() {
    for (auto& [easy, transfer] : running) {
        // The handle goes first, as it points into the state.
        Forget(easy);
        transfer.state->Fail("the game closed");
    }
    curl_multi_cleanup(multi);
}

// Curl wants a handle taken out of the multi handle before it is cleaned up. Its key in the
// running map is dead afterwards.
void Web::Transfers::Forget(CURL* easy) const {
    curl_multi_remove_handle(multi, easy);
    curl_easy_cleanup(easy);
}

void Web::Transfers::Send(std::shared_ptr<State> state) {
    CURL* easy = curl_easy_init();
    Running& transfer = running[easy] = {std::move(state)};
    // Curl keeps this bare pointer, which stays good because the running entry shares ownership of
    // the state.
    State* raw = transfer.state.get();
    transfer.error[0] = '\0';
    curl_easy_setopt(easy, CURLOPT_URL, raw->url.c_str());
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, WebSchemes);
    curl_easy_setopt(easy, CURLOPT_REDIR_PROTOCOLS_STR, WebSchemes);
    curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(easy, CURLOPT_MAXREDIRS, MostRedirects);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_USERAGENT, UserAgent);
    curl_easy_setopt(easy, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT_MS, Milliseconds(raw->options.connectSeconds));
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, Milliseconds(raw->options.totalSeconds));
    curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(raw->options.maxBytes));
    curl_easy_setopt(easy, CURLOPT_ERRORBUFFER, transfer.error.get());
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, OnBody);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, raw);
    curl_easy_setopt(easy, CURLOPT_HEADERFUNCTION, OnHeader);
    curl_easy_setopt(easy, CURLOPT_HEADERDATA, raw);
    curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, OnProgress);
    curl_easy_setopt(easy, CURLOPT_XFERINFODATA, raw);
    // Curl calls OnProgress only when this is off.
    curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
    if (raw->post) {
        // Set before the copy, which takes this many bytes from the form.
        curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(raw->form.size()));
        curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, raw->form.c_str());
    }
    curl_multi_add_handle(multi, easy);
}

void Web::Transfers::Later(std::shared_ptr<State> state, std::string refusal) {
    waiting.emplace_back(std::move(state), std::move(refusal));
}

void Web::Transfers::Pump() {
    FinishWaiting();
    FinishSettled();
    // Before curl works, so that no more is fetched for a request aborted between frames.
    DropAborted();
    int stillRunning = 0;
    curl_multi_perform(multi, &stillRunning);
    FinishAnswered();
}

void Web::Transfers::FinishWaiting() {
    // The list is emptied first, so a request queued meanwhile waits for the next frame.
    for (auto& [state, refusal] : std::exchange(waiting, {})) {
        if (refusal.empty()) {
            ReadLocalFile(*state);
        } else {
            state->Fail(refusal);
        }
    }
}

void Web::Transfers::FinishSettled() {
    std::erase_if(settling, [](const std::shared_ptr<State>& state) {
        if (!state->IsSettled()) return false;
        state->Settled();
        return true;
    });
}

void Web::Transfers::DropAborted() {
    std::erase_if(running, [&](const auto& entry) {
        if (!entry.second.state->done) return false;
        Forget(entry.first);
        return true;
    });
}

void Web::Transfers::FinishAnswered() {
    int left = 0;
    while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
        if (message->msg != CURLMSG_DONE) continue;
        const auto found = running.find(message->easy_handle);
        if (found == running.end()) continue;
        State& state = *found->second.state;
        curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &state.code);
        // Asked first, because a stop from OnBody or OnProgress comes back from curl as a general
        // error that hides the size limit.
        if (state.tooLarge || message->data.result == CURLE_FILESIZE_EXCEEDED) {
            state.Fail(state.TooLarge());
        } else if (message->data.result != CURLE_OK) {
            const char* detail = found->second.error.get();
            state.Fail(*detail ? detail : curl_easy_strerror(message->data.result));
        } else if (state.out && state.code < State::FirstHttpError) {
            state.Settle();
            settling.push_back(found->second.state);
        } else {
            // An answer in memory, or a download answered with 400 or more, whose partial file
            // Finish removes.
            state.Finish();
        }
        // Last, since the message is no longer valid once its handle is removed.
        Forget(message->easy_handle);
        running.erase(found);
    }
}

}  // namespace kerbside
