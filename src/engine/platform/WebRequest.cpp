/*
 * Holds the ways a request can end and answers questions about it. Fail and Finish end it at once;
 * a whole download goes through Settle, which hands the file to MakeWhole on another thread, and
 * Settled, which collects the result and finishes. The done flag is set once and makes later
 * endings do nothing.
 */
#include "engine/platform/WebRequest.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "engine/core/Strings.h"
#include "engine/platform/WebRequestState.h"

namespace kerbside {
namespace {

/// Flushes the download to the disk, closes it and puts it in place of the earlier file. The reason when any of it did
/// not get there (a full disk, say); empty on success.
std::string MakeWhole(std::FILE* out, const std::filesystem::path& partial, const std::filesystem::path& file) {
    bool written = std::fflush(out) == 0 && fsync(fileno(out)) == 0;
    // Kept now, since fclose may change errno; fclose runs even after a failed flush, to release
    // the file.
    int error = errno;
    if (std::fclose(out) != 0 && written) {
        written = false;
        error = errno;
    }
    if (!written) return "cannot write " + file.string() + ": " + std::strerror(error);
    std::error_code renamed;
    std::filesystem::rename(partial, file, renamed);
    return renamed ? "cannot write " + file.string() + ": " + renamed.message() : "";
}

}  // namespace

void WebRequest::State::Fail(std::string reason) {
    // The first reason stands. While settling, the worker owns the file, so an abort is ignored
    // and Settled decides the outcome.
    if (done || IsSettling()) return;
    error = std::move(reason);
    networkError = true;
    Finish();
}

void WebRequest::State::Finish() {
    if (done) return;
    done = true;
    out.reset();
    if (!networkError && code >= FirstHttpError && error.empty()) error = "the server answered " + std::to_string(code);
    std::error_code ignored;
    // Settled clears partial after a successful rename, so what is still named here is a leftover.
    if (!partial.empty()) std::filesystem::remove(partial, ignored);
}

// The thread gets the open file and copies of both paths, so it never touches the state. Without
// launch::async the work could be deferred, and IsSettled would never see it ready.
void WebRequest::State::Settle() { settling = std::async(std::launch::async, MakeWhole, out.release(), partial, file); }

void WebRequest::State::Settled() {
    std::string failure = settling.get();
    if (failure.empty()) partial.clear();
    networkError = !failure.empty();
    error = std::move(failure);
    Finish();
}

const std::string& WebRequest::Url() const { return state->url; }
bool WebRequest::IsDone() const { return IsDone(*state); }
bool WebRequest::IsDone(const State& state) { return state.done; }
bool WebRequest::IsNetworkError() const { return state->networkError; }
bool WebRequest::IsHttpError() const { return !state->networkError && state->code >= State::FirstHttpError; }
long WebRequest::ResponseCode() const { return state->code; }
const std::string& WebRequest::Error() const { return state->error; }
const std::string& WebRequest::Text() const { return state->body; }
int64_t WebRequest::BytesReceived() const { return state->received; }
int64_t WebRequest::BytesExpected() const { return state->expected; }

std::string WebRequest::Header(std::string_view name) const {
    const std::string wanted = ToLower(name);
    for (const auto& [key, value] : state->headers) {
        // The first match wins when a header is repeated.
        if (ToLower(key) == wanted) return value;
    }
    return {};
}

float WebRequest::Progress() const {
    if (state->done) return 1;
    // An unknown length is -1, which must not be divided by; 50 of 200 bytes gives 0.25.
    if (state->expected <= 0) return 0;
    return std::min(1.f, static_cast<float>(state->received) / static_cast<float>(state->expected));
}

void WebRequest::Abort() { state->Fail("aborted"); }

}  // namespace kerbside
